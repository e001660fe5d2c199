/*
 * Turns a mask image and the collage settings into cell rectangles and a page size. A first pass
 * counts the dark pixels, from which follows the scale that makes the dark area hold about the
 * wanted number of photos. The finder then walks the mask and places the cells at that scale.
 */
#include "layouts/shape_collage_cells.h"

#include <tessarine/foundation/charset.h>
#include <tessarine/layouts/shape_collage.h>
#include <tessarine/platform/kit/image.h>
#include <tessarine/platform/kit/tone_filters.h>
#include <tessarine/platform/system/numeric.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr unsigned char kDarkThreshold = 170;

// The 32-bit conversion belongs to loading, since the pixel processors accept no other depth.
bool LoadMask(const CString& path, FCObjImage& image) {
    std::string ansi(static_cast<std::size_t>(winGetSizeANSI(path)), '\0');
    winToANSI(ansi.data(), path, static_cast<int>(ansi.size()));
    return image.Load(ansi.c_str()) && image.ConvertTo32Bit();
}

}  // namespace

void SShapeCollageData::ResetData() {
    m_iSpacingPercent = 90;
    m_iRotatePercent = 60;
    m_iCellSize = 128;
    m_iPhotoCount = 80;
}

std::optional<tessarine::layouts::ShapeCells> tessarine::layouts::ComputeShapeCells(
    const CString& maskPath, const SShapeCollageData& data,
    const std::function<void(ShapeStep)>& reached) {
    const auto report = [&reached](ShapeStep step) {
        if (reached) {
            reached(step);
        }
    };
    FCObjImage mask;
    if (!LoadMask(maskPath, mask)) {
        return std::nullopt;
    }
    report(ShapeStep::kMaskLoaded);
    FCPixelCalcArea area(kDarkThreshold);
    mask.SinglePixelProcessProc(area);
    // Distance between cells on the page. A cell of 128 at 90 percent gives 115, and 80 photos
    // then need 80 * 115 * 115 = 1,058,000 page pixels.
    const int pitch = Truncate(data.m_iSpacingPercent / 100.0 * data.m_iCellSize);
    // Widened before multiplying: 3000 photos at a pitch of 1000 already exceed 32 bits.
    const std::int64_t total = static_cast<std::int64_t>(data.m_iPhotoCount) * pitch * pitch;
    if (area.m_iPixelCount <= 0 || total <= 0) {
        return std::nullopt;
    }
    const auto share =
        static_cast<float>(static_cast<float>(total) / static_cast<float>(area.m_iPixelCount));
    // The share is a ratio of areas, so its root scales lengths. With 264,500 dark pixels the
    // share is 4 and the scale 2, and a 1000 x 800 mask gives a 2000 x 1600 page.
    const float scale = std::sqrt(share);
    ShapeCells result;
    result.width = Truncate(static_cast<double>(static_cast<float>(mask.Width()) * scale));
    result.height = Truncate(static_cast<double>(static_cast<float>(mask.Height()) * scale));
    report(ShapeStep::kPageSized);
    FCPixelGrayscale grey;
    mask.SinglePixelProcessProc(grey);
    FCPixelShapeCollage finder(data.m_iCellSize, data.m_iSpacingPercent, scale);
    mask.SinglePixelProcessProc(finder);
    result.cells = std::move(finder.m_Cells);
    report(ShapeStep::kCellsFound);
    return result;
}
