#include <tessarine/foundation/error.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/background.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/host.h>
#include <tessarine/platform/system/numeric.h>
#include <tessarine/projectfile/xml_loader.h>

#include "projectfile/document.h"
#include "projectfile/page_element.h"
#include "projectfile/page_objects.h"
#include "projectfile/scene_element.h"

#include <tinyxml.h>

namespace tessarine::projectfile {

namespace {

constexpr int kNewestReadVersion = 3;
constexpr int kFirstVersion = 1;

int VersionOf(const TiXmlElement* info) {
    const char* version = info ? info->Attribute("Version") : nullptr;
    return version ? ParseInt(version) : kFirstVersion;
}

void NoteBackup(const TiXmlElement* info) {
    if (!info) {
        return;
    }
    const char* backup = info->Attribute("IsBackupRes");
    g_BackupProjectRes = !backup || ParseInt(backup) != 0;
}

void AskForUpgrade() {
    Host& host = GetHost();
    const int answer = host.ShowMessage(
        L"This file version is higher than the current version, please upgrade to the latest "
        L"version.",
        L"Upgrade", MB_YESNO | MB_ICONEXCLAMATION);
    if (answer == IDYES && !host.OpenLink(Preferences::m_strCheckUpdateLink)) {
        CString text;
        text.Format(L"Can't open URL: %s\n", Preferences::m_strCheckUpdateLink);
        AfxMessageBox(text, MB_OK);
    }
}

// The content version that reads a file of `version`.
int ContentToRead(int version, bool isTemplate) {
    if (isTemplate) {
        return kFirstVersion;
    }
    return version == 2 || version == 3 ? version : kFirstVersion;
}

// The fill's settings without its image, which is loaded only where it stays.
void CopyFillSettings(const FillPattern& from, FillPattern& to) {
    to.m_eFillType = from.m_eFillType;
    to.m_eImageType = from.m_eImageType;
    to.m_eColorFillType = from.m_eColorFillType;
    to.m_crSolidColor = from.m_crSolidColor;
    to.m_crSolidColor2 = from.m_crSolidColor2;
    to.m_fTextureBrushZoomFactor = from.m_fTextureBrushZoomFactor;
}

void CopyDescription(const Background& from, Background& to) {
    to.SetPredefinedPage(from);
    CopyFillSettings(from.m_Fill, to.m_Fill);
    to.m_Fill.m_dTextureTransparent = from.m_Fill.m_dTextureTransparent;
}

// The page takes what was read: its objects give way to the new ones, and the fill shows the
// stored image afresh, or rebuilds its brush for a new transparency.
void Commit(SceneGraph& read, const Background& description, const std::optional<CString>& image,
            SceneGraph& page) {
    page.ClearAllPhotos();
    MoveObjects(read, page);
    Background& target = DescriptionOf(page);
    target.SetPredefinedPage(description);
    CopyFillSettings(description.m_Fill, target.m_Fill);
    if (image) {
        target.m_Fill.m_dTextureTransparent = description.m_Fill.m_dTextureTransparent;
        ResetFillImage(target.m_Fill, *image);
    } else {
        target.m_Fill.SetTextureTransparent(description.m_Fill.m_dTextureTransparent);
    }
}

bool Load(SceneGraph& page, const wchar_t* path, bool isTemplate) {
    const CString full = FullPath(path);
    std::optional<ParsedDocument> parsed = ParseProjectFile(full);
    if (!parsed) {
        ThrowError(L"Load XML file %s failed", path);
    }
    NoteBackup(parsed->info);
    const int version = VersionOf(parsed->info);
    if (version > kNewestReadVersion) {
        AskForUpgrade();
        return false;
    }
    const FormatTraits& format = *FindFormat(ContentToRead(version, isTemplate));
    // Photos load at once, so that their stored geometry is applied to what they show; they
    // load for the size of the page that the file describes.
    SceneGraph read;
    read.SetRenderView(page.GetRenderView());
    Background& description = DescriptionOf(read);
    CopyDescription(DescriptionOf(page), description);
    std::optional<CString> image;
    if (parsed->scene) {
        const ReadContext context{format, full, isTemplate,
                                  ImagesInFolder(format, isTemplate, g_BackupProjectRes),
                                  parsed->bytesEscaped};
        image = ReadSceneElement(*parsed->scene, context, read, description);
    }
    Commit(read, description, image, page);
    return true;
}

}  // namespace

}  // namespace tessarine::projectfile

bool XMLLoader::LoadScene(SceneGraph* page, const wchar_t* path, bool isTemplate) {
    if (!page || !path || !*path) {
        return false;
    }
    try {
        return tessarine::projectfile::Load(*page, path, isTemplate);
    } catch (const wchar_t* message) {
        AfxMessageBox(message, MB_OK);
        return false;
    }
}
