/*
 * Sets up drawing over an image or a device context and keeps the settings that later drawing
 * reads: transform, page unit, clip and quality modes. Setters change `Impl::state` and draw
 * nothing. `ToDevice`, `Clip` and `Style` turn that state into the forms that drawing needs, and
 * `Ready` tells whether drawing may start. A device context handed out by `GetHDC` makes `Ready`
 * fail until `ReleaseHDC` takes it back.
 */
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>

#include "platform/graphics/gdi_internal.h"
#include "platform/graphics/graphics_impl.h"
#include "platform/graphics/image_access.h"
#include "platform/graphics/pixel_formats.h"

namespace Gdiplus {

namespace {

constexpr REAL kDotsPerInch = 96;

// Holds a reference, not a copy, so the image must outlive the graphics that draws on it.
class ImageSurface final : public tessarine::Surface {
public:
    explicit ImageSurface(Image& image) : m_image(image) {}

    bool KeepsAlpha() const override {
        return tessarine::pixel_formats::HasAlpha(m_image.GetPixelFormat());
    }

protected:
    tessarine::PixelBuffer& Working() override { return tessarine::ImageAccess::Pixels(m_image); }

private:
    Image& m_image;
};

REAL PixelsPerUnit(Unit unit) {
    switch (unit) {
        case UnitPoint:
            return kDotsPerInch / 72;
        case UnitInch:
            return kDotsPerInch;
        case UnitDocument:
            return kDotsPerInch / 300;
        case UnitMillimeter:
            return kDotsPerInch / 25.4f;
        default:
            return 1;
    }
}

std::unique_ptr<tessarine::Surface> SurfaceOfImage(Image* image) {
    // A null result makes the `Impl` constructor record `InvalidParameter`, so a bad image
    // surfaces as a status.
    if (!image || image->GetWidth() == 0) {
        return nullptr;
    }
    return std::make_unique<ImageSurface>(*image);
}

}  // namespace

// `surface` is taken from `ownSurface`, because `own` has been moved from by then. This relies on
// `ownSurface` being declared before `surface` in the struct. An owned surface wins over a
// borrowed one.
Graphics::Impl::Impl(std::unique_ptr<tessarine::Surface> own, tessarine::Surface* borrowed)
    : ownSurface(std::move(own)), surface(ownSurface ? ownSurface.get() : borrowed) {
    if (surface) {
        surface->Acquire();
    } else {
        status = InvalidParameter;
    }
}

Graphics::Impl::~Impl() {
    // This body runs before the members are destroyed, so an owned surface still exists when it is
    // released.
    if (surface) {
        surface->Release();
    }
}

Status Graphics::Impl::Ready() const {
    if (!surface) {
        return Fail(InvalidParameter);
    }
    if (hdc) {
        return Fail(ObjectBusy);
    }
    return Ok;
}

Matrix Graphics::Impl::ToDevice() const {
    Matrix toDevice = state.world;
    const REAL scale = PixelsPerUnit(state.unit) * state.pageScale;
    // Appending applies the page scale after the world transform. With a world shift of 10 and
    // `UnitInch`, x = 1 becomes (1 + 10) * 96 = 1056; prepending would give 1 * 96 + 10 = 106.
    toDevice.Scale(scale, scale, MatrixOrderAppend);
    return toDevice;
}

const tessarine::DeviceClip& Graphics::Impl::Clip(CSize target) const {
    // The cached clip fits one target size. The returned reference lasts until the clip changes or
    // another size is asked for.
    if (!clipCache || clipCacheSize != target) {
        clipCache.emplace(state.clip, target);
        clipCacheSize = target;
    }
    return *clipCache;
}

// `region` must already be in device pixels, as `state.clip` is. Exclude keeps the old clip minus
// `region`; complement keeps `region` minus the old clip.
void Graphics::Impl::SetDeviceClip(const Region& region, CombineMode mode) {
    switch (mode) {
        case CombineModeReplace:
            state.clip = region;
            break;
        case CombineModeIntersect:
            state.clip.Intersect(&region);
            break;
        case CombineModeUnion:
            state.clip.Union(&region);
            break;
        case CombineModeXor:
            state.clip.Xor(&region);
            break;
        case CombineModeExclude:
            state.clip.Exclude(&region);
            break;
        case CombineModeComplement:
            state.clip.Complement(&region);
            break;
    }
    // The cache was built from the old region, so without this drawing would go on using the
    // previous clip.
    clipCache.reset();
}

tessarine::VectorStyle Graphics::Impl::Style() const {
    tessarine::VectorStyle style;
    style.toDevice = ToDevice();
    style.onPixelCentres =
        state.pixelOffset != PixelOffsetModeHalf && state.pixelOffset != PixelOffsetModeHighQuality;
    style.antialias =
        state.smoothing == SmoothingModeAntiAlias || state.smoothing == SmoothingModeHighQuality;
    return style;
}

// An `Impl` is created even for a null image, so the other methods can use `m_impl` without a null
// check.
Graphics::Graphics(Image* image) : m_impl(std::make_unique<Impl>(SurfaceOfImage(image), nullptr)) {}

Graphics::Graphics(HDC hdc)
    : m_impl(std::make_unique<Impl>(nullptr, tessarine::gdi::SurfaceOf(hdc))) {}

Graphics::~Graphics() {
    // A context that the caller never gave back is deleted here, while `m_impl` and its surface
    // are still alive.
    if (m_impl->hdc) {
        ReleaseHDC(m_impl->hdc);
    }
}

// The caller owns the result. A bad image still yields an object, so check `GetLastStatus` rather
// than for null.
Graphics* Graphics::FromImage(Image* image) {
    return new Graphics(image);
}

Graphics* Graphics::FromHDC(HDC hdc) {
    return new Graphics(hdc);
}

Status Graphics::GetLastStatus() const {
    return m_impl->status;
}

Status Graphics::SetTransform(const Matrix* matrix) {
    if (!matrix) {
        return m_impl->Fail(InvalidParameter);
    }
    // The clip is kept in device pixels, so changing the world transform does not move it.
    m_impl->state.world = *matrix;
    return Ok;
}

Status Graphics::GetTransform(Matrix* matrix) const {
    if (!matrix) {
        return m_impl->Fail(InvalidParameter);
    }
    *matrix = m_impl->state.world;
    return Ok;
}

Status Graphics::ResetTransform() {
    return m_impl->state.world.Reset();
}

Status Graphics::MultiplyTransform(const Matrix* matrix, MatrixOrder order) {
    return m_impl->state.world.Multiply(matrix, order);
}

Status Graphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
    return m_impl->state.world.Translate(dx, dy, order);
}

