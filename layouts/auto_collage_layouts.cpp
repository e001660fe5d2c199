/*
 * Works out the cells of a collage as rectangles and turns them into page objects. The irregular
 * layout keeps splitting the best-scoring rectangle until there are enough, then drops some at
 * random as blanks; the grid layout cuts equal cells and skips random ones. Both store the page in
 * m_pSceneGraph first, because the scoring and object steps read it from there, and both end in
 * FillCells. Splits and blanks draw from the shared gRandGen, so changing the order of the draws
 * changes the layout that a given generator state produces.
 */
#include <tessarine/foundation/random.h>
#include <tessarine/layouts/auto_collage.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/system/numeric.h>

#include "layouts/node_list.h"
#include "layouts/photo_cache.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace layouts = tessarine::layouts;

namespace {

// These are the single-precision values of 0.2, 0.1 and 0.3 written as doubles. The tiny excess
// matters where a result is truncated or compared, so rounding them can move a cell by a pixel.
constexpr double kIrregularMarginShare = 0.20000000298023224;
constexpr double kGridMarginShare = 0.10000000149011612;
constexpr double kSplittableWidthShare = 0.30000001192092896;

/// trunc((W + H) x (percent / 100 x share) / 2): the margins and spacings of the layouts.
int PageShare(const SceneGraph& page, int percent, double share) {
    const double length =
        static_cast<double>(page.GetSceneGraphWidth()) + page.GetSceneGraphHeight();
    // A 1200 by 800 page at 15 per cent gives 2000 x 0.15 x 0.2 / 2, a margin of 30 pixels in the
    // irregular layout and 15 in the grid.
    return tessarine::Truncate(length * (percent / 100.0 * share) / 2.0);
}

/// `count` more by the blank share, in single precision: 20 and 50 per cent give 30.
float WithBlankShare(int count, int blankPercent) {
    const auto share = static_cast<float>(blankPercent / 100.0);
    return static_cast<float>(count) + static_cast<float>(count) * share;
}

std::int64_t Area(const CRect& rect) {
    // The cast on the first factor makes the whole product 64-bit, so large rectangles do not
    // overflow int.
    return static_cast<std::int64_t>(rect.Width()) * rect.Height();
}

/// The first node of the largest `measure` strictly above 0; 0 for none.
template <typename Measure>
int FirstLargest(const std::vector<ObjectNode*>& nodes, Measure measure) {
    // A result of 0 can mean the first node or no match at all, so a caller must know that the
    // list is not empty before it uses the index.
    int found = 0;
    std::int64_t best = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const std::int64_t value = measure(nodes[i]->m_rcRect);
        if (value > best) {
            best = value;
            found = static_cast<int>(i);
        }
    }
    return found;
}

/// The last steps that every layout shares: its cells become the page's objects, which are
/// restacked and given their photos.
void FillCells(AutoCollage& collage, SceneGraph& page, layouts::NodeList& nodes) {
    // CreateObjectByNodeList puts the placeholder back into each cell, so the photos have to be
    // dealt after it. The restacking comes between the two, so the deal goes by the final order of
    // the objects.
    collage.SetProgressValue(40);
    collage.CreateObjectByNodeList(nodes.Nodes());
    collage.SetProgressValue(80);
    collage.RandSwap(&page);
    collage.Regenerate_LinkedImage(&page);
    collage.SetProgressValue(100);
}
}  // namespace

void AutoCollage::Generate(SceneGraph* page) {
    if (m_bGridLayout) {
        GenerateGrid(page);
    } else {
        GenerateIrregular(page);
    }
}

