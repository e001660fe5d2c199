// A small host of the library, from set-up to shut-down: it lays out an irregular collage with a
// caption, a heart-shaped collage, a photo mosaic and a calendar page made from a template, saves
// the collage as a project and opens it again, exports every page as a JPEG into "out" and names
// the files it wrote.
//
// usage: tessarine-demo [PHOTO_FOLDER]
//
// Without a folder it draws sample landscapes of its own. The pages come out the same on every
// run, since the host seeds both of the library's random generators.

#include <tessarine/tessarine.h>

#include "sample_pictures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kExitStepFailed = 1;
constexpr int kExitNoPhotos = 2;
constexpr int kMostPhotos = 40;
constexpr int kSamplePictures = 10;
constexpr unsigned kSeed = 2026;

CString EnginePath(const fs::path& file) {
    return tessarine::FromNativePath(fs::absolute(file));
}

// What the library would show in message boxes goes to the console; questions are answered No.
class ConsoleHost : public tessarine::Host {
public:
    int ShowMessage(const CString& text, const CString& caption, unsigned flags) override {
        std::fprintf(stderr, "\n%s%s%s\n", tessarine::ToUtf8(caption).c_str(),
                     caption.IsEmpty() ? "" : ": ", tessarine::ToUtf8(text).c_str());
        return (flags & MB_YESNO) != 0 ? IDNO : IDOK;
    }
};

// One line per step with a bar that fills as the library reports progress. The layouts report
// through `UpdateProgressCtrlFunc`, page renders through the progress dialog; both read the value
// of the kind of operation that the step watches.
class ProgressLine : public ProgressDialogManager {
public:
    void Begin(const char* title, EProgressType watched) {
        m_title = title;
        m_last = -1;
        m_active = true;
        ProgressManager::GetInstance()->SetCurProcessType(watched);
        ProgressManager::GetInstance()->SetProcProgress(watched, 0);
        Draw(0);
    }

    void End(bool done) {
        m_active = false;
        Draw(done ? 100 : m_last);
        std::printf("  %s\n", done ? "done" : "FAILED");
    }

    void UpdateProgress() override {
        if (m_active) {
            Draw(ProgressManager::GetInstance()->GetCurProcProgress());
        }
    }

private:
    void Draw(int percent) {
        percent = std::clamp(percent, 0, 100);
        // A log gets the last state of each bar alone.
        if (m_active && (percent == m_last || !m_redraws)) {
            return;
        }
        m_last = percent;
        const std::string bar(static_cast<size_t>(percent / 5), '#');
        std::printf("%s  %-22s [%-20s] %3d%%", m_redraws ? "\r" : "", m_title.c_str(), bar.c_str(),
                    percent);
        std::fflush(stdout);
    }

    std::string m_title;
    int m_last = -1;
    bool m_active = false;
    const bool m_redraws = isatty(STDOUT_FILENO) != 0;
};

ProgressLine gProgress;

void OnLayoutProgress() {
    gProgress.UpdateProgress();
}

// The files the demo wrote, to name at the end.
std::vector<fs::path> gWritten;

bool Wrote(bool done, const fs::path& file) {
    if (done) {
        gWritten.push_back(file);
    }
    return done;
}

// The files below `folder`, which the library filled.
void WroteFolder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error)) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    gWritten.insert(gWritten.end(), files.begin(), files.end());
}

bool Export(SceneGraph& page, const fs::path& file) {
    gProgress.Begin(("exporting " + file.filename().string()).c_str(), PROGRESS_RENDER_PAGE);
    const bool done = page.FastSaveToJPG(nullptr, EnginePath(file), CRect());
    gProgress.End(done);
    return Wrote(done, file);
}

// The images below `folder`, in a repeatable order, as many as the demo lays out.
std::vector<fs::path> FindPhotos(const fs::path& folder) {
    std::vector<fs::path> photos;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                        error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::wstring extension = it->path().extension().wstring();
        std::transform(extension.begin(), extension.end(), extension.begin(), ::towlower);
        if (it->is_regular_file(error) && extension.size() > 1 &&
            FindType(CString(extension.substr(1).c_str())) != IMAGE_FILE_UNKNOWN) {
            photos.push_back(it->path());
        }
    }
    std::sort(photos.begin(), photos.end());
    photos.resize(std::min(photos.size(), static_cast<size_t>(kMostPhotos)));
    return photos;
}

