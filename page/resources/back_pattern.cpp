#include <tessarine/foundation/log_file.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/page/resources/back_pattern.h>

#include "page/resources/resource_catalogue_impl.h"
#include "page/resources/resource_folder.h"

#include <memory>
#include <vector>

static const CString& ResourceName(const SBackPatternRes& pattern) {
    return pattern.m_strName;
}

SBackPatternRes::SBackPatternRes(const wchar_t* name, const wchar_t* path)
    : m_strName(name), m_strPath(path) {}

BackPatternManager::BackPatternManager() {
    Init();
}

BackPatternManager::~BackPatternManager() {
    Teminate();
}

void BackPatternManager::Init() {
    LogFile.Write("BackPatternManager::Init");
    Teminate();
    CreateAllCategory();
    m_Catalogue.ForgetFiles();
    SearchFile(ModulePathStrcat(L"background"), L"other");
}

void BackPatternManager::SearchFile(const CString& folder, const wchar_t* category) {
    LogFile.Write("BackPatternManager::SearchFile()");
    tessarine::ListResourceFolder(
        folder, [this](const CString& path, const CString& title) { SearchFile(path, title); },
        [&](const tessarine::FolderEntry& entry, const CString& title) {
            if (!tessarine::IsImageFileName(entry.name)) {
                return;
            }
            m_Catalogue.RecordFile(title, entry.path);
            AddBackPattern(title, entry.path, category);
        });
}

void BackPatternManager::Teminate() {
    LogFile.Write("BackPatternManager::Teminate");
    m_Catalogue.Clear();
}

bool BackPatternManager::AddBackPattern(const wchar_t* name, const wchar_t* path,
                                        const wchar_t* category) {
    return m_Catalogue.Add(name, path, category,
                           [&] { return std::make_unique<SBackPatternRes>(name, path); });
}

bool BackPatternManager::RemoveBackPattern(const wchar_t* category, const wchar_t* name) {
    return m_Catalogue.Remove(category, name, [](const SBackPatternRes& pattern) {
        return std::vector<CString>{pattern.m_strPath};
    });
}

int BackPatternManager::GetBackPatternCount() const {
    return m_Catalogue.Count();
}

int BackPatternManager::GetCategoryCount() const {
    return m_Catalogue.CategoryCount();
}

void BackPatternManager::AddCategory(SBackPatternRes* pattern, const wchar_t* category) {
    m_Catalogue.File(pattern, category);
}

void BackPatternManager::CreateAllCategory() {
    m_Catalogue.CreateAllCategory();
}

int BackPatternManager::GetCateoryBackPatternCount(const wchar_t* category) const {
    return m_Catalogue.CountIn(category);
}

const wchar_t* BackPatternManager::GetBackPatternCategoryName(int index) const {
    return m_Catalogue.CategoryName(index);
}

SBackPatternRes* BackPatternManager::GetBackPatternByCategory(const wchar_t* category,
                                                              int index) const {
    return m_Catalogue.ItemIn(category, index);
}