void AutoCollage::GenerateIrregular(SceneGraph* page) {
    if (!page) {
        return;
    }
    m_pSceneGraph = page;
    const int width = page->GetSceneGraphWidth();
    const int height = page->GetSceneGraphHeight();
    const int count = m_iPhotoCount;
    // Every cell needs at least a pixel of the page to be measured against.
    if (count < 1 || width < 1 || height < 1 || static_cast<std::int64_t>(width) * height < count) {
        return;
    }
    const layouts::EagerLoading eager(*page);
    int target = count;
    ClearProgressValue();
    if (m_bRandomBlank) {
        // The fraction is cut off: 1 photo at 50 per cent gives 1.5, hence 1 cell and no blank.
        target = tessarine::Truncate(WithBlankShare(count, m_iBlankPercent));
    }
    CRect root(0, 0, width, height);
    const int margin = PageShare(*page, m_iMarginPercent, kIrregularMarginShare);
    root.DeflateRect(margin, margin, margin, margin);

    layouts::NodeList nodes;
    nodes.Append(new ObjectNode(root));
    // Each split replaces one node by two, so target - 1 splits of the root give target cells.
    // With 20 photos and 50 per cent blanks, 29 splits make 30 cells and the loop below removes
    // 10, leaving 20.
    for (int i = 0; i < target - 1; ++i) {
        const int j = FindSplittableNode(nodes.Nodes());
        ObjectNode* node = nodes.Nodes()[static_cast<size_t>(j)];
        SplitNode(node);
        // Both children are taken from the node before Remove drops it, and appending at the end
        // leaves index j valid.
        nodes.Append(node->m_pFirstChild);
        nodes.Append(node->m_pSecondChild);
        nodes.Remove(j);
    }
    // The upper bound is read again on each pass because the list shrinks, and the test for empty
    // keeps the range from becoming 0 to -1.
    for (int i = 0; i < target - count && !nodes.Nodes().empty(); ++i) {
        nodes.Remove(gRandGen.randI(0, static_cast<int>(nodes.Nodes().size()) - 1));
    }
    FillCells(*this, *page, nodes);
}

void AutoCollage::GenerateGrid(SceneGraph* page) {
    if (!page) {
        return;
    }
    m_pSceneGraph = page;
    const int rows = m_iGridRows;
    const int columns = m_iGridColumns;
    if (m_iPhotoCount < 1 || rows < 1 || columns < 1) {
        return;
    }
    const layouts::EagerLoading eager(*page);
    // Integer division leaves the remainder unused at the right and bottom: 1000 pixels in 3
    // columns give cells of 333 and one spare pixel.
    const int cellWidth = page->GetSceneGraphWidth() / columns;
    const int cellHeight = page->GetSceneGraphHeight() / rows;
    const int margin = PageShare(*page, m_iMarginPercent, kGridMarginShare);
    const std::int64_t cells = static_cast<std::int64_t>(rows) * columns;
    // With blanks off, -1 keeps the marking loop from running.
    std::int64_t holes = -1;
    if (m_bRandomBlank) {
        const auto share = static_cast<float>(m_iBlankPercent / 100.0);
        holes = static_cast<std::int64_t>(static_cast<float>(cells) * share);
    }
    std::vector<bool> marked(static_cast<size_t>(cells), false);
    // Draws may hit the same cell twice, so the count is an upper limit: 9 cells at 50 per cent
    // make 4 draws and between 1 and 4 holes.
    for (std::int64_t i = 0; i < holes; ++i) {
        const int row = gRandGen.randI(0, rows - 1);
        const int column = gRandGen.randI(0, columns - 1);
        // Cells are numbered row by row, so row 1, column 2 of a three-column grid is entry 5. The
        // loop that builds the nodes must use the same formula.
        marked[static_cast<size_t>(static_cast<std::int64_t>(row) * columns + column)] = true;
    }
    layouts::NodeList nodes;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (marked[static_cast<size_t>(static_cast<std::int64_t>(row) * columns + column)]) {
                continue;
            }
            CRect cell(column * cellWidth, row * cellHeight, (column + 1) * cellWidth,
                       (row + 1) * cellHeight);
            // The margin comes off each side of each cell here, while the irregular layout takes
            // it once from the page. CreateObjectByNodeList later takes the spacing off as well.
            cell.DeflateRect(margin, margin, margin, margin);
            nodes.Append(new ObjectNode(cell));
        }
    }
    FillCells(*this, *page, nodes);
}

