// A host's whole life, start-up to shut-down, as a module that the test loads and unloads: with it
// goes the library, so that each load starts the library afresh.

#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/progress.h>
#include <tessarine/foundation/slide_show.h>
#include <tessarine/foundation/wallpaper.h>
#include <tessarine/layouts/auto_collage.h>
#include <tessarine/page/resources/alpha_mask.h>
#include <tessarine/page/resources/back_pattern.h>
#include <tessarine/page/resources/border_manager.h>
#include <tessarine/page/resources/clipart.h>
#include <tessarine/page/resources/resource_chunk.h>
#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/page/scene/text_object.h>
#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/host.h>
#include <tessarine/platform/system/native_path.h>
#include <tessarine/projectfile/photo_template.h>
#include <tessarine/projectfile/template_manager.h>
#include <tessarine/projectfile/xml_loader.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;
using namespace tessarine;

class SilentHost : public Host {
public:
    int ShowMessage(const CString& /*text*/, const CString& /*caption*/,
                    unsigned /*flags*/) override {
        return IDNO;
    }
};

/// A picture of a few pixels in the format of `path`'s extension.
bool WritePicture(const fs::path& path, ImageFormat format) {
    PixelBuffer pixels = PixelBuffer::Create(6, 4);
    for (RGBQUAD& pixel : pixels.MutablePixels()) {
        pixel = RGBQUAD{40, 120, 200, 255};
    }
    const std::optional<Bytes> bytes = EncodeImage(pixels, format);
    fs::create_directories(path.parent_path());
    return bytes && ReplaceFile(FromNativePath(path), *bytes);
}

/// The resource folders beside the executable, with one picture in each library's folder and
/// a template whose thumbnail the template library renders.
bool LayOutResources(const fs::path& app) {
    for (const char* folder : {"frame", "frames", "mask", "background", "clipart", "data"}) {
        fs::create_directories(app / folder);
    }
    if (!WritePicture(app / "data" / "blankphoto.jpg", ImageFormat::Jpeg) ||
        !WritePicture(app / "data" / "dragover.png", ImageFormat::Png) ||
        !WritePicture(app / "mask" / "shapes" / "round.png", ImageFormat::Png) ||
        !WritePicture(app / "background" / "paper" / "plain.jpg", ImageFormat::Jpeg) ||
        !WritePicture(app / "clipart" / "stars" / "star.png", ImageFormat::Png) ||
        !WritePicture(app / "frame" / "wood" / "oak.png", ImageFormat::Png)) {
        return false;
    }
    fs::create_directories(app / "template" / "simple");
    SceneGraph page;
    CRect box(10, 10, 90, 70);
    page.CreateSceneObject(L"", box, SCENE_OBJECT_PHOTO);
    return XMLLoader::SaveScene(&page, FromNativePath(app / "template" / "simple" / "one.tpl"),
                                true, 4);
}

}  // namespace

/// Starts the library up as a host does, opens, draws and saves a page, and shuts everything
/// down. 0 when every step did what it should; otherwise the number of the step that did not.
extern "C" __attribute__((visibility("default"))) int RunHostLife(const char* folder) {
    const fs::path root(folder);
    const fs::path app = root / "app";
    SilentHost host;
    SetHost(&host);
    SetExecutablePath(app / "host");
    if (!LayOutResources(app)) {
        return 1;
    }

    // Set-up: the preferences, then the singletons.
    Preferences::Init(FromNativePath(root / "common.ini"), FromNativePath(root / "profile.ini"));
    EditProfile::StaticCreate();
    ProgressManager::StaticCreate();
    WallPaperManager::StaticCreate();
    SlideShowManager::StaticCreate();
    ResourceChunk::StaticCreate();
    AlphaMaskManager::StaticCreate();
    BackPatternManager::StaticCreate();
    ClipartManager::StaticCreate();
    PhotoTemplateProcessor::StaticCreate();
    TemplateManager::StaticCreate();
    AutoCollage::StaticCreate();
    BoarderManager::GetInstance()->Init(FromNativePath(app / "data") + L"\\");
    SColorBorderProp colour;
    colour.m_crBorderColor = RGB(10, 20, 30);
    colour.m_iBorderWidth = 3;
    BoarderManager::GetInstance()->AddColorBorderTemplate(colour);
    if (!fs::exists(app / "template" / "simple" / "one.jpg")) {
        return 2;
    }

    // A document: two objects, drawn, saved, opened again and exported.
    const CString project = FromNativePath(root / "album.tpx");
    {
        SceneGraph page;
        page.Init(PhotoTemplateProcessor::GetInstance(), nullptr);
        CRect box(20, 20, 200, 150);
        page.CreateSceneObject(FromNativePath(app / "data" / "blankphoto.jpg"), box,
                               SCENE_OBJECT_PHOTO);
        box = CRect(40, 200, 300, 260);
        page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_TEXT)->CheckTextType()->SetText(L"Hi");
        Gdiplus::Bitmap canvas(320, 240, Gdiplus::PixelFormat32bppARGB);
        {
            Gdiplus::Graphics g(&canvas);
            CRect view(0, 0, 320, 240);
            CRect update = view;
            page.RenderGdiPlus(g, view, update, 1.0f, true);
        }
        if (!page.Serialize(true, project)) {
            return 3;
        }
    }
    {
        SceneGraph opened;
        opened.Init(PhotoTemplateProcessor::GetInstance(), nullptr);
        if (!opened.Serialize(false, project) || opened.GetSceneObjectCount() != 2) {
            return 4;
        }
        if (!opened.FastSaveToJPG(nullptr, FromNativePath(root / "album.jpg"), CRect())) {
            return 5;
        }
        const std::unique_ptr<Gdiplus::Bitmap> thumb(opened.GenerateSceneThumbImage(64, 48));
        if (!thumb) {
            return 6;
        }
    }

    // Shut-down: the singletons, then the preferences.
    AutoCollage::StaticDestroy();
    TemplateManager::StaticDestroy();
    PhotoTemplateProcessor::StaticDestroy();
    ClipartManager::StaticDestroy();
    BackPatternManager::StaticDestroy();
    AlphaMaskManager::StaticDestroy();
    BoarderManager::StaticDestroy();
    ResourceChunk::StaticDestroy();
    SlideShowManager::StaticDestroy();
    WallPaperManager::StaticDestroy();
    ProgressManager::StaticDestroy();
    EditProfile::StaticDestroy();
    Preferences::Destroy();
    SetHost(nullptr);
    if (!fs::exists(app / "data" / "colorframe.dat") || !fs::exists(root / "profile.ini")) {
        return 7;
    }
    return 0;
}
