/*
 * Holds named items and files them under categories. The item list owns the items while categories
 * hold plain pointers to them, so an item must leave its categories before it is destroyed. File
 * creates the category that gathers everything before any other and relies on it staying at the
 * front. Add, Find and Remove go by name, ignoring case; At and ItemIn go by index and give null
 * when it is out of range. The recorded file titles and paths stand apart from this and are
 * emptied by ForgetFiles, not by Clear.
 */
#pragma once

#include <tessarine/foundation/file_system.h>
#include <tessarine/page/resources/resource_catalogue.h>
#include <tessarine/platform/system/file_status.h>
#include <tessarine/platform/system/files.h>

#include "page/resources/same_name.h"

#include <algorithm>
#include <cstddef>
#include <utility>

// The members of `ResourceCatalogue`, shared with the layers above, whose libraries of resources
// file their items the same way.

namespace tessarine {

inline constexpr const wchar_t* kAllCategory = L"all";

template <typename Item>
Item* ResourceCatalogue<Item>::At(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return m_Items[static_cast<std::size_t>(index)].get();
}

template <typename Item>
Item* ResourceCatalogue<Item>::Find(const wchar_t* name) const {
    if (IsNullOrEmpty(name)) {
        return nullptr;
    }
    for (const auto& item : m_Items) {
        if (SameName(ResourceName(*item), name)) {
            return item.get();
        }
    }
    return nullptr;
}

// A name is checked against the whole catalogue, not just its category. The maker runs after the
// checks, so nothing is built for a rejected name.
template <typename Item>
template <typename Make>
bool ResourceCatalogue<Item>::Add(const wchar_t* name, const wchar_t* path, const wchar_t* category,
                                  Make make) {
    if (IsNullOrEmpty(name) || IsNullOrEmpty(path) || Find(name)) {
        return false;
    }
    m_Items.push_back(make());
    File(m_Items.back().get(), category);
    return true;
}

template <typename Item>
void ResourceCatalogue<Item>::File(Item* item, const wchar_t* category) {
    // In an empty catalogue, an item filed under "Wood" produces the categories "all" and "Wood",
    // both listing it; a later item under "wood" joins the second.
    if (m_Categories.empty()) {
        CreateAllCategory();
    }
    if (Category* held = FindCategory(category)) {
        held->m_ItemList.push_back(item);
    } else {
        auto created = std::make_unique<Category>();
        created->m_strName = category;
        created->m_ItemList.push_back(item);
        m_Categories.push_back(std::move(created));
    }
    m_Categories.front()->m_ItemList.push_back(item);
}

// Takes the item out of all categories, whichever one is named, and deletes its files. A name that
// is not found gives true, as there is nothing to remove.
template <typename Item>
template <typename FilesOf>
bool ResourceCatalogue<Item>::Remove(const wchar_t* category, const wchar_t* name,
                                     FilesOf filesOf) {
    if (IsNullOrEmpty(category) || IsNullOrEmpty(name)) {
        return false;
    }
    const auto held = std::find_if(m_Items.begin(), m_Items.end(), [name](const auto& item) {
        return SameName(ResourceName(*item), name);
    });
    if (held == m_Items.end()) {
        return true;
    }
    Item* item = held->get();
    // These pointers would dangle once the item is erased below. A category emptied this way stays
    // in the list.
    for (const auto& group : m_Categories) {
        std::erase(group->m_ItemList, item);
    }
    // The paths come from the item, so it must still exist here. Empty paths and files already
    // gone are skipped.
    for (const CString& file : filesOf(*item)) {
        CFileStatus status;
        if (!file.IsEmpty() && CFile::GetStatus(file, status)) {
            RemoveFile(file);
        }
    }
    m_Items.erase(held);
    return true;
}

template <typename Item>
void ResourceCatalogue<Item>::CreateAllCategory() {
    auto all = std::make_unique<Category>();
    all->m_strName = kAllCategory;
    m_Categories.push_back(std::move(all));
}

template <typename Item>
int ResourceCatalogue<Item>::CountIn(const wchar_t* category) const {
    const Category* held = FindCategory(category);
    // An unknown category counts as empty.
    return held ? static_cast<int>(held->m_ItemList.size()) : 0;
}

template <typename Item>
const wchar_t* ResourceCatalogue<Item>::CategoryName(int index) const {
    if (index < 0 || index >= CategoryCount()) {
        return nullptr;
    }
    // Points into the category's own string, so it must not be used after Clear.
    return m_Categories[static_cast<std::size_t>(index)]->m_strName.GetString();
}

template <typename Item>
Item* ResourceCatalogue<Item>::ItemIn(const wchar_t* category, int index) const {
    const Category* held = FindCategory(category);
    if (!held || index < 0 || static_cast<std::size_t>(index) >= held->m_ItemList.size()) {
        return nullptr;
    }
    return held->m_ItemList[static_cast<std::size_t>(index)];
}

template <typename Item>
void ResourceCatalogue<Item>::Clear() {
    // Categories point at the items, so they go first.
    m_Categories.clear();
    m_Items.clear();
}

template <typename Item>
void ResourceCatalogue<Item>::RecordFile(const CString& title, const CString& path) {
    m_FileTitleList.push_back(title);
    m_FilePathList.push_back(path);
}

template <typename Item>
void ResourceCatalogue<Item>::ForgetFiles() {
    m_FileTitleList.clear();
    m_FilePathList.clear();
}

template <typename Item>
typename ResourceCatalogue<Item>::Category* ResourceCatalogue<Item>::FindCategory(
    const wchar_t* name) const {
    for (const auto& category : m_Categories) {
        if (SameName(category->m_strName, name)) {
            return category.get();
        }
    }
    return nullptr;
}

}  // namespace tessarine
