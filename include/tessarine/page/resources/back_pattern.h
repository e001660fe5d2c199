#pragma once

#include <tessarine/page/resources/resource_catalogue.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/singleton.h>

/// A background image: its name and its path. Page backgrounds decode the file themselves.
struct TESSARINE_API SBackPatternRes {
    SBackPatternRes(const wchar_t* name, const wchar_t* path);

    CString m_strName;  ///< the title of the image file
    CString m_strPath;
};

/// The background images found below the folder "background" beside the host executable, filed
/// by the folder that holds them ("other" for those lying directly in it). The library owns its
/// records and categories; pointers handed out stay valid until the record is removed, the next
/// `Init` or the library's destruction. The host reaches the images through the categories:
/// "all" lists every one. Its constructor runs `Init`; `Init`, each folder scanned and
/// `Teminate` write a line to the log.
class TESSARINE_API BackPatternManager : public tessarine::Singleton<BackPatternManager> {
public:
    BackPatternManager(const BackPatternManager&) = delete;
    BackPatternManager& operator=(const BackPatternManager&) = delete;
    virtual ~BackPatternManager();

    void Init();
    void SearchFile(const CString& folder, const wchar_t* category);
    void Teminate();

    /// False for a null or empty name or path and for a name already held, ignoring case.
    bool AddBackPattern(const wchar_t* name, const wchar_t* path, const wchar_t* category);
    /// Forgets the image and deletes its file. False for a null or empty argument; true when no
    /// image has the name.
    bool RemoveBackPattern(const wchar_t* category, const wchar_t* name);
    int GetBackPatternCount() const;
    int GetCategoryCount() const;

    void AddCategory(SBackPatternRes* pattern, const wchar_t* category);
    void CreateAllCategory();
    int GetCateoryBackPatternCount(const wchar_t* category) const;
    /// Valid until the categories change; null outside the list.
    const wchar_t* GetBackPatternCategoryName(int index) const;
    SBackPatternRes* GetBackPatternByCategory(const wchar_t* category, int index) const;

    std::vector<std::unique_ptr<SBackPatternRes>> m_BackPatternList;
    std::vector<std::unique_ptr<SResourceCategory<SBackPatternRes>>> m_CategoryList;
    std::vector<CString> m_FileTitleList;  ///< image files accepted by the scan; nothing reads it
    std::vector<CString> m_FilePathList;

private:
    friend class tessarine::Singleton<BackPatternManager>;
    BackPatternManager();

    tessarine::ResourceCatalogue<SBackPatternRes> m_Catalogue{m_BackPatternList, m_CategoryList,
                                                              m_FileTitleList, m_FilePathList};
};
