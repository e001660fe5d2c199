#include <tessarine/page/imaging/processors/texture_effects.h>
#include <tessarine/platform/system/numeric.h>

#include <algorithm>

namespace {

// Beyond a full swing of the levels every depth looks the same.
constexpr int kMaxDepth = 255;

}  // namespace

FCPixel3DGrid::FCPixel3DGrid(int spacing, int depth)
    : m_spacing(std::max(1, spacing)), m_depth(depth) {}

void FCPixel3DGrid::ProcessPixel(FCObjImage&, int x, int y, BYTE* pixel) {
    const int s = m_spacing;
    const int d = std::clamp(m_depth, -kMaxDepth, kMaxDepth);
    const bool insideColumns = x % s != 0 && (x + 1) % s != 0;
    const bool insideRows = y % s != 0 && (y + 1) % s != 0;
    int delta = 0;
    // NOLINTNEXTLINE(bugprone-branch-clone): the first edge that a pixel lies on gives its shade
    if ((y - 1) % s == 0 && insideColumns) {
        delta = -d;
    } else if (((y + 2) % s == 0 && insideColumns) || ((x - 1) % s == 0 && insideRows)) {
        delta = d;
    } else if ((x + 2) % s == 0 && insideRows) {
        delta = -d;
    }
    for (int channel = 0; channel < 3; ++channel) {
        pixel[channel] = tessarine::ClampToByte(pixel[channel] + delta);
    }
}
