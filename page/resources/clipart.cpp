/*
 * Keeps the clipart library as two lists: the categories, read from the sub-folders of the clipart
 * folder, and the images of the category now selected. Construction fills the categories alone, so
 * ConstructCurCategoryClipart must run before there are images to fetch, and again after the
 * preference naming the category changes. Both lists own their records, so a pointer handed out
 * lasts until its record is removed or its list cleared. Names are compared ignoring case, and the
 * first of two equal names wins.
 */
#include <tessarine/foundation/file_system.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/resources/clipart.h>
#include <tessarine/platform/system/files.h>

#include "page/resources/resource_folder.h"
#include "page/resources/same_name.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr const wchar_t* kClipartFolder = L"clipart";

// Linear search for the first match; a null name matches nothing and gives null. The list keeps
// ownership of the result.
template <typename Record>
Record* FindByName(const std::vector<std::unique_ptr<Record>>& list, const wchar_t* name) {
    for (const auto& record : list) {
        if (tessarine::SameName(record->m_strName, name)) {
            return record.get();
        }
    }
    return nullptr;
}

template <typename Record>
Record* ElementAt(const std::vector<std::unique_ptr<Record>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)].get();
}

// ListResourceFolder calls both callbacks without testing them, so a walk that wants one kind of
// entry passes a no-op for the other.
void IgnoreFolder(const CString&, const CString&) {}

void IgnoreFile(const tessarine::FolderEntry&, const CString&) {}

}  // namespace

SClipartResource::SClipartResource(const wchar_t* name, const wchar_t* path)
    : m_strName(name), m_strPath(path) {}

SClipartCategory::SClipartCategory(const wchar_t* name, const wchar_t* path)
    : m_strName(name), m_strPath(path) {}

ClipartManager::ClipartManager() {
    Init();
}

ClipartManager::~ClipartManager() {
    Teminate();
}

void ClipartManager::Init() {
    Teminate();
    ConstructCategoryList(ModulePathStrcat(kClipartFolder));
}

void ClipartManager::ConstructCategoryList(const CString& folder) {
    // The walk passes the path before the title, while AddCategory takes the name first.
    tessarine::ListResourceFolder(
        folder, [this](const CString& path, const CString& title) { AddCategory(title, path); },
        IgnoreFile);
}

bool ClipartManager::AddCategory(const wchar_t* name, const wchar_t* path) {
    if (tessarine::IsNullOrEmpty(name) || GetCategoryFromSpecifiedName(name)) {
        return false;
    }
    m_CategoryList.push_back(std::make_unique<SClipartCategory>(name, path));
    return true;
}

SClipartCategory* ClipartManager::GetCategoryFromSpecifiedName(const wchar_t* name) const {
    return FindByName(m_CategoryList, name);
}

void ClipartManager::ConstructCurCategoryClipart() {
    ClearCurCategoryClipartList();
    const SClipartCategory* current =
        GetCategoryFromSpecifiedName(Preferences::m_strClipartCategory);
    // A category that is not in the list falls back to the images lying directly in the clipart
    // folder.
    const CString folder = current ? current->m_strPath : CString(ModulePathStrcat(kClipartFolder));
    tessarine::ListResourceFolder(
        folder, IgnoreFolder, [this](const tessarine::FolderEntry& entry, const CString& title) {
            if (tessarine::IsImageFileName(entry.name)) {
                AddClipart(title, entry.path);
            }
        });
}

void ClipartManager::ClearCurCategoryClipartList() {
    m_CurCategoryClipartList.clear();
}

bool ClipartManager::AddClipart(const wchar_t* name, const wchar_t* path) {
    // Of two files with the same title in one folder, just the first is listed.
    if (tessarine::IsNullOrEmpty(name) || tessarine::IsNullOrEmpty(path) ||
        FindByName(m_CurCategoryClipartList, name)) {
        return false;
    }
    m_CurCategoryClipartList.push_back(std::make_unique<SClipartResource>(name, path));
    return true;
}

// Deletes the image file along with the record. A name that is not in the current list still gives
// true; false is for null or empty arguments.
bool ClipartManager::RemoveClipart(const wchar_t* category, const wchar_t* name) {
    if (tessarine::IsNullOrEmpty(category) || tessarine::IsNullOrEmpty(name)) {
        return false;
    }
    const auto held = std::find_if(
        m_CurCategoryClipartList.begin(), m_CurCategoryClipartList.end(),
        [name](const auto& clipart) { return tessarine::SameName(clipart->m_strName, name); });
    if (held != m_CurCategoryClipartList.end()) {
        if (IsFileExist((*held)->m_strPath)) {
            // The path is read from the record, so the file has to go before the erase frees it.
            tessarine::RemoveFile((*held)->m_strPath);
        }
        m_CurCategoryClipartList.erase(held);
    }
    return true;
}

SClipartResource* ClipartManager::GetClipartFromCurCategory(int index) const {
    return ElementAt(m_CurCategoryClipartList, index);
}

// The text belongs to the category record, so it must not be kept past a rebuild of the category
// list.
const wchar_t* ClipartManager::GetClipartCategoryName(int index) const {
    const SClipartCategory* category = ElementAt(m_CategoryList, index);
    return category ? category->m_strName.GetString() : nullptr;
}

int ClipartManager::GetCurCategoryClipartCount() const {
    return static_cast<int>(m_CurCategoryClipartList.size());
}

int ClipartManager::GetCategoryCount() const {
    return static_cast<int>(m_CategoryList.size());
}

void ClipartManager::Teminate() {
    ClearCurCategoryClipartList();
    m_CategoryList.clear();
}
