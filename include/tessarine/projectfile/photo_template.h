#pragma once

#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/singleton.h>

#include <list>
#include <memory>

/// One photo template: the places of photos on a page, in the order added. Every rectangle held
/// is non-empty. Photo templates have no file form, so `Load` and `Save` do nothing.
class TESSARINE_API PhotoTemplateUnit {
public:
    /// Appends a copy of `rect`; false, adding nothing, for a rectangle without width or height.
    bool Add(const tagRECT& rect);
    void Load(const wchar_t* path);
    void Save(const wchar_t* path);

    std::list<CRect> m_RectList;
};

/// The process's photo templates. Pages keep a pointer to the store without using it. The store
/// owns its units; a unit handed out stays valid until `ClearTemplateList`, `LoadAllTemplate` or
/// the store's destruction.
class TESSARINE_API PhotoTemplateProcessor : public tessarine::Singleton<PhotoTemplateProcessor> {
public:
    PhotoTemplateProcessor(const PhotoTemplateProcessor&) = delete;
    PhotoTemplateProcessor& operator=(const PhotoTemplateProcessor&) = delete;

    void ClearTemplateList();
    /// Rebuilds the store: one empty unit per entry matching "template\*.ptp" below the current
    /// folder, in listing order, then `AddTestData`.
    void LoadAllTemplate();
    /// Appends an empty unit and gives unit 0 the rectangle (100, 50, 200, 200).
    void AddTestData();
    /// Null outside the list.
    PhotoTemplateUnit* FindSpecTemplate(int index) const;
    /// `Add(rect)` on unit `index`; false for an index outside the list or an empty rectangle.
    bool AddPhotoUnit(int index, const tagRECT& rect);
    int GetPhotoTemplateCount() const;
    /// The store has no file form: false in both directions, touching no file.
    bool Serialize(bool save, const char* path);

    /// The units in the order added, owned by the store.
    std::list<std::unique_ptr<PhotoTemplateUnit>> m_TemplateList;

private:
    friend class tessarine::Singleton<PhotoTemplateProcessor>;
    PhotoTemplateProcessor();
    ~PhotoTemplateProcessor();
};