void StartPage(SceneGraph& page, int width, int height, COLORREF paper) {
    page.Init(PhotoTemplateProcessor::GetInstance(), nullptr);
    page.GetPageObject()->SetSize(static_cast<float>(width), static_cast<float>(height));
    page.m_Background.SetType(FILL_COLOR);
    page.m_Background.SetColorFillType(FILL_COLOR_SOLID);
    page.m_Background.SetSolidColor(paper);
}

// A caption in a rounded white box, centred near the bottom of the page.
void AddCaption(SceneGraph& page, const wchar_t* text) {
    CRect box(0, 0, 10, 10);
    STextObject* caption = page.CreateSceneObject(L"", box, SCENE_OBJECT_TEXT)->CheckTextType();
    tagCxTextInfo info;
    InitTextInfo(&info);
    std::wcsncpy(info.text, text, kMaxTextInfoChars - 1);
    std::wcsncpy(info.lf.lfFaceName, L"Liberation Serif", LF_FACESIZE - 1);
    info.lf.lfHeight = -64;
    info.lf.lfItalic = 1;
    info.fcolor = RGB(70, 60, 52);
    info.opaque = true;
    info.bcolor = RGB(255, 255, 255);
    info.r_radius = 12;
    caption->SetTextFormat(info);
    caption->EnableShadow(false);
    box = caption->GetBoundingBox();
    box.OffsetRect(page.GetSceneGraphWidth() / 2 - box.CenterPoint().x,
                   page.GetSceneGraphHeight() - 110 - box.bottom);
    caption->ChangeBoundingBox(box, false);
}

// An irregular collage, saved as a project, opened again and exported from the reopened page.
bool MakeCollage(const std::vector<CString>& photos, const fs::path& out) {
    AutoCollage& collage = *AutoCollage::GetInstance();
    for (const CString& photo : photos) {
        collage.AddPhotoList(photo);
    }
    collage.m_bGridLayout = false;
    collage.m_iPhotoCount = std::min(static_cast<int>(photos.size()), 9);
    collage.m_iMarginPercent = 15;
    collage.m_iSpacePercent = 5;
    collage.m_bEnableFrame = false;
    collage.m_bEnableShadow = false;

    SceneGraph page;
    StartPage(page, 1800, 1200, RGB(246, 241, 232));
    gProgress.Begin("irregular collage", PROGRESS_AUTO_COLLAGE);
    collage.Generate(&page);
    gProgress.End(true);
    AddCaption(page, L"Summer, seen slowly");

    const fs::path project = out / "collage.tpx";
    gProgress.Begin("saving collage.tpx", PROGRESS_HOST_0);
    gProgress.End(Wrote(page.Serialize(true, EnginePath(project)), project));
    // The preferences have a project keep copies of its photos in a folder beside it.
    WroteFolder(out / "collage-KV");

    SceneGraph reopened;
    reopened.Init(PhotoTemplateProcessor::GetInstance(), nullptr);
    gProgress.Begin("opening collage.tpx", PROGRESS_HOST_0);
    const bool opened = reopened.Serialize(false, EnginePath(project));
    gProgress.End(opened);
    return opened && Export(reopened, out / "collage.jpg");
}

// Square photos, tilted a little, that together draw a heart.
bool MakeShapeCollage(const fs::path& out) {
    const fs::path mask = out / "heart.png";
    if (!Wrote(DrawHeartMask(mask), mask)) {
        return false;
    }
    AutoCollage& collage = *AutoCollage::GetInstance();
    SShapeCollageData shape;
    shape.m_iPhotoCount = 60;
    shape.m_iCellSize = 140;
    // Every cell gets a photo, however many the mask holds.
    collage.m_iPhotoCount = 2 * shape.m_iPhotoCount;
    collage.m_bRandomRotate = true;
    collage.m_iRotatePercent = 6;
    collage.m_bEnableFrame = true;
    collage.m_ColorBorderProp.m_crBorderColor = RGB(255, 255, 255);
    collage.m_ColorBorderProp.m_iBorderWidth = 1;

    SceneGraph page;
    page.Init(PhotoTemplateProcessor::GetInstance(), nullptr);
    page.m_Background.SetType(FILL_COLOR);
    page.m_Background.SetSolidColor(RGB(250, 236, 236));
    gProgress.Begin("heart collage", PROGRESS_AUTO_COLLAGE);
    const bool laidOut = collage.GenerateShapeCollage(&page, EnginePath(mask), shape) > 0;
    gProgress.End(laidOut);
    return laidOut && Export(page, out / "heart.jpg");
}

