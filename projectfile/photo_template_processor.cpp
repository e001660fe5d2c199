/*
 * Keeps the list of photo templates and fills it from the files in the template folder. The list
 * owns its units, and callers reach them by index through FindSpecTemplate.
 */
#include <tessarine/platform/system/file_find.h>
#include <tessarine/projectfile/photo_template.h>

#include <iterator>

namespace {

constexpr const wchar_t* kPhotoTemplatePattern = L"template\\*.ptp";
constexpr CRect kTestRect(100, 50, 200, 200);

}  // namespace

PhotoTemplateProcessor::PhotoTemplateProcessor() {
    m_TemplateList.push_back(std::make_unique<PhotoTemplateUnit>());
    // The unit has to be in the list already, as AddPhotoUnit looks it up by index.
    AddPhotoUnit(0, kTestRect);
}

PhotoTemplateProcessor::~PhotoTemplateProcessor() {
    ClearTemplateList();
}

void PhotoTemplateProcessor::ClearTemplateList() {
    m_TemplateList.clear();
}

void PhotoTemplateProcessor::LoadAllTemplate() {
    // Starting from an empty list keeps a second load from doubling the templates, but it also
    // invalidates pointers handed out before.
    ClearTemplateList();
    for (const tessarine::FolderEntry& entry : tessarine::FindEntries(kPhotoTemplatePattern)) {
        auto unit = std::make_unique<PhotoTemplateUnit>();
        unit->Load(entry.path);
        m_TemplateList.push_back(std::move(unit));
    }
    AddTestData();
}

void PhotoTemplateProcessor::AddTestData() {
    m_TemplateList.push_back(std::make_unique<PhotoTemplateUnit>());
    AddPhotoUnit(0, kTestRect);
}

// The list keeps ownership. With three templates, indexes 0 to 2 are found and 3 gives null.
PhotoTemplateUnit* PhotoTemplateProcessor::FindSpecTemplate(int index) const {
    if (index < 0 || index >= GetPhotoTemplateCount()) {
        return nullptr;
    }
    return std::next(m_TemplateList.begin(), index)->get();
}

bool PhotoTemplateProcessor::AddPhotoUnit(int index, const tagRECT& rect) {
    PhotoTemplateUnit* unit = FindSpecTemplate(index);
    return unit != nullptr && unit->Add(rect);
}

int PhotoTemplateProcessor::GetPhotoTemplateCount() const {
    return static_cast<int>(m_TemplateList.size());
}

bool PhotoTemplateProcessor::Serialize(bool /*save*/, const char* /*path*/) {
    return false;
}
