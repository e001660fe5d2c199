#include <tessarine/foundation/file_system.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/page/resources/border_manager.h>
#include <tessarine/page/resources/frame_files.h>

#include "page/resources/resource_catalogue_impl.h"
#include "page/resources/resource_folder.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

namespace {

constexpr const wchar_t* kListFileName = L"colorframe.dat";

bool IsFrameFileName(const CString& name) {
    return FindType(FindExtension(name).MakeLower()) == IMAGE_FILE_PNG;
}

// The file beside the frame image with the same title and another extension; empty when there
// is none.
CString CompanionFile(const CString& imagePath, const wchar_t* extension) {
    const CString path = ExtractExtension(imagePath) + extension;
    return IsFileExist(path) ? path : CString();
}

}  // namespace

static std::wstring_view ResourceName(const SComplexBorder& frame) {
    return frame.GetName();
}

BoarderManager::BoarderManager() = default;

BoarderManager::~BoarderManager() {
    if (m_bInitialised) {
        tessarine::SaveColorFrameList(*this, m_strDataPath + kListFileName);
    }
    Teminate();
}

void BoarderManager::Init(const wchar_t* dataPath) {
    Teminate();
    m_strDataPath = dataPath;
    m_bInitialised = true;
    CreateAllCategory();
    m_Catalogue.ForgetFiles();
    SearchFile(ModulePathStrcat(L"frame"), L"other");
    InitColorBorderTemplateList();
}

void BoarderManager::InitColorBorderTemplateList() {
    tessarine::LoadColorFrameList(*this, m_strDataPath + kListFileName);
}

void BoarderManager::SearchFile(const CString& folder, const wchar_t* category) {
    tessarine::ListResourceFolder(
        folder, [this](const CString& path, const CString& title) { SearchFile(path, title); },
        [&](const tessarine::FolderEntry& entry, const CString& title) {
            if (IsFrameFileName(entry.name)) {
                m_Catalogue.RecordFile(title, entry.path);
                AddFrameFile(title, entry.path, category);
            }
        });
}

void BoarderManager::RefreshComplexBoarderList() {
    std::vector<std::pair<CString, CString>> frames;  // title, path
    for (const tessarine::FolderEntry& entry :
         tessarine::FindEntries(ModulePathStrcat(L"frames\\*.png"))) {
        if (!entry.isFolder && tessarine::IsImageFileName(entry.name)) {
            frames.emplace_back(entry.Title(), entry.path);
        }
    }
    std::stable_sort(frames.begin(), frames.end(),
                     [](const auto& a, const auto& b) { return a.first.Compare(b.first) < 0; });
    for (const auto& [title, path] : frames) {
        AddFrameFile(title, path, L"other");
    }
}

void BoarderManager::AddFrameFile(const CString& title, const CString& path,
                                  const wchar_t* category) {
    AddComplexBoarder(title, path, CompanionFile(path, L".jpg"), CompanionFile(path, L".frm"),
                      category);
}

void BoarderManager::Teminate() {
    m_ColorBorderList.clear();
    m_ColorBorderTemplates.clear();
    m_Catalogue.Clear();
}

bool BoarderManager::AddComplexBoarder(const wchar_t* name, const wchar_t* imagePath,
                                       const wchar_t* maskPath, const wchar_t* frmPath,
                                       const wchar_t* category) {
    return m_Catalogue.Add(name, imagePath, category, [&] {
        return std::make_unique<SComplexBorder>(name, imagePath, maskPath ? maskPath : L"",
                                                frmPath ? frmPath : L"");
    });
}

bool BoarderManager::RemoveComplexBoarder(const wchar_t* category, const wchar_t* name) {
    return m_Catalogue.Remove(category, name, [](const SComplexBorder& frame) {
        return std::vector<CString>{frame.GetMaskPath(), frame.GetImagePath()};
    });
}

SComplexBorder* BoarderManager::GetComplexBoarder(const wchar_t* name) const {
    return m_Catalogue.Find(name);
}

SComplexBorder* BoarderManager::GetComplexBoarder(int index) const {
    return m_Catalogue.At(index);
}

void BoarderManager::AddCategory(SComplexBorder* frame, const wchar_t* category) {
    m_Catalogue.File(frame, category);
}

void BoarderManager::CreateAllCategory() {
    m_Catalogue.CreateAllCategory();
}

int BoarderManager::GetCateoryBoarderCount(const wchar_t* category) const {
    return m_Catalogue.CountIn(category);
}

const wchar_t* BoarderManager::GetBoarderCategoryName(int index) const {
    return m_Catalogue.CategoryName(index);
}

SComplexBorder* BoarderManager::GetBoarderByCategory(const wchar_t* category, int index) const {
    return m_Catalogue.ItemIn(category, index);
}

int BoarderManager::GetCategoryCount() const {
    return m_Catalogue.CategoryCount();
}

int BoarderManager::GetComplexBoarderCount() const {
    return m_Catalogue.Count();
}

int BoarderManager::GetColorBorderTemplatesCount() const {
    return static_cast<int>(m_ColorBorderTemplates.size());
}

bool BoarderManager::AddBoarder(const wchar_t* name, const wchar_t* path, int width) {
    if (tessarine::IsNullOrEmpty(name) || tessarine::IsNullOrEmpty(path) || GetBoarder(name)) {
        return false;
    }
    m_ColorBorderList.push_back(std::make_unique<SColorBorder>(name, path, width));
    return true;
}

SBorder* BoarderManager::GetBoarder(const wchar_t* name) const {
    if (tessarine::IsNullOrEmpty(name)) {
        return nullptr;
    }
    for (const auto& frame : m_ColorBorderList) {
        if (tessarine::SameName(frame->GetName(), name)) {
            return frame.get();
        }
    }
    return nullptr;
}

SColorBorderProp* BoarderManager::GetColorBorderTemplate(int index) {
    if (index < 0 || index >= GetColorBorderTemplatesCount()) {
        return nullptr;
    }
    return &m_ColorBorderTemplates[static_cast<std::size_t>(index)];
}

const SColorBorderProp* BoarderManager::GetColorBorderTemplate(int index) const {
    return const_cast<BoarderManager*>(this)->GetColorBorderTemplate(index);
}

bool BoarderManager::CheckIfColorBorderTemplateExist(const SColorBorderProp& border) const {
    return std::find(m_ColorBorderTemplates.begin(), m_ColorBorderTemplates.end(), border) !=
           m_ColorBorderTemplates.end();
}

bool BoarderManager::AddColorBorderTemplate(const SColorBorderProp& border) {
    if (CheckIfColorBorderTemplateExist(border)) {
        return false;
    }
    m_ColorBorderTemplates.push_back(border);
    return true;
}

bool BoarderManager::DeleteColorBorderTemplate(int index) {
    if (!GetColorBorderTemplate(index)) {
        return false;
    }
    m_ColorBorderTemplates.erase(m_ColorBorderTemplates.begin() + index);
    return true;
}

bool BoarderManager::EditColorBorderTemplate(int index, const SColorBorderProp& border) {
    SColorBorderProp* held = GetColorBorderTemplate(index);
    if (!held) {
        return false;
    }
    held->m_crBorderColor = border.m_crBorderColor;
    held->m_iBorderWidth = border.m_iBorderWidth;
    held->m_iBorderUnit = border.m_iBorderUnit;
    return true;
}

bool BoarderManager::RemoveComplexBoarder(int index) {
    return DeleteColorBorderTemplate(index);
}
