#pragma once

#include <tessarine/platform/kit/pixel_process.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

/// A drop shadow's settings.
struct ShadowParams {
    static constexpr int kDefaultBlur = 5;
    static constexpr BYTE kDefaultGrey = 75;
    static constexpr int kDefaultOpacity = 75;
    static constexpr int kDefaultOffset = 5;

    int blurSize = kDefaultBlur;  ///< box blur length, and the layer's growth on each side
    RGBQUAD color{kDefaultGrey, kDefaultGrey, kDefaultGrey, 255};  ///< alpha is not used
    int opacity = kDefaultOpacity;                                 ///< per cent
    int offsetX = kDefaultOffset;                                  ///< pixels, negative to the left
    int offsetY = kDefaultOffset;                                  ///< pixels, negative upward
};

/// Replaces a 32-bit image by its shadow layer: a silhouette of its alpha in one colour, moved
/// by the offset, blurred, on a canvas that holds both the image's place and the blurred
/// silhouette. The image's position moves by as much as the canvas reaches beyond its top-left
/// corner. Other images are left as they are.
/// The processor holds only its settings and works in place on the caller's image. A canvas that
/// cannot be made (beyond the limits of a bitmap, or no memory) leaves the image as it was.
class TESSARINE_API FCPixelAddShadow2 : public FCPixelWholeImageBase {
public:
    static constexpr int kMinBlur = 2;
    static constexpr int kMinOpacity = 1;
    static constexpr int kMaxOpacity = 100;

    /// The blur is raised to at least 2 and the opacity clamped into 1..100.
    FCPixelAddShadow2(int blurSize, RGBQUAD color, int opacity, int offsetX, int offsetY);

    const ShadowParams& Params() const { return m_params; }

    bool AcceptsImage(const FCObjImage& image) override;
    void BeforeProcess(FCObjImage& image) override;
    void ProcessImage(FCObjImage& image, FCObjProgress* progress) override;
    void AfterProcess(FCObjImage& image) override;

private:
    ShadowParams m_params;
};
