#include "platform/graphics/metafile/device.h"

#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/font.h>
#include <tessarine/platform/graphics/pen.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessarine::metafile {

using Gdiplus::GraphicsPath;
using Gdiplus::INT;
using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;

namespace {

constexpr std::size_t kMaxSavedStates = 4096;
constexpr int kMaxClipCombinations = 256;
constexpr REAL kDegreesPerRadian = static_cast<REAL>(180.0 / std::numbers::pi);
constexpr REAL kFullTurn = 360;
// The distance from the top of a line to the baseline, for the faces that metafiles name.
constexpr REAL kAscentPerEm = 0.905F;
constexpr REAL kDefaultTextPixels = 16;
constexpr REAL kMaxTextPixels = 4096;
constexpr int kHatchSide = 8;

enum HatchStyle {
    kHorizontal,
    kVertical,
    kForwardDiagonal,
    kBackwardDiagonal,
    kCross,
    kDiagonalCross
};

enum StockObject : DWORD {
    kWhiteBrush = 0,
    kLightGrayBrush = 1,
    kGrayBrush = 2,
    kDarkGrayBrush = 3,
    kBlackBrush = 4,
    kNullBrush = 5,
    kWhitePen = 6,
    kBlackPen = 7,
    kNullPen = 8,
    kFirstStockFont = 10,
    kLastStockFont = 17,
    kDcBrush = 18,
    kDcPen = 19,
    kStockIndexMask = 0x7FFFFFFF,
};

Gdiplus::Color ColorOf(COLORREF color) {
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

REAL MillimetresPerUnit(int mapMode) {
    switch (mapMode) {
        case kMapLoMetric:
            return 0.1F;
        case kMapHiMetric:
            return 0.01F;
        case kMapLoEnglish:
            return 0.254F;
        case kMapHiEnglish:
            return 0.0254F;
        case kMapTwips:
            return 25.4F / 1440;
        default:
            return 0;
    }
}

bool HatchCovers(DWORD hatch, int x, int y) {
    switch (hatch) {
        case kHorizontal:
            return y == kHatchSide / 2;
        case kVertical:
            return x == kHatchSide / 2;
        case kForwardDiagonal:
            return x == y;
        case kBackwardDiagonal:
            return x == kHatchSide - 1 - y;
        case kCross:
            return x == kHatchSide / 2 || y == kHatchSide / 2;
        case kDiagonalCross:
            return x == y || x == kHatchSide - 1 - y;
        default:
            return false;
    }
}

std::unique_ptr<Gdiplus::Brush> HatchBrush(const LogBrush& brush, const DcState& state) {
    Gdiplus::Bitmap tile(kHatchSide, kHatchSide);
    const Gdiplus::Color background = state.backgroundMode == kOpaqueBackground
                                          ? ColorOf(state.backgroundColor)
                                          : Gdiplus::Color(0, 0, 0, 0);
    for (int y = 0; y < kHatchSide; ++y) {
        for (int x = 0; x < kHatchSide; ++x) {
            tile.SetPixel(x, y, HatchCovers(brush.hatch, x, y) ? ColorOf(brush.color) : background);
        }
    }
    return std::make_unique<Gdiplus::TextureBrush>(&tile);
}

REAL AngleOf(PointF centre, PointF point) {
    return std::atan2(point.Y - centre.Y, point.X - centre.X) * kDegreesPerRadian;
}

REAL Determinant(const Matrix& matrix) {
    REAL e[6];
    matrix.GetElements(e);
    return e[0] * e[3] - e[1] * e[2];
}

GraphicsPath RectanglePath(const RectF& box) {
    GraphicsPath path;
    const PointF corners[] = {{box.X, box.Y},
                              {box.X + box.Width, box.Y},
                              {box.X + box.Width, box.Y + box.Height},
                              {box.X, box.Y + box.Height}};
    path.AddPolygon(corners, 4);
    return path;
}

}  // namespace

LOGFONTW DefaultFont() {
    LOGFONTW font{};
    font.lfHeight = -static_cast<LONG>(kDefaultTextPixels);
    font.lfWeight = FW_NORMAL;
    constexpr wchar_t kFace[] = L"Liberation Sans";
    std::copy(std::begin(kFace), std::end(kFace), font.lfFaceName);
    return font;
}

Device::Device(Gdiplus::Bitmap& target, const Matrix& base, PointF pixelsPerMillimetre)
    : m_graphics(&target), m_base(base), m_pixelsPerMillimetre(pixelsPerMillimetre) {
    m_graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    m_graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    m_graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
}

void Device::SetWindowExt(PointF ext) {
    if (ext.X != 0 && ext.Y != 0) {
        m_state.windowExt = ext;
    }
}

void Device::SetViewportExt(PointF ext) {
    if (ext.X != 0 && ext.Y != 0) {
        m_state.viewportExt = ext;
    }
}

void Device::SetWorldTransform(const Matrix& world) {
    if (world.IsInvertible() && std::isfinite(Determinant(world))) {
        m_state.world = world;
    }
}

Matrix Device::Transform() const {
    REAL sx = 1;
    REAL sy = 1;
    const DcState& s = m_state;
    if (s.mapMode == kMapIsotropic || s.mapMode == kMapAnisotropic) {
        sx = s.viewportExt.X / s.windowExt.X;
        sy = s.viewportExt.Y / s.windowExt.Y;
        if (s.mapMode == kMapIsotropic) {
            const REAL scale = std::min(std::fabs(sx), std::fabs(sy));
            sx = std::copysign(scale, sx);
            sy = std::copysign(scale, sy);
        }
    } else if (const REAL millimetres = MillimetresPerUnit(s.mapMode); millimetres > 0) {
        sx = millimetres * m_pixelsPerMillimetre.X;
        sy = -millimetres * m_pixelsPerMillimetre.Y;
    }
    const Matrix page(sx, 0, 0, sy, s.viewportOrg.X - s.windowOrg.X * sx,
                      s.viewportOrg.Y - s.windowOrg.Y * sy);
    Matrix transform = s.world;
    transform.Multiply(&page, Gdiplus::MatrixOrderAppend);
    transform.Multiply(&m_base, Gdiplus::MatrixOrderAppend);
    return transform;
}

REAL Device::DeviceLength(REAL length) const {
    return length * std::sqrt(std::fabs(Determinant(Transform())));
}

void Device::SaveDc() {
    if (m_saved.size() < kMaxSavedStates) {
        m_saved.push_back(m_state);
    }
}

void Device::RestoreDc(int which) {
    const auto count = static_cast<std::int64_t>(m_saved.size());
    const std::int64_t index = which < 0 ? count + which : std::int64_t{which} - 1;
    if (index < 0 || index >= count) {
        return;
    }
    m_state = m_saved[static_cast<std::size_t>(index)];
    m_saved.resize(static_cast<std::size_t>(index));
    ApplyClip();
}

void Device::Select(const GdiObject& object) {
    if (const auto* pen = std::get_if<LogPen>(&object)) {
        m_state.pen = *pen;
    } else if (const auto* brush = std::get_if<LogBrush>(&object)) {
        m_state.brush = *brush;
    } else if (const auto* font = std::get_if<LOGFONTW>(&object)) {
        m_state.font = *font;
    }
}

void Device::SelectStock(DWORD index) {
    constexpr BYTE kLightGray = 0xC0;
    constexpr BYTE kGray = 0x80;
    constexpr BYTE kDarkGray = 0x40;
    switch (index & kStockIndexMask) {
        case kWhiteBrush:
        case kDcBrush:
            m_state.brush = {kBrushSolid, RGB(255, 255, 255), 0, nullptr};
            break;
        case kLightGrayBrush:
            m_state.brush = {kBrushSolid, RGB(kLightGray, kLightGray, kLightGray), 0, nullptr};
            break;
        case kGrayBrush:
            m_state.brush = {kBrushSolid, RGB(kGray, kGray, kGray), 0, nullptr};
            break;
        case kDarkGrayBrush:
            m_state.brush = {kBrushSolid, RGB(kDarkGray, kDarkGray, kDarkGray), 0, nullptr};
            break;
        case kBlackBrush:
            m_state.brush = {kBrushSolid, RGB(0, 0, 0), 0, nullptr};
            break;
        case kNullBrush:
            m_state.brush = {kBrushNull, 0, 0, nullptr};
            break;
        case kWhitePen:
            m_state.pen = {kPenSolid, 0, RGB(255, 255, 255)};
            break;
        case kBlackPen:
        case kDcPen:
            m_state.pen = {kPenSolid, 0, RGB(0, 0, 0)};
            break;
        case kNullPen:
            m_state.pen = {kPenNull, 0, 0};
            break;
        default:
            if ((index & kStockIndexMask) >= kFirstStockFont &&
                (index & kStockIndexMask) <= kLastStockFont) {
                m_state.font = DefaultFont();
            }
            break;
    }
}

std::unique_ptr<Gdiplus::Pen> Device::MakePen() const {
    const LogPen& logical = m_state.pen;
    const DWORD style = logical.style & kPenStyleMask;
    if (style == kPenNull) {
        return nullptr;
    }
    const REAL width = logical.width <= 0 ? 1 : std::max<REAL>(1, DeviceLength(logical.width));
    auto pen =
        std::make_unique<Gdiplus::Pen>(ColorOf(logical.color), std::isfinite(width) ? width : 1);
    constexpr Gdiplus::DashStyle kDashes[] = {Gdiplus::DashStyleSolid, Gdiplus::DashStyleDash,
                                              Gdiplus::DashStyleDot, Gdiplus::DashStyleDashDot,
                                              Gdiplus::DashStyleDashDotDot};
    if (style < std::size(kDashes)) {
        pen->SetDashStyle(kDashes[style]);
    }
    const DWORD cap = logical.style & kPenEndCapMask;
    const Gdiplus::LineCap lineCap = cap == kPenEndCapSquare ? Gdiplus::LineCapSquare
                                     : cap == kPenEndCapFlat ? Gdiplus::LineCapFlat
                                                             : Gdiplus::LineCapRound;
    pen->SetLineCap(lineCap, lineCap, Gdiplus::DashCapFlat);
    const DWORD join = logical.style & kPenJoinMask;
    pen->SetLineJoin(join == kPenJoinBevel   ? Gdiplus::LineJoinBevel
                     : join == kPenJoinMiter ? Gdiplus::LineJoinMiter
                                             : Gdiplus::LineJoinRound);
    return pen;
}

std::unique_ptr<Gdiplus::Brush> Device::MakeBrush() const {
    const LogBrush& logical = m_state.brush;
    switch (logical.style) {
        case kBrushSolid:
            return std::make_unique<Gdiplus::SolidBrush>(ColorOf(logical.color));
        case kBrushHatched:
            return HatchBrush(logical, m_state);
        case kBrushPattern:
        case kBrushDibPattern:
        case kBrushDibPatternPt:
            if (logical.pattern) {
                return std::make_unique<Gdiplus::TextureBrush>(logical.pattern.get());
            }
            return nullptr;
        default:
            return nullptr;
    }
}

void Device::Widen(const RectF& area) {
    if (area.Width < 0 || area.Height < 0 || !std::isfinite(area.Width) ||
        !std::isfinite(area.Height)) {
        return;
    }
    if (m_painted.IsEmptyArea()) {
        m_painted = area;
        return;
    }
    const REAL left = std::min(m_painted.X, area.X);
    const REAL top = std::min(m_painted.Y, area.Y);
    const REAL right = std::max(m_painted.GetRight(), area.GetRight());
    const REAL bottom = std::max(m_painted.GetBottom(), area.GetBottom());
    m_painted = RectF(left, top, right - left, bottom - top);
}

void Device::Paint(const GraphicsPath& devicePath, bool fill, bool stroke) {
    if (m_measuring) {
        const std::unique_ptr<Gdiplus::Pen> pen = stroke ? MakePen() : nullptr;
        RectF area;
        devicePath.GetBounds(&area, nullptr, pen.get());
        Widen(area);
        return;
    }
    PrepareToDraw();
    if (fill) {
        if (const std::unique_ptr<Gdiplus::Brush> brush = MakeBrush()) {
            GraphicsPath filled(devicePath);
            filled.SetFillMode(m_state.fillMode);
            m_graphics.FillPath(brush.get(), &filled);
        }
    }
    if (stroke) {
        if (const std::unique_ptr<Gdiplus::Pen> pen = MakePen()) {
            m_graphics.DrawPath(pen.get(), &devicePath);
        }
    }
}

void Device::Emit(GraphicsPath& figure, bool fill, bool stroke) {
    const Matrix transform = Transform();
    figure.Transform(&transform);
    if (m_openPath) {
        m_openPath->AddPath(&figure, FALSE);
        return;
    }
    Paint(figure, fill, stroke);
}

void Device::MoveTo(PointF point) {
    m_state.position = point;
    if (m_openPath) {
        m_openPath->StartFigure();
    }
}

void Device::LineTo(PointF point) {
    PolylineTo({&point, 1});
}

void Device::Polyline(std::span<const PointF> points) {
    if (points.size() < 2) {
        return;
    }
    GraphicsPath path;
    path.AddLines(points.data(), static_cast<INT>(points.size()));
    Emit(path, false, true);
}

void Device::PolylineTo(std::span<const PointF> points) {
    if (points.empty()) {
        return;
    }
    std::vector<PointF> line{m_state.position};
    line.insert(line.end(), points.begin(), points.end());
    m_state.position = points.back();
    GraphicsPath path;
    path.AddLines(line.data(), static_cast<INT>(line.size()));
    const Matrix transform = Transform();
    path.Transform(&transform);
    if (m_openPath) {
        m_openPath->AddPath(&path, TRUE);
        return;
    }
    Paint(path, false, true);
}

void Device::PolyBezier(std::span<const PointF> points) {
    if (points.size() < 4) {
        return;
    }
    GraphicsPath path;
    path.AddBeziers(points.data(), static_cast<INT>(points.size() - (points.size() - 1) % 3));
    Emit(path, false, true);
}

void Device::PolyBezierTo(std::span<const PointF> points) {
    if (points.size() < 3) {
        return;
    }
    std::vector<PointF> curve{m_state.position};
    curve.insert(curve.end(), points.begin(),
                 points.end() - static_cast<std::ptrdiff_t>(points.size() % 3));
    m_state.position = curve.back();
    GraphicsPath path;
    path.AddBeziers(curve.data(), static_cast<INT>(curve.size()));
    const Matrix transform = Transform();
    path.Transform(&transform);
    if (m_openPath) {
        m_openPath->AddPath(&path, TRUE);
        return;
    }
    Paint(path, false, true);
}

void Device::Polygon(std::span<const PointF> points) {
    const DWORD count = static_cast<DWORD>(points.size());
    PolyPolygon(points, {&count, 1});
}

void Device::PolyPolygon(std::span<const PointF> points, std::span<const DWORD> counts) {
    GraphicsPath path;
    std::size_t first = 0;
    for (const DWORD count : counts) {
        if (count > points.size() - first) {
            return;
        }
        if (count >= 2) {
            path.AddPolygon(points.data() + first, static_cast<INT>(count));
        }
        first += count;
    }
    Emit(path, true, true);
}

void Device::PolyPolyline(std::span<const PointF> points, std::span<const DWORD> counts) {
    std::size_t first = 0;
    for (const DWORD count : counts) {
        if (count > points.size() - first) {
            return;
        }
        Polyline(points.subspan(first, count));
        first += count;
    }
}

void Device::Rectangle(const RectF& box) {
    GraphicsPath path = RectanglePath(box);
    Emit(path, true, true);
}

void Device::RoundRect(const RectF& box, Gdiplus::SizeF corner) {
    const REAL w = std::min(std::fabs(corner.Width), std::fabs(box.Width));
    const REAL h = std::min(std::fabs(corner.Height), std::fabs(box.Height));
    if (w <= 0 || h <= 0) {
        Rectangle(box);
        return;
    }
    const REAL right = box.X + box.Width - w;
    const REAL bottom = box.Y + box.Height - h;
    GraphicsPath path;
    path.AddArc(box.X, box.Y, w, h, 180, 90);
    path.AddArc(right, box.Y, w, h, 270, 90);
    path.AddArc(right, bottom, w, h, 0, 90);
    path.AddArc(box.X, bottom, w, h, 90, 90);
    path.CloseFigure();
    Emit(path, true, true);
}

void Device::Ellipse(const RectF& box) {
    GraphicsPath path;
    path.AddEllipse(box);
    Emit(path, true, true);
}

void Device::AddArc(GraphicsPath& path, const RectF& box, PointF start, PointF end) const {
    const PointF centre(box.X + box.Width / 2, box.Y + box.Height / 2);
    const REAL from = AngleOf(centre, start);
    const REAL to = AngleOf(centre, end);
    // The direction is that seen on the device, which a mirroring mapping turns round.
    const bool clockwise = m_state.clockwiseArcs != (Determinant(Transform()) < 0);
    REAL sweep = clockwise ? to - from : from - to;
    while (sweep <= 0) {
        sweep += kFullTurn;
    }
    while (sweep > kFullTurn) {
        sweep -= kFullTurn;
    }
    path.AddArc(box, from, clockwise ? sweep : -sweep);
}

void Device::Arc(ArcKind kind, const RectF& box, PointF start, PointF end) {
    if (box.Width == 0 || box.Height == 0) {
        return;
    }
    GraphicsPath path;
    AddArc(path, box, start, end);
    if (kind == ArcKind::Pie) {
        PointF last;
        path.GetLastPoint(&last);
        path.AddLine(last, PointF(box.X + box.Width / 2, box.Y + box.Height / 2));
        path.CloseFigure();
    } else if (kind == ArcKind::Chord) {
        path.CloseFigure();
    }
    Emit(path, kind != ArcKind::Arc, true);
}

void Device::AngleArc(PointF centre, REAL radius, REAL start, REAL sweep) {
    const REAL to = (start + sweep) / kDegreesPerRadian;
    const PointF first(centre.X + radius * std::cos(start / kDegreesPerRadian),
                       centre.Y - radius * std::sin(start / kDegreesPerRadian));
    GraphicsPath path;
    path.AddLine(m_state.position, first);
    if (radius > 0) {
        path.AddArc(centre.X - radius, centre.Y - radius, 2 * radius, 2 * radius, -start, -sweep);
    }
    m_state.position = PointF(centre.X + radius * std::cos(to), centre.Y - radius * std::sin(to));
    const Matrix transform = Transform();
    path.Transform(&transform);
    if (m_openPath) {
        m_openPath->AddPath(&path, TRUE);
        return;
    }
    Paint(path, false, true);
}

void Device::SetPixel(PointF point, COLORREF color) {
    FillWithColor(RectF(point.X, point.Y, 1, 1), color);
}

void Device::FillWithBrush(const RectF& box) {
    GraphicsPath path = RectanglePath(box);
    Emit(path, true, false);
}

void Device::FillWithColor(const RectF& box, COLORREF color) {
    const LogBrush brush = m_state.brush;
    m_state.brush = {kBrushSolid, color, 0, nullptr};
    FillWithBrush(box);
    m_state.brush = brush;
}

void Device::BeginPath() {
    m_openPath.emplace();
    m_path.reset();
}

void Device::EndPath() {
    if (m_openPath) {
        m_path = std::move(m_openPath);
        m_openPath.reset();
    }
}

void Device::AbortPath() {
    m_openPath.reset();
    m_path.reset();
}

void Device::CloseFigure() {
    if (m_openPath) {
        m_openPath->CloseFigure();
    }
}

void Device::FillPath() {
    if (m_path) {
        Paint(*m_path, true, false);
        m_path.reset();
    }
}

void Device::StrokePath() {
    if (m_path) {
        Paint(*m_path, false, true);
        m_path.reset();
    }
}

void Device::StrokeAndFillPath() {
    if (m_path) {
        Paint(*m_path, true, true);
        m_path.reset();
    }
}

void Device::SelectClipPath(int mode) {
    if (m_path) {
        GraphicsPath area(*m_path);
        area.SetFillMode(m_state.fillMode);
        CombineClip(Gdiplus::Region(&area), mode);
        m_path.reset();
    }
}

void Device::IntersectClip(const RectF& box) {
    GraphicsPath path = RectanglePath(box);
    const Matrix transform = Transform();
    path.Transform(&transform);
    CombineClip(Gdiplus::Region(&path), kClipAnd);
}

void Device::ExcludeClip(const RectF& box) {
    GraphicsPath path = RectanglePath(box);
    const Matrix transform = Transform();
    path.Transform(&transform);
    CombineClip(Gdiplus::Region(&path), kClipDiff);
}

void Device::SelectClipRects(std::span<const RectF> rects, int mode) {
    if (rects.empty() && mode == kClipCopy) {
        m_state.clip.reset();
        m_state.clipCombinations = 0;
        ApplyClip();
        return;
    }
    GraphicsPath path;
    for (const RectF& rect : rects) {
        path.AddRectangle(rect);
    }
    path.Transform(&m_base);
    path.SetFillMode(Gdiplus::FillModeWinding);
    CombineClip(Gdiplus::Region(&path), mode);
}

void Device::OffsetClip(PointF offset) {
    if (m_state.clip) {
        const Matrix transform = Transform();
        transform.TransformVectors(&offset);
        m_state.clip->Translate(offset.X, offset.Y);
        ApplyClip();
    }
}

void Device::CombineClip(const Gdiplus::Region& area, int mode) {
    // Each combination deepens the clip that every pixel is tested against.
    if (mode != kClipCopy && m_state.clipCombinations >= kMaxClipCombinations) {
        return;
    }
    m_state.clipCombinations = mode == kClipCopy ? 1 : m_state.clipCombinations + 1;
    Gdiplus::Region clip = m_state.clip.value_or(Gdiplus::Region());
    switch (mode) {
        case kClipAnd:
            clip.Intersect(&area);
            break;
        case kClipOr:
            clip.Union(&area);
            break;
        case kClipXor:
            clip.Xor(&area);
            break;
        case kClipDiff:
            clip.Exclude(&area);
            break;
        case kClipCopy:
            clip = area;
            break;
        default:
            return;
    }
    m_state.clip = clip;
    ApplyClip();
}

void Device::ApplyClip() {
    m_clipChanged = true;
}

void Device::PrepareToDraw() {
    if (!m_clipChanged) {
        return;
    }
    m_clipChanged = false;
    if (m_state.clip) {
        m_graphics.SetClip(&*m_state.clip);
    } else {
        m_graphics.ResetClip();
    }
}

Gdiplus::Font Device::DeviceFont() const {
    LOGFONTW logical = m_state.font;
    PointF height(0, static_cast<REAL>(logical.lfHeight));
    Transform().TransformVectors(&height);
    const REAL pixels = logical.lfHeight == 0
                            ? kDefaultTextPixels
                            : std::clamp<REAL>(std::hypot(height.X, height.Y), 1, kMaxTextPixels);
    const LONG magnitude = std::isfinite(pixels) ? std::lround(pixels) : 1;
    logical.lfHeight = logical.lfHeight > 0 ? magnitude : -magnitude;
    return {nullptr, &logical};
}

void Device::Text(PointF reference, const std::wstring& text, std::span<const REAL> advances,
                  const RectF* box, bool opaque) {
    if (box && opaque) {
        FillWithColor(*box, m_state.backgroundColor);
    }
    if (text.empty()) {
        return;
    }
    const Matrix transform = Transform();
    PointF unit(1, 0);
    transform.TransformVectors(&unit);
    const REAL pixelsPerUnit = std::hypot(unit.X, unit.Y);
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0) {
        return;
    }
    const Gdiplus::Font font = DeviceFont();
    const auto length = static_cast<INT>(text.size());
    RectF bounds;
    m_graphics.MeasureString(text.c_str(), length, &font, PointF(0, 0), &bounds);
    // Advances place each character where the file says; without them the text is laid out whole.
    const bool placed = advances.size() == text.size();
    std::vector<REAL> offsets(text.size(), 0);
    REAL width = bounds.Width;
    if (placed) {
        REAL along = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            offsets[i] = along * pixelsPerUnit;
            along += advances[i];
        }
        width = along * pixelsPerUnit;
    }

    PointF origin(0, 0);
    const DWORD horizontal = m_state.textAlign & kAlignHorizontalMask;
    if (horizontal == kAlignCenter) {
        origin.X = -width / 2;
    } else if (horizontal == kAlignRight) {
        origin.X = -width;
    }
    const DWORD vertical = m_state.textAlign & kAlignVerticalMask;
    if (vertical == kAlignBaseline) {
        origin.Y = -font.GetSize() * kAscentPerEm;
    } else if (vertical == kAlignBottom) {
        origin.Y = -bounds.Height;
    }

    const bool fromPosition = (m_state.textAlign & kAlignUpdateCp) != 0;
    PointF anchor = fromPosition ? m_state.position : reference;
    if (fromPosition && horizontal != kAlignCenter) {
        const REAL advance = width / pixelsPerUnit;
        m_state.position.X += horizontal == kAlignRight ? -advance : advance;
    }
    transform.TransformPoints(&anchor);
    constexpr REAL kTenthsPerDegree = 10;
    const REAL angle = -static_cast<REAL>(m_state.font.lfEscapement) / kTenthsPerDegree;
    if (m_measuring) {
        Matrix placement;
        placement.Translate(anchor.X, anchor.Y);
        placement.Rotate(angle);
        GraphicsPath outline = RectanglePath(RectF(origin.X, origin.Y, width, bounds.Height));
        RectF area;
        outline.GetBounds(&area, &placement);
        Widen(area);
        return;
    }
    PrepareToDraw();
    m_graphics.TranslateTransform(anchor.X, anchor.Y);
    m_graphics.RotateTransform(angle);
    if (m_state.backgroundMode == kOpaqueBackground) {
        const Gdiplus::SolidBrush background(ColorOf(m_state.backgroundColor));
        m_graphics.FillRectangle(&background, RectF(origin.X, origin.Y, width, bounds.Height));
    }
    const Gdiplus::SolidBrush ink(ColorOf(m_state.textColor));
    if (placed) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const PointF at(origin.X + offsets[i], origin.Y);
            m_graphics.DrawString(&text[i], 1, &font, at, &ink);
        }
    } else {
        m_graphics.DrawString(text.c_str(), length, &font, origin, &ink);
    }
    m_graphics.ResetTransform();
}

