#pragma once

#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/graphics/pen.h>

#include "platform/graphics/device_clip.h"
#include "platform/graphics/surface.h"
#include "platform/graphics/vector_layer.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Gdiplus {

struct Graphics::Impl {
    struct State {
        Matrix world;
        Unit unit = UnitPixel;
        REAL pageScale = 1;
        Region clip;  ///< in device pixels
        InterpolationMode interpolation = InterpolationModeDefault;
        SmoothingMode smoothing = SmoothingModeDefault;
        PixelOffsetMode pixelOffset = PixelOffsetModeDefault;
        TextRenderingHint textHint = TextRenderingHintSystemDefault;
    };

    Impl(std::unique_ptr<tessarine::Surface> own, tessarine::Surface* borrowed);
    ~Impl();

    /// `Ok` when the graphics may draw now.
    Status Ready() const;
    Status Fail(Status failure) const {
        status = failure;
        return failure;
    }

    /// World and page transform, from world coordinates to device pixels.
    Matrix ToDevice() const;
    const tessarine::DeviceClip& Clip(CSize target) const;
    void SetDeviceClip(const Region& region, CombineMode mode);
    tessarine::VectorStyle Style() const;

    Status Fill(const Brush* brush, const GraphicsPath& path);
    /// As `Fill`; a solid colour over whole pixels goes straight to them.
    Status FillRectangle(const Brush* brush, const RectF& rect);
    Status Stroke(const Pen* pen, const GraphicsPath& path);
    /// Draws `part` of `image`, in pixels, into `dest` in world coordinates.
    Status DrawPicture(const Image* image, const RectF& dest, const RectF& part,
                       const ImageAttributes* attributes);
    Status DrawPicture(const Image* image, const Matrix& partToWorld, const RectF& part,
                       const ImageAttributes* attributes);

    std::unique_ptr<tessarine::Surface> ownSurface;
    tessarine::Surface* surface = nullptr;
    State state;
    std::vector<std::pair<GraphicsState, State>> saved;
    GraphicsState lastSaved = 0;
    mutable std::optional<tessarine::DeviceClip> clipCache;
    mutable CSize clipCacheSize;
    mutable Status status = Ok;
    HDC hdc = nullptr;
};

}  // namespace Gdiplus
