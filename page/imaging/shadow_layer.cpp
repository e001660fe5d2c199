/*
 * Replaces a 32-bit image with its blurred shadow alone, in one colour. ProcessImage copies the
 * source, makes a canvas that holds both the picture's own area and the shifted, blurred shadow,
 * fills in the colour with the source's alpha, and blurs. Finally it moves the image's position so
 * that the shadow keeps its offset from where the picture was.
 */
#include <tessarine/page/imaging/shadow_layer.h>
#include <tessarine/platform/kit/neighbourhood_filters.h>

#include <algorithm>
#include <climits>

namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kAlphaByte = 3;
constexpr int kShadowBits = 32;

}  // namespace

FCPixelAddShadow2::FCPixelAddShadow2(int blurSize, RGBQUAD color, int opacity, int offsetX,
                                     int offsetY) {
    m_params.blurSize = std::max(kMinBlur, blurSize);
    m_params.color = color;
    m_params.opacity = std::clamp(opacity, kMinOpacity, kMaxOpacity);
    m_params.offsetX = offsetX;
    m_params.offsetY = offsetY;
}

bool FCPixelAddShadow2::AcceptsImage(const FCObjImage& image) {
    return image.IsValidImage() && image.ColorBits() == kShadowBits;
}

void FCPixelAddShadow2::BeforeProcess(FCObjImage& /*image*/) {}

void FCPixelAddShadow2::AfterProcess(FCObjImage& /*image*/) {}

void FCPixelAddShadow2::ProcessImage(FCObjImage& image, FCObjProgress* progress) {
    // Create below replaces the pixels of the image, while their alpha and position are still
    // needed afterwards.
    const FCObjImage source(image);
    const int width = source.Width();
    const int height = source.Height();
    // Sums of offset, size and blur could overflow an int, so they are worked out in 64 bits.
    const long long blur = m_params.blurSize;
    const long long shadowLeft = m_params.offsetX;
    const long long shadowTop = m_params.offsetY;
    // Coordinates are relative to the picture's corner. Width 100, offset -10 and blur 5 give a
    // left edge of -15 and a width of 100 + 15 = 115; the shadow then starts at column 5.
    const long long canvasLeft = std::min(0LL, shadowLeft - blur);
    const long long canvasTop = std::min(0LL, shadowTop - blur);
    const long long canvasWidth =
        std::max<long long>(width, shadowLeft + width + blur) - canvasLeft;
    const long long canvasHeight =
        std::max<long long>(height, shadowTop + height + blur) - canvasTop;
    // A canvas beyond the size of an image is refused by Create; these only keep the sums exact.
    if (canvasWidth > INT_MAX || canvasHeight > INT_MAX || canvasLeft < INT_MIN ||
        canvasTop < INT_MIN ||
        !image.Create(static_cast<int>(canvasWidth), static_cast<int>(canvasHeight), kShadowBits)) {
        return;
    }
    const CSize canvasCorner(static_cast<int>(canvasLeft), static_cast<int>(canvasTop));
    const auto left = static_cast<int>(shadowLeft - canvasLeft);
    const auto top = static_cast<int>(shadowTop - canvasTop);
    for (int y = 0; y < height; ++y) {
        const BYTE* from = source.GetBits(0, y);
        BYTE* to = image.GetBits(left, y + top);
        for (int x = 0; x < width; ++x, from += kBytesPerPixel, to += kBytesPerPixel) {
            to[0] = m_params.color.rgbBlue;
            to[1] = m_params.color.rgbGreen;
            to[2] = m_params.color.rgbRed;
            // Opacity is a percentage: alpha 200 at 50 becomes 100.
            to[kAlphaByte] = static_cast<BYTE>(from[kAlphaByte] * m_params.opacity / 100);
        }
    }
    // Blurring comes after the fill, so that it can spread into the margin of blurSize around the
    // shadow.
    FCPixelBlur_Box blurring(m_params.blurSize, false);
    image.SinglePixelProcessProc(blurring, progress);
    image.SetPosition(source.GetPosition() + canvasCorner);
}