void Device::Image(const Gdiplus::Bitmap& image, const RectF& dest, const RectF& source) {
    const auto width = static_cast<REAL>(image.GetWidth());
    const auto height = static_cast<REAL>(image.GetHeight());
    const REAL left = std::clamp<REAL>(std::min(source.X, source.X + source.Width), 0, width);
    const REAL top = std::clamp<REAL>(std::min(source.Y, source.Y + source.Height), 0, height);
    const REAL right = std::clamp<REAL>(std::max(source.X, source.X + source.Width), 0, width);
    const REAL bottom = std::clamp<REAL>(std::max(source.Y, source.Y + source.Height), 0, height);
    const Gdiplus::Rect part(static_cast<INT>(left), static_cast<INT>(top),
                             static_cast<INT>(right - left), static_cast<INT>(bottom - top));
    if (part.IsEmptyArea()) {
        return;
    }
    const std::unique_ptr<Gdiplus::Bitmap> piece(image.Clone(part, Gdiplus::PixelFormat32bppARGB));
    if (!piece) {
        return;
    }
    PointF corners[] = {
        {dest.X, dest.Y}, {dest.X + dest.Width, dest.Y}, {dest.X, dest.Y + dest.Height}};
    const Matrix transform = Transform();
    transform.TransformPoints(corners, 3);
    if (m_measuring) {
        const PointF fourth(corners[1].X + corners[2].X - corners[0].X,
                            corners[1].Y + corners[2].Y - corners[0].Y);
        GraphicsPath outline;
        const PointF all[] = {corners[0], corners[1], fourth, corners[2]};
        outline.AddPolygon(all, 4);
        RectF area;
        outline.GetBounds(&area);
        Widen(area);
        return;
    }
    if (m_openPath == std::nullopt) {
        PrepareToDraw();
        m_graphics.DrawImage(piece.get(), corners, 3);
    }
}

}  // namespace tessarine::metafile
