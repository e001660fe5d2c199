#pragma once

#include <tessarine/page/resources/resource_catalogue.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/singleton.h>

/// A page template: a ".tpl" file and the ".jpg" thumbnail of the same path.
struct TESSARINE_API STemplateResource {
    STemplateResource(const wchar_t* name, const wchar_t* path, const wchar_t* thumbPath);

    CString m_strName;  ///< the title of the ".tpl" file
    CString m_strPath;
    CString m_strThumbPath;  ///< whether or not that file exists
};

/// The templates found below the folder "template" beside the host executable, filed by the
/// folder that holds them ("other" for those lying directly in it). Every template added whose
/// thumbnail is missing gets one rendered at once, 120 x 120 pixels.
///
/// The library owns its templates and categories; pointers handed out stay valid until the
/// template is removed, the next `Init` or the library's destruction. The library is created
/// full: its constructor runs `Init`, with this class's own scan and thumbnail step, since a
/// subclass is not built yet; a host subclass's overrides take part from its next `Init` on.
/// A subclass may be installed as the instance through `m_pInstance`; `StaticDestroy` deletes
/// it as such.
class TESSARINE_API TemplateManager : public tessarine::Singleton<TemplateManager> {
public:
    TemplateManager(const TemplateManager&) = delete;
    TemplateManager& operator=(const TemplateManager&) = delete;

    /// Scans `folder` and, calling itself through the table of virtual operations, each
    /// sub-folder, which names the category of the files directly inside it. A file whose
    /// extension is "tpl" in any letter case is added as a template.
    virtual void SearchFile(const CString& folder, const wchar_t* category);
    /// Renders the template's thumbnail when no file lies at its path: the template is loaded
    /// into a page of its own, with its photos loaded at once, and written as 120 x 120 pixels in
    /// the format of the thumbnail's extension. An existing thumbnail is never replaced.
    /// True when a thumbnail file is there afterwards; false for no template or an empty
    /// template path, and when the render wrote nothing, so that the next `Init` tries again.
    virtual bool UpdateThumbImage(STemplateResource* resource);
    virtual ~TemplateManager();

    /// Empties the library and scans the folder again, rendering missing thumbnails.
    void Init();
    void Teminate();

    /// False for a null or empty name or path and for a name already held, ignoring case;
    /// otherwise the template is filed under `category` and its thumbnail made when missing.
    /// The result does not depend on the thumbnail.
    bool AddTemplate(const wchar_t* name, const wchar_t* path, const wchar_t* thumbPath,
                     const wchar_t* category);
    /// Forgets the template and deletes its ".tpl" file and its thumbnail. False for a null or
    /// empty argument; true when no template has the name.
    bool RemoveTemplate(const wchar_t* category, const wchar_t* name);

    int GetTemplateCount() const;
    int GetCategoryCount() const;
    /// Null outside the list.
    STemplateResource* GetTemplate(int index) const;
    /// "all" outside the list.
    CString GetCategoryName(int index) const;

    void AddCategory(STemplateResource* resource, const wchar_t* category);
    void CreateAllCategory();
    int GetCateoryTemplateCount(const wchar_t* category) const;
    /// Valid until the categories change; null outside the list.
    const wchar_t* GetTemplateCategoryName(int index) const;
    STemplateResource* GetTemplateByCategory(const wchar_t* category, int index) const;

    std::vector<std::unique_ptr<STemplateResource>> m_TemplateList;
    std::vector<std::unique_ptr<SResourceCategory<STemplateResource>>> m_CategoryList;
    std::vector<CString> m_FileTitleList;  ///< emptied by `Init`, never filled or read
    std::vector<CString> m_FilePathList;

protected:
    friend class tessarine::Singleton<TemplateManager>;
    TemplateManager();

private:
    tessarine::ResourceCatalogue<STemplateResource> m_Catalogue{m_TemplateList, m_CategoryList,
                                                                m_FileTitleList, m_FilePathList};
};