Status Graphics::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) {
    return m_impl->state.world.Scale(sx, sy, order);
}

Status Graphics::RotateTransform(REAL angle, MatrixOrder order) {
    return m_impl->state.world.Rotate(angle, order);
}

Status Graphics::SetPageUnit(Unit unit) {
    if (unit == UnitWorld || unit < UnitWorld || unit > UnitMillimeter) {
        return m_impl->Fail(InvalidParameter);
    }
    m_impl->state.unit = unit;
    return Ok;
}

Unit Graphics::GetPageUnit() const {
    return m_impl->state.unit;
}

Status Graphics::SetPageScale(REAL scale) {
    // Written as a negated test so that NaN is refused along with zero and negative scales.
    if (!(scale > 0)) {
        return m_impl->Fail(InvalidParameter);
    }
    m_impl->state.pageScale = scale;
    return Ok;
}

REAL Graphics::GetPageScale() const {
    return m_impl->state.pageScale;
}

REAL Graphics::GetDpiX() const {
    return kDotsPerInch;
}

REAL Graphics::GetDpiY() const {
    return kDotsPerInch;
}

Status Graphics::SetInterpolationMode(InterpolationMode mode) {
    if (mode < InterpolationModeDefault || mode > InterpolationModeHighQualityBicubic) {
        return m_impl->Fail(InvalidParameter);
    }
    m_impl->state.interpolation = mode;
    return Ok;
}

InterpolationMode Graphics::GetInterpolationMode() const {
    return m_impl->state.interpolation;
}

Status Graphics::SetSmoothingMode(SmoothingMode mode) {
    if (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias) {
        return m_impl->Fail(InvalidParameter);
    }
    m_impl->state.smoothing = mode;
    return Ok;
}

SmoothingMode Graphics::GetSmoothingMode() const {
    return m_impl->state.smoothing;
}

Status Graphics::SetPixelOffsetMode(PixelOffsetMode mode) {
    if (mode < PixelOffsetModeDefault || mode > PixelOffsetModeHalf) {
        return m_impl->Fail(InvalidParameter);
    }
    m_impl->state.pixelOffset = mode;
    return Ok;
}

PixelOffsetMode Graphics::GetPixelOffsetMode() const {
    return m_impl->state.pixelOffset;
}

Status Graphics::SetTextRenderingHint(TextRenderingHint hint) {
    if (hint < TextRenderingHintSystemDefault || hint > TextRenderingHintClearTypeGridFit) {
        return m_impl->Fail(InvalidParameter);
    }
    m_impl->state.textHint = hint;
    return Ok;
}

TextRenderingHint Graphics::GetTextRenderingHint() const {
    return m_impl->state.textHint;
}

GraphicsState Graphics::Save() const {
    // Ids start at 1 and are not reused, so an id that was already restored cannot match a later
    // save.
    const GraphicsState id = ++m_impl->lastSaved;
    m_impl->saved.emplace_back(id, m_impl->state);
    return id;
}

Status Graphics::Restore(GraphicsState state) {
    auto& saved = m_impl->saved;
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        if (it->first == state) {
            m_impl->state = it->second;
            m_impl->clipCache.reset();
            // Drops the restored entry and those saved after it: with 1, 2 and 3 saved, restoring
            // 2 leaves only 1, and restoring 3 then fails. The state is copied out first because
            // erasing invalidates `it`.
            saved.erase(it, saved.end());
            return Ok;
        }
    }
    return m_impl->Fail(InvalidParameter);
}

HDC Graphics::GetHDC() {
    // One context at a time: a second request fails with `ObjectBusy` until the first is released.
    if (!m_impl->surface || m_impl->hdc) {
        m_impl->Fail(m_impl->surface ? ObjectBusy : InvalidParameter);
        return nullptr;
    }
    m_impl->surface->Sync();
    m_impl->hdc = tessarine::gdi::CreateDeviceContextOn(*m_impl->surface);
    return m_impl->hdc;
}

void Graphics::ReleaseHDC(HDC hdc) {
    // A null or foreign handle is ignored, and so is a second release, since `m_impl->hdc` is null
    // by then.
    if (hdc && hdc == m_impl->hdc) {
        tessarine::gdi::DeleteDeviceContext(hdc);
        m_impl->hdc = nullptr;
    }
}

// The intention is ignored; either value syncs the surface.
void Graphics::Flush(FlushIntention) {
    if (m_impl->surface) {
        m_impl->surface->Sync();
    }
}

}  // namespace Gdiplus