// The middle photo of the list rebuilt from 1,600 tiles of all of them, matched by colour.
bool MakeMosaic(const std::vector<CString>& photos, const fs::path& out) {
    MosaicCollage& mosaic = *MosaicCollage::GetInstance();
    for (const CString& photo : photos) {
        mosaic.AddPhotoList(photo);
    }
    // The page makes the tiles with its defaults; a mosaic wants them bare.
    Preferences::m_bDefaultEnableBoarder = false;
    Preferences::m_bDefaultEnableShadow[Preferences::kPhoto] = false;

    // The target at a size that gives tiles of a few dozen pixels.
    Gdiplus::Bitmap photo(photos[photos.size() / 2]);
    const double fit = 1200.0 / std::max(photo.GetWidth(), photo.GetHeight());
    const int width = std::max(40, static_cast<int>(photo.GetWidth() * fit));
    const int height = std::max(40, static_cast<int>(photo.GetHeight() * fit));
    Gdiplus::Bitmap target(width, height);
    {
        Gdiplus::Graphics g(&target);
        g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        g.DrawImage(&photo, 0, 0, width, height);
    }

    SceneGraph page;
    page.Init(PhotoTemplateProcessor::GetInstance(), nullptr);
    gProgress.Begin("photo mosaic", PROGRESS_AUTO_COLLAGE);
    const bool generated = mosaic.Generate(&target, &page);
    gProgress.End(generated);
    return generated && Export(page, out / "mosaic.jpg");
}

// This month's grid in English, Sunday first, as the calendar object is told it.
tagCalendarData ThisMonth() {
    using namespace std::chrono;
    const year_month_day today(floor<days>(system_clock::now()));
    const year_month month = today.year() / today.month();
    const auto length = [](year_month m) {
        return static_cast<int>(static_cast<unsigned>((m / last).day()));
    };
    tagCalendarData data;
    data.Year = static_cast<int>(today.year());
    data.Month = static_cast<int>(static_cast<unsigned>(today.month()));
    data.DaysInMonth = length(month);
    data.DaysInPreviousMonth = length(month - months(1));
    data.DayOffset = 1 - static_cast<int>(weekday(sys_days(month / 1)).c_encoding());
    data.Language = CALENDAR_ENGLISH;
    std::wcsncpy(data.FontName, L"Liberation Sans", kCalendarFontNameChars - 1);
    data.FontColor = RGB(60, 60, 70);
    return data;
}

// A template of a photo over this month's calendar, written with the library's own
// save-as-template and handed to the template library, which draws its thumbnail.
bool MakeCalendarTemplate(const fs::path& file) {
    SceneGraph design;
    StartPage(design, 1200, 1600, RGB(255, 255, 255));
    CRect slot(90, 90, 1110, 900);
    design.CreateSceneObject(L"", slot, SCENE_OBJECT_PHOTO);
    CRect grid(0, 0, 10, 10);
    SCalendarObject* calendar =
        design.CreateSceneObject(L"", grid, SCENE_OBJECT_CALENDAR)->CheckCalendarType();
    tagCalendarData month = ThisMonth();
    calendar->SetCalendar(month);
    // The month as rendered, enlarged. Its grid keeps an eighth column free for week numbers, so
    // the seven days are centred and the box reaches one column further right.
    const CRect natural = calendar->GetBoundingBox();
    const int width = 960;
    const int height = natural.Height() * width / std::max(1, natural.Width());
    const int left = (1200 - width * 7 / 8) / 2;
    grid = CRect(left, 970, left + width, 970 + height);
    calendar->SetBoundingBox(grid);
    calendar->UpdateRenderRectByBoundingBox();
    calendar->OnResizing();
    if (!Wrote(design.SerializeAsTemplate(true, EnginePath(file)), file)) {
        return false;
    }
    fs::path thumbnail = file;
    thumbnail.replace_extension(".jpg");
    gProgress.Begin("calendar template", PROGRESS_RENDER_PAGE);
    TemplateManager::GetInstance()->AddTemplate(L"calendar", EnginePath(file),
                                                EnginePath(thumbnail), L"calendars");
    gProgress.End(Wrote(fs::exists(thumbnail), thumbnail));
    return true;
}

