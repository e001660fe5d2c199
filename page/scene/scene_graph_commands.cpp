#include <tessarine/foundation/paths.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/wallpaper.h>
#include <tessarine/page/imaging/color_border.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/system/numeric.h>

#include <algorithm>

using tessarine::SaturatingSubtract;
using tessarine::Truncate;

namespace {

constexpr float kNewPhotoFactor = 0.4f;
constexpr float kNewClipartFactor = 0.2f;
constexpr float kNewShapeFactor = 0.4f;
/// The top-left corner of every new object, in page pixels.
constexpr CPoint kNewObjectCorner{40, 40};

constexpr int kMaxGridCells = 30;
/// The placeholder path of the grid's photos: they start empty.
constexpr wchar_t kEmptyPhoto[] = L"";
/// Index of the photos' entry in the preferences' pairs of defaults.
constexpr int kPhotoDefaults = 0;

int Scaled(int length, float factor) {
    return Truncate(length * static_cast<double>(factor));
}

CRect AtNewObjectCorner(const CSize& size) {
    return {kNewObjectCorner, size};
}

// Grid arithmetic that stops at the ends of `int` rather than overflowing on wild margins.
int CellLength(int pageLength, int margin, int count) {
    return Truncate((static_cast<double>(pageLength) - 2.0 * margin) / count);
}

int CellStart(int index, int cellLength, int gap, int margin) {
    const int halfGap = gap / 2;  // whole pixels, like the cells
    return Truncate(halfGap + static_cast<double>(index) * cellLength + margin);
}

template <typename Action>
void ForEachPhoto(SceneGraph& page, Action action) {
    for (int index = 0; index < page.GetSceneObjectCount(); ++index) {
        if (SPhotoObject* photo = page.GetSceneObject(index)->CheckPhotoType()) {
            action(*photo);
        }
    }
}

}  // namespace

CSize SceneGraph::CalcNewPhotoObjectSize() const {
    return {Scaled(GetSceneGraphWidth(), kNewPhotoFactor),
            Scaled(GetSceneGraphHeight(), kNewPhotoFactor)};
}

CSize SceneGraph::CalcNewClipartObjectSize() const {
    return {Scaled(GetSceneGraphWidth(), kNewClipartFactor),
            Scaled(GetSceneGraphHeight(), kNewClipartFactor)};
}

CSize SceneGraph::CalcNewShapeObjectSize() const {
    const int side = Scaled(std::min(GetSceneGraphWidth(), GetSceneGraphHeight()), kNewShapeFactor);
    return {side, side};
}

CRect SceneGraph::CalcNewPhotoObjectRect() {
    return AtNewObjectCorner(CalcNewPhotoObjectSize());
}

CRect SceneGraph::CalcNewClipartObjectRect() {
    return AtNewObjectCorner(CalcNewClipartObjectSize());
}

CRect SceneGraph::CalcNewShapeObjectRect() {
    return AtNewObjectCorner(CalcNewShapeObjectSize());
}

void SceneGraph::ResizBackGround() {
    m_bMatchDesktop = Preferences::m_bMatchDesktopSize;
    if (m_bMatchDesktop) {
        const WallPaperManager* desktop = WallPaperManager::GetInstance();
        m_BackSize = {desktop->GetDesktopWidth(), desktop->GetDesktopHeight()};
    } else {
        m_BackSize = {Truncate(Preferences::m_dwBKWidth), Truncate(Preferences::m_dwBKHeight)};
    }
}

bool SceneGraph::ChangeBackImage(const wchar_t* path) {
    if (!path) {
        return false;
    }
    CString extension = FindExtension(path);
    if (FindType(extension.MakeLower()) == IMAGE_FILE_UNKNOWN) {
        return false;
    }
    m_Background.SetBitmap(path);
    m_Background.SetType(FILL_IMAGE);
    m_Background.SetImageType(FILL_IMAGE_TILE);
    return true;
}

void SceneGraph::AutoCropAllPhotos() {
    ForEachPhoto(*this, [](SPhotoObject& photo) {
        const std::lock_guard lock(photo.m_ResourceLock);
        photo.m_bPendingAutoCrop = true;
    });
}

void SceneGraph::EnableAllObjectDefaultFrame(bool on) {
    SColorBorderProp border;
    border.m_crBorderColor = Preferences::m_DefaultColorBorderColor;
    border.m_iBorderWidth = Preferences::m_DefaultColorBorderWidth;
    border.m_iBorderUnit = Preferences::m_DefaultColorBorderUnit;
    ForEachPhoto(*this, [on, &border](SPhotoObject& photo) {
        if (!on) {
            photo.ClearBorder();
        } else if (Preferences::m_iDefaultBorderType != 0) {
            photo.ApplyBorder(Preferences::m_strDefaultBoarderName, false);
        } else {
            photo.ApplyColorBorder(border, false);
        }
    });
}

void SceneGraph::EnableAllObjectDefaultShadow(bool on) {
    for (SSceneObject* object : m_PhotoList) {
        object->EnableShadow(on);
        object->ApplyShadowData(Preferences::m_iDefaultShadowOffsetX[kPhotoDefaults],
                                Preferences::m_iDefaultShadowOffsetY[kPhotoDefaults],
                                Preferences::m_iDefaultShadowAlpha[kPhotoDefaults],
                                Preferences::m_iDefaultShadowSmooth[kPhotoDefaults],
                                Preferences::m_DefaultShadowColor[kPhotoDefaults]);
    }
}

void SceneGraph::ClearAllPhotoObjectContent() {
    ForEachPhoto(*this, [](SPhotoObject& photo) { photo.ClearImage(); });
}

void SceneGraph::AutoGridCollage(int columns, int rows, int gapX, int gapY, int marginX,
                                 int marginY) {
    if (columns < 1 || columns > kMaxGridCells || rows < 1 || rows > kMaxGridCells) {
        return;
    }
    ClearAllPhotos();
    const int cellWidth = CellLength(GetSceneGraphWidth(), marginX, columns);
    const int cellHeight = CellLength(GetSceneGraphHeight(), marginY, rows);
    const CSize size(SaturatingSubtract(cellWidth, gapX), SaturatingSubtract(cellHeight, gapY));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            CRect cell(CPoint(CellStart(column, cellWidth, gapX, marginX),
                              CellStart(row, cellHeight, gapY, marginY)),
                       size);
            CreateSceneObject(kEmptyPhoto, cell, SCENE_OBJECT_PHOTO);
        }
    }
}
