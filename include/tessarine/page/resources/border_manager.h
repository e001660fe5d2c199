#pragma once

#include <tessarine/page/imaging/color_border.h>
#include <tessarine/page/resources/border.h>
#include <tessarine/page/resources/resource_catalogue.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/singleton.h>

#include <memory>
#include <vector>

/// The frame library: the image frames found below the folder "frame" beside the host
/// executable, filed by the folder that holds them ("other" for those lying directly in it),
/// and on request the PNG files of the flat folder "frames"; the colour frames that the host adds
/// by name; and the user's colour-frame templates, kept in the list file "colorframe.dat" of the
/// data folder given to `Init`.
///
/// The library is created empty and scans nothing until `Init`. It owns its frames and
/// categories; pointers handed out stay valid until the frame is removed, the next `Init` or the
/// library's destruction, and a template pointer until the template list changes. Destroying an
/// initialised library writes the templates to the list file, which is replaced whole or left
/// as it was.
class TESSARINE_API BoarderManager : public tessarine::Singleton<BoarderManager> {
public:
    BoarderManager(const BoarderManager&) = delete;
    BoarderManager& operator=(const BoarderManager&) = delete;
    virtual ~BoarderManager();

    /// Rebuilds everything: frames from "frame", templates from the list file in `dataPath`,
    /// which ends with a separator. Templates not yet written are dropped.
    void Init(const wchar_t* dataPath);
    void InitColorBorderTemplateList();
    void SearchFile(const CString& folder, const wchar_t* category);
    /// Adds the PNG files of the folder "frames", sorted by title, under the category "other";
    /// a name already held keeps its frame.
    void RefreshComplexBoarderList();
    /// Frees every frame, category and template; the file lists stay.
    void Teminate();

    /// False for a null or empty name or image path and for a name already held, ignoring case.
    bool AddComplexBoarder(const wchar_t* name, const wchar_t* imagePath, const wchar_t* maskPath,
                           const wchar_t* frmPath, const wchar_t* category);
    /// Forgets the frame and deletes its mask image and its PNG; the margin file stays. False
    /// for a null or empty argument; true when no frame has the name.
    bool RemoveComplexBoarder(const wchar_t* category, const wchar_t* name);
    /// Null for a null or empty name and for an unknown one.
    SComplexBorder* GetComplexBoarder(const wchar_t* name) const;
    /// Null outside the list.
    SComplexBorder* GetComplexBoarder(int index) const;

    void AddCategory(SComplexBorder* frame, const wchar_t* category);
    void CreateAllCategory();
    int GetCateoryBoarderCount(const wchar_t* category) const;
    /// Valid until the categories change; null outside the list.
    const wchar_t* GetBoarderCategoryName(int index) const;
    SComplexBorder* GetBoarderByCategory(const wchar_t* category, int index) const;

    int GetCategoryCount() const;
    int GetComplexBoarderCount() const;
    int GetColorBorderTemplatesCount() const;

    /// A colour frame, in no category and never written to a file. False for a null or empty
    /// name or path and for a name already held, ignoring case.
    bool AddBoarder(const wchar_t* name, const wchar_t* path, int width);
    /// The colour frame of that name; null for a null or empty name and for an unknown one.
    SBorder* GetBoarder(const wchar_t* name) const;

    /// Null outside the list.
    SColorBorderProp* GetColorBorderTemplate(int index);
    const SColorBorderProp* GetColorBorderTemplate(int index) const;
    /// Whether a template has the same colour, width and unit.
    bool CheckIfColorBorderTemplateExist(const SColorBorderProp& border) const;
    /// False when an equal template is held.
    bool AddColorBorderTemplate(const SColorBorderProp& border);
    /// False outside the list.
    bool DeleteColorBorderTemplate(int index);
    /// Overwrites the template without looking for an equal one; false outside the list.
    bool EditColorBorderTemplate(int index, const SColorBorderProp& border);
    /// Erases the template at that index, like `DeleteColorBorderTemplate`; the image frames are
    /// not touched.
    bool RemoveComplexBoarder(int index);

    CString m_strDataPath;
    std::vector<std::unique_ptr<SColorBorder>> m_ColorBorderList;
    std::vector<CString> m_FileTitleList;  ///< frame files found by the scans; nothing reads it
    std::vector<CString> m_FilePathList;
    std::vector<std::unique_ptr<SComplexBorder>> m_ComplexBorderList;
    std::vector<std::unique_ptr<SResourceCategory<SComplexBorder>>> m_CategoryList;
    std::vector<SColorBorderProp> m_ColorBorderTemplates;

private:
    friend class tessarine::Singleton<BoarderManager>;
    BoarderManager();

    void AddFrameFile(const CString& title, const CString& path, const wchar_t* category);

    tessarine::ResourceCatalogue<SComplexBorder> m_Catalogue{m_ComplexBorderList, m_CategoryList,
                                                             m_FileTitleList, m_FilePathList};
    // The list file is written only once `Init` has named its folder.
    bool m_bInitialised = false;
};