int AutoCollage::FindSplittableNode(std::vector<ObjectNode*>& nodes) {
    const std::int64_t pageArea =
        m_pSceneGraph ? static_cast<std::int64_t>(m_pSceneGraph->GetSceneGraphWidth()) *
                            m_pSceneGraph->GetSceneGraphHeight()
                      : 0;
    // A page smaller than the photo count, or a count below 1, measures against one pixel.
    const std::int64_t average =
        m_iPhotoCount > 0 ? std::max<std::int64_t>(pageArea / m_iPhotoCount, 1) : 1;
    int found = 0;
    float best = 0.0f;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const CRect& rect = nodes[i]->m_rcRect;
        const int longSide = std::max(rect.Width(), rect.Height());
        const int shortSide = std::min(rect.Width(), rect.Height());
        const auto aspect = static_cast<float>(static_cast<double>(longSide) / shortSide);
        // The area counts in whole tenths of an average cell, and the aspect ratio is added to it.
        // With an average of 10000 pixels, a 200 by 100 node scores 20 + 2 = 22 and a 150 by 150
        // node scores 22 + 1 = 23, so the larger square is split first.
        const std::int64_t share = Area(rect) * 10 / average;
        const float score = static_cast<float>(share) + aspect;
        // The strict comparison lets the earlier node win a tie.
        if (score > best) {
            best = score;
            found = static_cast<int>(i);
        }
    }
    return found;
}

// Cuts across the longer side at 40, 50 or 60 per cent; a square is cut into top and bottom. The
// second child starts where the first ends, so no pixel is lost or shared: a width of 500 at 40
// per cent gives 200 and 300.
bool AutoCollage::SplitNode(ObjectNode* node) {
    const CRect rect = node->m_rcRect;
    const bool vertical = rect.Width() > rect.Height();
    const double ratio = gRandGen.randI(4, 6) / 10.0;
    // A node may be split again, so its old children are freed first. The pointers are cleared
    // before the allocations, so that a failing one leaves nothing dangling.
    delete node->m_pFirstChild;
    delete node->m_pSecondChild;
    node->m_pFirstChild = nullptr;
    node->m_pSecondChild = nullptr;
    if (vertical) {
        const int cut = tessarine::Truncate(rect.Width() * ratio);
        node->m_pFirstChild =
            new ObjectNode(CRect(rect.left, rect.top, rect.left + cut, rect.bottom));
        node->m_pSecondChild =
            new ObjectNode(CRect(rect.left + cut, rect.top, rect.right, rect.bottom));
    } else {
        const int cut = tessarine::Truncate(rect.Height() * ratio);
        node->m_pFirstChild =
            new ObjectNode(CRect(rect.left, rect.top, rect.right, rect.top + cut));
        node->m_pSecondChild =
            new ObjectNode(CRect(rect.left, rect.top + cut, rect.right, rect.bottom));
    }
    return true;
}

int AutoCollage::FindLargestNode(std::vector<ObjectNode*>& nodes) {
    return FirstLargest(nodes, [](const CRect& rect) { return Area(rect); });
}

// Measures the difference of the sides, not their ratio: 300 by 100 counts 200 and beats 60 by 10,
// which counts 50. A square counts 0 and cannot win on its measure.
int AutoCollage::FindNarrowestNode(std::vector<ObjectNode*>& nodes) {
    return FirstLargest(nodes, [](const CRect& rect) {
        return std::abs(static_cast<std::int64_t>(rect.Width()) - rect.Height());
    });
}

void AutoCollage::CreateObjectByNode(ObjectNode* node) {
    if (!node || !m_pSceneGraph) {
        return;
    }
    // Only leaves become objects. A split node is covered by its children, visited first child
    // before second, and a missing child returns at the top.
    if (!node->m_pFirstChild && !node->m_pSecondChild) {
        CRect rect = node->m_rcRect;
        m_pSceneGraph->CreateSceneObject(L"", rect, SCENE_OBJECT_PHOTO);
        return;
    }
    CreateObjectByNode(node->m_pFirstChild);
    CreateObjectByNode(node->m_pSecondChild);
}

void AutoCollage::SplitObject(ObjectNode* node, int depth) {
    if (!node || !m_pSceneGraph || m_pSceneGraph->GetSceneGraphWidth() <= 0) {
        return;
    }
    const double share =
        static_cast<double>(node->m_rcRect.Width()) / m_pSceneGraph->GetSceneGraphWidth();
    // On a page 1000 pixels wide a 300 pixel node stays whole and a 301 pixel node is split. A cut
    // across the height keeps the width, so the halves are split further until they are wider than
    // tall and a cut can narrow them.
    if (share < kSplittableWidthShare) {
        return;
    }
    SplitNode(node);
    SplitObject(node->m_pFirstChild, depth);
    SplitObject(node->m_pSecondChild, depth);
}
