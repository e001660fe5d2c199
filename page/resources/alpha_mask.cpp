#include <tessarine/foundation/paths.h>
#include <tessarine/page/resources/alpha_mask.h>

#include "page/resources/resource_catalogue_impl.h"
#include "page/resources/resource_folder.h"

#include <memory>
#include <vector>

namespace {

// The name that a photo without a mask stores; a file of that title is never a mask.
constexpr const wchar_t* kNoMaskName = L"masknull";

}  // namespace

static const CString& ResourceName(const SAlphaMask& mask) {
    return mask.m_strName;
}

SAlphaMask::SAlphaMask(const wchar_t* name, const wchar_t* path)
    : m_strName(name), m_strPath(path) {}

AlphaMaskManager::AlphaMaskManager() {
    Init();
}

AlphaMaskManager::~AlphaMaskManager() {
    Teminate();
}

void AlphaMaskManager::Init() {
    Teminate();
    CreateAllCategory();
    m_Catalogue.ForgetFiles();
    SearchFile(ModulePathStrcat(L"mask"), L"other");
}

void AlphaMaskManager::SearchFile(const CString& folder, const wchar_t* category) {
    tessarine::ListResourceFolder(
        folder, [this](const CString& path, const CString& title) { SearchFile(path, title); },
        [&](const tessarine::FolderEntry& entry, const CString& title) {
            if (title == kNoMaskName || !tessarine::IsImageFileName(entry.name)) {
                return;
            }
            m_Catalogue.RecordFile(title, entry.path);
            AddMask(title, entry.path, category);
        });
}

void AlphaMaskManager::Teminate() {
    m_Catalogue.Clear();
}

bool AlphaMaskManager::AddMask(const wchar_t* name, const wchar_t* path, const wchar_t* category) {
    return m_Catalogue.Add(name, path, category,
                           [&] { return std::make_unique<SAlphaMask>(name, path); });
}

bool AlphaMaskManager::RemoveMask(const wchar_t* category, const wchar_t* name) {
    return m_Catalogue.Remove(category, name, [](const SAlphaMask& mask) {
        return std::vector<CString>{mask.m_strPath};
    });
}

SAlphaMask* AlphaMaskManager::GetMask(const wchar_t* name) const {
    return m_Catalogue.Find(name);
}

SAlphaMask* AlphaMaskManager::GetMask(int index) const {
    return m_Catalogue.At(index);
}

int AlphaMaskManager::GetMaskCount() const {
    return m_Catalogue.Count();
}

int AlphaMaskManager::GetCategoryCount() const {
    return m_Catalogue.CategoryCount();
}

void AlphaMaskManager::AddCategory(SAlphaMask* mask, const wchar_t* category) {
    m_Catalogue.File(mask, category);
}

void AlphaMaskManager::CreateAllCategory() {
    m_Catalogue.CreateAllCategory();
}

int AlphaMaskManager::GetCateoryMaskCount(const wchar_t* category) const {
    return m_Catalogue.CountIn(category);
}

const wchar_t* AlphaMaskManager::GetMaskCategoryName(int index) const {
    return m_Catalogue.CategoryName(index);
}

SAlphaMask* AlphaMaskManager::GetMaskByCategory(const wchar_t* category, int index) const {
    return m_Catalogue.ItemIn(category, index);
}
