/*
 * Keeps the catalogue of page templates found under the module's template folder. Init empties the
 * catalogue and scans the folder again; SearchFile walks the tree and passes each template file to
 * AddTemplate, which files it and sees to its thumbnail. The lookups all forward to m_Catalogue,
 * which holds the resources, so callers receive plain pointers that they must not delete.
 */
#include <tessarine/foundation/paths.h>
#include <tessarine/projectfile/template_manager.h>

#include "page/resources/resource_catalogue_impl.h"
#include "page/resources/resource_folder.h"

#include <memory>
#include <vector>

namespace {

constexpr const wchar_t* kTemplateFolder = L"template";
constexpr const wchar_t* kTopCategory = L"other";
constexpr const wchar_t* kTemplateExtension = L"tpl";
constexpr const wchar_t* kThumbExtension = L"jpg";

}  // namespace

static const CString& ResourceName(const STemplateResource& resource) {
    return resource.m_strName;
}

STemplateResource::STemplateResource(const wchar_t* name, const wchar_t* path,
                                     const wchar_t* thumbPath)
    : m_strName(name), m_strPath(path), m_strThumbPath(thumbPath) {}

TemplateManager::TemplateManager() {
    Init();
}

TemplateManager::~TemplateManager() {
    Teminate();
}

void TemplateManager::Init() {
    // Emptying first lets Init run again without meeting the entries of the previous scan.
    Teminate();
    CreateAllCategory();
    m_Catalogue.ForgetFiles();
    SearchFile(ModulePathStrcat(kTemplateFolder), kTopCategory);
}

// Recurses with a subfolder's title as the new category. A file in template\Sea is filed under
// "Sea", one in template\Sea\North under "North", and one directly in template under "other".
void TemplateManager::SearchFile(const CString& folder, const wchar_t* category) {
    tessarine::ListResourceFolder(
        folder, [this](const CString& path, const CString& title) { SearchFile(path, title); },
        [&](const tessarine::FolderEntry& entry, const CString& title) {
            // Lower-casing lets "A.TPL" through, while the thumbnails lying in the same folder are
            // passed over.
            if (FindExtension(entry.name).MakeLower() != kTemplateExtension) {
                return;
            }
            // The thumbnail sits beside its template: a.tpl goes with a.jpg.
            const CString thumbPath = ReplaceExtension(entry.path, kThumbExtension);
            AddTemplate(title, entry.path, thumbPath, category);
        });
}

// Pointers obtained from GetTemplate must not be used after this.
void TemplateManager::Teminate() {
    m_Catalogue.Clear();
}

bool TemplateManager::AddTemplate(const wchar_t* name, const wchar_t* path,
                                  const wchar_t* thumbPath, const wchar_t* category) {
    // The maker captures the arguments by reference, so it is valid only during this call.
    const bool added = m_Catalogue.Add(name, path, category, [&] {
        return std::make_unique<STemplateResource>(name, path, thumbPath);
    });
    // A new entry is the last one, hence Count() - 1. The thumbnail's result is ignored: a
    // template without a picture stays listed.
    if (added) {
        UpdateThumbImage(m_Catalogue.At(m_Catalogue.Count() - 1));
    }
    return added;
}

bool TemplateManager::RemoveTemplate(const wchar_t* category, const wchar_t* name) {
    // Tells the catalogue which two files belong to the entry, template and thumbnail.
    return m_Catalogue.Remove(category, name, [](const STemplateResource& resource) {
        return std::vector<CString>{resource.m_strPath, resource.m_strThumbPath};
    });
}

int TemplateManager::GetTemplateCount() const {
    return m_Catalogue.Count();
}

int TemplateManager::GetCategoryCount() const {
    return m_Catalogue.CategoryCount();
}

STemplateResource* TemplateManager::GetTemplate(int index) const {
    return m_Catalogue.At(index);
}

CString TemplateManager::GetCategoryName(int index) const {
    const wchar_t* name = m_Catalogue.CategoryName(index);
    // A null name becomes kAllCategory here, whereas GetTemplateCategoryName passes the null on.
    return name ? CString(name) : CString(tessarine::kAllCategory);
}

void TemplateManager::AddCategory(STemplateResource* resource, const wchar_t* category) {
    m_Catalogue.File(resource, category);
}

void TemplateManager::CreateAllCategory() {
    m_Catalogue.CreateAllCategory();
}

int TemplateManager::GetCateoryTemplateCount(const wchar_t* category) const {
    return m_Catalogue.CountIn(category);
}

const wchar_t* TemplateManager::GetTemplateCategoryName(int index) const {
    return m_Catalogue.CategoryName(index);
}

STemplateResource* TemplateManager::GetTemplateByCategory(const wchar_t* category,
                                                          int index) const {
    return m_Catalogue.ItemIn(category, index);
}
