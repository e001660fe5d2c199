#pragma once

#include <tessarine/page/resources/resource_category.h>
#include <tessarine/platform/system/cstring.h>

#include <memory>
#include <vector>

namespace tessarine {

/// The items of a resource library filed into categories: category 0, "all", lists every item;
/// every item is also filed under the category of the folder that held it. Names are unique
/// ignoring case, and so are category names, which keep the case of their first spelling.
///
/// The catalogue works on lists that its library owns and shows under the library's own names;
/// it neither copies nor outlives them. A pointer that it hands out stays valid until the item
/// is removed or the lists are cleared. An `Item` names itself through a function
/// `ResourceName(const Item&)` that argument lookup finds.
template <typename Item>
class ResourceCatalogue {
public:
    using Category = SResourceCategory<Item>;
    using Items = std::vector<std::unique_ptr<Item>>;
    using Categories = std::vector<std::unique_ptr<Category>>;
    using Files = std::vector<CString>;

    ResourceCatalogue(Items& items, Categories& categories, Files& titles, Files& paths)
        : m_Items(items),
          m_Categories(categories),
          m_FileTitleList(titles),
          m_FilePathList(paths) {}
    ResourceCatalogue(const ResourceCatalogue&) = delete;
    ResourceCatalogue& operator=(const ResourceCatalogue&) = delete;

    int Count() const { return static_cast<int>(m_Items.size()); }
    int CategoryCount() const { return static_cast<int>(m_Categories.size()); }

    /// Null outside the list.
    Item* At(int index) const;
    /// The first item of that name, ignoring case; null for a null or empty name.
    Item* Find(const wchar_t* name) const;

    /// Appends the item made by `make` and files it under `category`. False, with nothing made,
    /// for a null or empty name or path and for a name already held.
    template <typename Make>
    bool Add(const wchar_t* name, const wchar_t* path, const wchar_t* category, Make make);

    /// Files a held item under the category of that name, created at the end when missing, and
    /// under "all". An item of the category "all" is thus listed there twice.
    void File(Item* item, const wchar_t* category);

    /// Takes the first item of that name out of every category and destroys it, after deleting
    /// each file that `filesOf` names and that exists. False for a null or empty category or
    /// name; true when no item has the name.
    template <typename FilesOf>
    bool Remove(const wchar_t* category, const wchar_t* name, FilesOf filesOf);

    void CreateAllCategory();
    /// The items of the first category of that name, ignoring case; 0 for none.
    int CountIn(const wchar_t* category) const;
    /// Null outside the list.
    const wchar_t* CategoryName(int index) const;
    /// Null for a null name, an unknown category or an index outside it.
    Item* ItemIn(const wchar_t* category, int index) const;

    /// Destroys every item and category; the file lists stay.
    void Clear();

    /// The titles and paths of the files that a scan accepted, which nothing reads.
    void RecordFile(const CString& title, const CString& path);
    void ForgetFiles();

private:
    Category* FindCategory(const wchar_t* name) const;

    Items& m_Items;
    Categories& m_Categories;
    Files& m_FileTitleList;
    Files& m_FilePathList;
};

}  // namespace tessarine
