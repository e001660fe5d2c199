#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/singleton.h>

#include <memory>
#include <vector>

/// A clipart image: its name and its path. Clipart objects decode the file themselves.
struct TESSARINE_API SClipartResource {
    SClipartResource(const wchar_t* name, const wchar_t* path);

    CString m_strName;  ///< the title of the image file
    CString m_strPath;
};

/// A clipart category: a sub-folder of the folder "clipart".
struct TESSARINE_API SClipartCategory {
    SClipartCategory(const wchar_t* name, const wchar_t* path);

    CString m_strName;  ///< the title of the folder
    CString m_strPath;  ///< the folder's own path
};

/// The clipart library. Each sub-folder of the folder "clipart" beside the host executable is a
/// category, and the library lists the images of one category at a time: the one that
/// `Preferences::m_strClipartCategory` names, or the images lying directly in "clipart" when no
/// category has that name. There is no category "all" and no descent below the sub-folders.
///
/// The library owns its records; pointers handed out stay valid until the next
/// `ConstructCurCategoryClipart`, `Init` or `Teminate`, or the record's removal. Its
/// constructor runs `Init`, which lists the categories; the current list is empty until the host
/// asks for it.
class TESSARINE_API ClipartManager : public tessarine::Singleton<ClipartManager> {
public:
    ClipartManager(const ClipartManager&) = delete;
    ClipartManager& operator=(const ClipartManager&) = delete;
    virtual ~ClipartManager();

    void Init();
    void ConstructCategoryList(const CString& folder);
    /// False for a null or empty name and for a name already held, ignoring case.
    bool AddCategory(const wchar_t* name, const wchar_t* path);
    /// Null for a null name and for an unknown one.
    SClipartCategory* GetCategoryFromSpecifiedName(const wchar_t* name) const;

    /// Lists the images of the preference's category afresh.
    void ConstructCurCategoryClipart();
    void ClearCurCategoryClipartList();
    /// False for a null or empty name or path and for a name already in the current list.
    bool AddClipart(const wchar_t* name, const wchar_t* path);
    /// Forgets the clipart of that name in the current list and deletes its file. False for a
    /// null or empty argument (the category plays no other part); true when no clipart matched.
    bool RemoveClipart(const wchar_t* category, const wchar_t* name);

    /// Null outside the list.
    SClipartResource* GetClipartFromCurCategory(int index) const;
    /// Valid until the categories change; null outside the list.
    const wchar_t* GetClipartCategoryName(int index) const;
    int GetCurCategoryClipartCount() const;
    int GetCategoryCount() const;

    /// Nothing: the clipart library has no category "all".
    void CreateAllCategory() {}
    void Teminate();

    std::vector<std::unique_ptr<SClipartResource>> m_CurCategoryClipartList;
    std::vector<std::unique_ptr<SClipartCategory>> m_CategoryList;

private:
    friend class tessarine::Singleton<ClipartManager>;
    ClipartManager();
};
