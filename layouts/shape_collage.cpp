/*
 * Builds a collage whose photos fill the dark part of a mask image. The entry points share
 * ComputeShapeCells for the geometry and GenRandomIndexArray for the order in which cells are
 * used. One only hands back the cells, one creates empty photo objects with random tilt, and the
 * AutoCollage method turns the cells into nodes and then has the images linked. The cells are
 * computed before the page is resized or filled, so a mask that yields none leaves its contents
 * alone.
 */
#include <tessarine/foundation/progress.h>
#include <tessarine/foundation/random.h>
#include <tessarine/layouts/auto_collage.h>
#include <tessarine/layouts/shape_collage.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/system/numeric.h>

#include "layouts/node_list.h"
#include "layouts/photo_cache.h"
#include "layouts/shape_collage_cells.h"

#include <numeric>
#include <utility>

namespace layouts = tessarine::layouts;

namespace {

// The unit is set to pixels along with the size because the cells are in pixels too.
void SizePage(SceneGraph& page, const layouts::ShapeCells& cells) {
    SCollagePageSize* size = page.GetPageObject();
    size->m_iUnit = UNIT_PIXEL;
    size->SetSize(static_cast<float>(cells.width), static_cast<float>(cells.height));
}

void ReportShapeProgress(int value, const wchar_t* message) {
    ProgressManager* progress = ProgressManager::GetInstance();
    progress->SetProcProgress(PROGRESS_SHAPE_COLLAGE, value);
    progress->SetProcessMsg(message);
    if (UpdateProgressCtrlFunc) {
        UpdateProgressCtrlFunc();
    }
}

}  // namespace

// Swapping places keeps the array a permutation, so each cell is used exactly once. With n = 3, a
// draw of a = 0 and b = 2 turns 0 1 2 into 2 1 0; a draw of equal places changes nothing. An n of
// zero or less leaves the array empty.
void GenRandomIndexArray(std::vector<int>& indices, int n) {
    indices.clear();
    if (n <= 0) {
        return;
    }
    indices.resize(static_cast<size_t>(n));
    std::iota(indices.begin(), indices.end(), 0);
    for (int k = 0; k < n; ++k) {
        // Two statements fix the order of the draws; as arguments of one call their order would be
        // up to the compiler.
        const int a = gRandGen.randI(0, n - 1);
        const int b = gRandGen.randI(0, n - 1);
        std::swap(indices[static_cast<size_t>(a)], indices[static_cast<size_t>(b)]);
    }
}

// Returns the number of cells. On 0 for an empty path or a failed computation, `cells`, `width`
// and `height` keep their old values.
int GenerateShapeCollageBounding(CString maskPath, SShapeCollageData& data,
                                 std::vector<CRect>& cells, int& width, int& height) {
    if (maskPath.IsEmpty()) {
        return 0;
    }
    std::optional<layouts::ShapeCells> found = layouts::ComputeShapeCells(maskPath, data);
    if (!found) {
        return 0;
    }
    width = found->width;
    height = found->height;
    cells = std::move(found->cells);
    return static_cast<int>(cells.size());
}

int GenerateShapeCollage(SceneGraph* page, CString maskPath, SShapeCollageData& data) {
    if (!page || maskPath.IsEmpty()) {
        return 0;
    }
    const std::optional<layouts::ShapeCells> found = layouts::ComputeShapeCells(maskPath, data);
    if (!found) {
        return 0;
    }
    // Loaders are waited for before ClearAllPhotos takes away the photos they work on.
    const layouts::EagerLoading eager(*page);
    SizePage(*page, *found);
    page->ClearAllPhotos();
    ReportShapeProgress(0, L"");
    const int n = static_cast<int>(found->cells.size());
    std::vector<int> indices;
    GenRandomIndexArray(indices, n);
    // The largest tilt to either side: 60 percent gives 54, so angles are drawn from -54 to 54.
    const int tilt = tessarine::Truncate(data.m_iRotatePercent / 100.0 * 90.0);
    for (int i = 0; i < n; ++i) {
        ReportShapeProgress(tessarine::Truncate(static_cast<double>(i) / n * 100.0),
                            L"Generating collage..");
        CRect rect = found->cells[static_cast<size_t>(indices[static_cast<size_t>(i)])];
        SSceneObject* object = page->CreateSceneObject(L"", rect, SCENE_OBJECT_PHOTO);
        object->SetAngle(gRandGen.randI(-tilt, tilt));
    }
    return n;
}

// Returns the number of cells, or 0 when there is no page, path or result. m_pSceneGraph is
// already set and the progress cleared when the computation fails.
int AutoCollage::GenerateShapeCollage(SceneGraph* page, CString maskPath, SShapeCollageData& data) {
    if (!page || maskPath.IsEmpty()) {
        return 0;
    }
    m_pSceneGraph = page;
    ClearProgressValue();
    const auto reached = [this](layouts::ShapeStep step) {
        switch (step) {
            case layouts::ShapeStep::kMaskLoaded:
                SetProgressValue(10);
                break;
            // Only the size is known at this step; SizePage applies it after the computation has
            // ended.
            case layouts::ShapeStep::kPageSized:
                SetProgressValue(20);
                SetProgressValue(30);
                break;
            case layouts::ShapeStep::kCellsFound:
                SetProgressValue(60);
                break;
        }
    };
    const std::optional<layouts::ShapeCells> found =
        layouts::ComputeShapeCells(maskPath, data, reached);
    if (!found) {
        return 0;
    }
    const layouts::EagerLoading eager(*page);
    SizePage(*page, *found);
    const int n = static_cast<int>(found->cells.size());
    std::vector<int> indices;
    GenRandomIndexArray(indices, n);
    // Owns the nodes until the method returns, so they outlive CreateObjectByNodeList and are
    // freed after it.
    layouts::NodeList nodes;
    for (const int index : indices) {
        nodes.Append(new ObjectNode(found->cells[static_cast<size_t>(index)]));
    }
    CreateObjectByNodeList(nodes.Nodes());
    SetProgressValue(80);
    Regenerate_LinkedImage(page);
    SetProgressValue(100);
    return n;
}
