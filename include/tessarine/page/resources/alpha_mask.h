#pragma once

#include <tessarine/page/resources/resource_catalogue.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/singleton.h>

/// An alpha mask: an image file whose red channel becomes a photo's alpha. The record holds only
/// the name and the path; photos decode the file themselves.
struct TESSARINE_API SAlphaMask {
    SAlphaMask(const wchar_t* name, const wchar_t* path);

    void Lock() { ++m_iLockCount; }
    void Unlock() { --m_iLockCount; }
    const CString& GetKey() const { return m_strPath; }

    int m_iLockCount = 0;  ///< kept for the host; nothing here reads it
    CString m_strName;     ///< the title of the image file
    CString m_strPath;
};

/// The masks found below the folder "mask" beside the host executable, filed by the folder that
/// holds them ("other" for those lying directly in it). The library owns its masks and
/// categories; pointers handed out stay valid until the mask is removed, the next `Init` or the
/// library's destruction. The library is created full: its constructor runs `Init`.
class TESSARINE_API AlphaMaskManager : public tessarine::Singleton<AlphaMaskManager> {
public:
    AlphaMaskManager(const AlphaMaskManager&) = delete;
    AlphaMaskManager& operator=(const AlphaMaskManager&) = delete;
    virtual ~AlphaMaskManager();

    /// Empties the library and scans the folder again.
    void Init();
    void SearchFile(const CString& folder, const wchar_t* category);
    void Teminate();

    /// False for a null or empty name or path and for a name already held, ignoring case.
    bool AddMask(const wchar_t* name, const wchar_t* path, const wchar_t* category);
    /// Forgets the mask and deletes its image file. False for a null or empty argument; true
    /// when no mask has the name.
    bool RemoveMask(const wchar_t* category, const wchar_t* name);
    /// Null for a null or empty name and for an unknown one.
    SAlphaMask* GetMask(const wchar_t* name) const;
    /// Null outside the list.
    SAlphaMask* GetMask(int index) const;
    int GetMaskCount() const;
    int GetCategoryCount() const;

    void AddCategory(SAlphaMask* mask, const wchar_t* category);
    void CreateAllCategory();
    int GetCateoryMaskCount(const wchar_t* category) const;
    /// Valid until the categories change; null outside the list.
    const wchar_t* GetMaskCategoryName(int index) const;
    SAlphaMask* GetMaskByCategory(const wchar_t* category, int index) const;

    std::vector<std::unique_ptr<SAlphaMask>> m_MaskList;
    std::vector<std::unique_ptr<SResourceCategory<SAlphaMask>>> m_CategoryList;
    std::vector<CString> m_FileTitleList;  ///< mask files accepted by the scan; nothing reads it
    std::vector<CString> m_FilePathList;

private:
    friend class tessarine::Singleton<AlphaMaskManager>;
    AlphaMaskManager();

    tessarine::ResourceCatalogue<SAlphaMask> m_Catalogue{m_MaskList, m_CategoryList,
                                                         m_FileTitleList, m_FilePathList};
};