// A page opened from the template, its photo slot filled by the album wizard.
bool MakeCalendarPage(const std::vector<CString>& photos, const fs::path& out) {
    if (!MakeCalendarTemplate(out / "calendar-template.tpl")) {
        return false;
    }
    STemplateResource* chosen =
        TemplateManager::GetInstance()->GetTemplateByCategory(L"calendars", 0);
    if (chosen == nullptr) {
        return false;
    }
    auto* page = new SceneGraph;
    page->Init(PhotoTemplateProcessor::GetInstance(), nullptr);
    if (!page->SerializeAsTemplate(false, chosen->m_strPath)) {
        delete page;
        return false;
    }
    AlbumWizard& wizard = *AlbumWizard::GetInstance();
    wizard.ConstructSceneGraph(page);
    wizard.GetTemplatePath() = chosen->m_strPath;
    for (const CString& photo : photos) {
        wizard.AddPhotoList(photo);
    }
    gProgress.Begin("calendar page", PROGRESS_ALBUM_PAGE);
    wizard.Regenerate();
    gProgress.End(true);
    return Export(*page, out / "calendar.jpg");
}

void ShutDown() {
    AlbumWizard::StaticDestroy();
    MosaicCollage::StaticDestroy();
    AutoCollage::StaticDestroy();
    TemplateManager::StaticDestroy();
    PhotoTemplateProcessor::StaticDestroy();
    EditProfile::StaticDestroy();
    Preferences::Destroy();
    ProgressManager::StaticDestroy();
    UpdateProgressCtrlFunc = nullptr;
    g_pProgressDialogManager = nullptr;
    tessarine::SetHost(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fputs("usage: tessarine-demo [PHOTO_FOLDER]\n", stderr);
        return kExitNoPhotos;
    }
    const fs::path out = "out";
    std::vector<fs::path> files;
    if (argc == 2) {
        const fs::path folder = argv[1];
        if (!fs::is_directory(folder)) {
            std::fprintf(stderr, "tessarine-demo: there is no folder %s\n", argv[1]);
            return kExitNoPhotos;
        }
        files = FindPhotos(folder);
        if (files.empty()) {
            std::fprintf(stderr, "tessarine-demo: %s holds no JPEG, PNG, BMP, GIF or TIFF image\n",
                         argv[1]);
            return kExitNoPhotos;
        }
    }
    std::error_code error;
    fs::create_directories(out / "samples", error);
    if (error) {
        std::fprintf(stderr, "tessarine-demo: cannot make the folder %s: %s\n",
                     out.string().c_str(), error.message().c_str());
        return kExitStepFailed;
    }

    // Set-up: the host, its progress hooks, the log, the preferences and the seeds.
    ConsoleHost host;
    tessarine::SetHost(&host);
    UpdateProgressCtrlFunc = &OnLayoutProgress;
    g_pProgressDialogManager = &gProgress;
    LogFile.Init("tessarine.log", tessarine::ToAnsi(EnginePath(out)).c_str());
    Preferences::Init(EnginePath(out / "common.ini"), EnginePath(out / "profile.ini"));
    MRandomLCG::setGlobalRandSeed(kSeed);
    tessarine::SeedRand(kSeed);

    if (files.empty()) {
        files = DrawSampleLandscapes(out / "samples", kSamplePictures);
        gWritten.insert(gWritten.end(), files.begin(), files.end());
        std::printf("Tessarine demo: %zu landscapes of its own\n", files.size());
    } else {
        std::printf("Tessarine demo: %zu photos from %s\n", files.size(), argv[1]);
    }
    std::vector<CString> photos;
    for (const fs::path& file : files) {
        photos.push_back(EnginePath(file));
    }

    const bool done = !photos.empty() && MakeCollage(photos, out) && MakeShapeCollage(out) &&
                      MakeMosaic(photos, out) && MakeCalendarPage(photos, out);
    ShutDown();
    Wrote(fs::exists(out / "profile.ini"), out / "profile.ini");
    Wrote(fs::exists(out / "tessarine.log"), out / "tessarine.log");

    std::printf("%s:\n", done ? "Wrote" : "Stopped after a failure, having written");
    for (const fs::path& file : gWritten) {
        std::printf("  %s\n", file.string().c_str());
    }
    return done ? 0 : kExitStepFailed;
}
