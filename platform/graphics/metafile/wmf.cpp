#include <tessarine/platform/graphics/bitmap.h>

#include "platform/graphics/metafile/blt.h"
#include "platform/graphics/metafile/device.h"
#include "platform/graphics/metafile/formats.h"
#include "platform/graphics/metafile/params.h"
#include "platform/graphics/metafile/text_bytes.h"

#include <cmath>
#include <optional>
#include <vector>

namespace tessarine::metafile {

namespace {

using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;

constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableBytes = 22;
constexpr std::size_t kHeaderBytes = 18;
constexpr WORD kHeaderWords = 9;
constexpr WORD kMemoryMetafile = 1;
constexpr WORD kDiskMetafile = 2;
constexpr std::size_t kRecordHeaderBytes = 6;
constexpr REAL kScreenDpi = 96;
constexpr REAL kMillimetresPerInch = 25.4F;
constexpr REAL kPixelsPerMillimetre = kScreenDpi / kMillimetresPerInch;
constexpr WORD kWindingFill = 2;
constexpr WORD kOpaqueOption = 2;
constexpr WORD kClippedOption = 4;
constexpr WORD kPaletteIndices = 1;

enum Function : WORD {
    kEof = 0x0000,
    kSaveDc = 0x001E,
    kCreatePalette = 0x00F7,
    kSetBkMode = 0x0102,
    kSetMapMode = 0x0103,
    kSetPolyFillMode = 0x0106,
    kRestoreDc = 0x0127,
    kSetTextAlign = 0x012E,
    kSelectObject = 0x012D,
    kDibCreatePatternBrush = 0x0142,
    kDeleteObject = 0x01F0,
    kCreatePatternBrush = 0x01F9,
    kSetBkColor = 0x0201,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kSetViewportOrg = 0x020D,
    kSetViewportExt = 0x020E,
    kOffsetWindowOrg = 0x020F,
    kOffsetViewportOrg = 0x0211,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kOffsetClipRgn = 0x0220,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kScaleWindowExt = 0x0410,
    kScaleViewportExt = 0x0412,
    kExcludeClipRect = 0x0415,
    kIntersectClipRect = 0x0416,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kSetPixel = 0x041F,
    kTextOut = 0x0521,
    kPolyPolygon = 0x0538,
    kPatBlt = 0x061D,
    kRoundRect = 0x061C,
    kCreateRegion = 0x06FF,
    kArc = 0x0817,
    kPie = 0x081A,
    kChord = 0x0830,
    kDibBitBlt = 0x0940,
    kExtTextOut = 0x0A32,
    kDibStretchBlt = 0x0B41,
    kStretchDib = 0x0F43,
};

struct Header {
    std::size_t records = 0;  ///< where the first record starts
    WORD objects = 0;
    std::optional<RectF> bounds;
    REAL unitsPerInch = 0;
};

std::optional<Header> ReadHeader(std::span<const BYTE> file) {
    Header header;
    Params reader(file);
    if (reader.U32() == kPlaceableKey) {
        reader.Skip(2);
        const REAL left = reader.Short();
        const REAL top = reader.Short();
        const REAL right = reader.Short();
        const REAL bottom = reader.Short();
        header.unitsPerInch = static_cast<REAL>(reader.U16());
        header.bounds = RectF(left, top, right - left, bottom - top);
        header.records = kPlaceableBytes;
        if (header.unitsPerInch == 0) {
            return std::nullopt;
        }
    }
    Params fixed(file, header.records);
    const WORD type = fixed.U16();
    const WORD words = fixed.U16();
    fixed.Skip(6);
    header.objects = fixed.U16();
    if (!fixed.Ok() || (type != kMemoryMetafile && type != kDiskMetafile) ||
        words != kHeaderWords) {
        return std::nullopt;
    }
    header.records += kHeaderBytes;
    return header;
}

/// Hands each record's function and parameters to `play` up to the end record; false when a
/// record does not fit in the file.
template <typename Play>
bool ForEachRecord(std::span<const BYTE> file, std::size_t offset, Play&& play) {
    while (offset < file.size()) {
        Params record(file, offset);
        const DWORD words = record.U32();
        const WORD function = record.U16();
        if (!record.Ok() || words < kRecordHeaderBytes / 2 || words > (file.size() - offset) / 2) {
            return false;
        }
        const std::size_t bytes = std::size_t{words} * 2;
        if (function == kEof) {
            return true;
        }
        play(function,
             Params(file.subspan(offset + kRecordHeaderBytes, bytes - kRecordHeaderBytes)));
        offset += bytes;
    }
    return true;
}

RectF BoxBottomUp(Params& params) {
    const REAL bottom = params.Short();
    const REAL right = params.Short();
    const REAL top = params.Short();
    const REAL left = params.Short();
    return {left, top, right - left, bottom - top};
}

PointF PointYX(Params& params) {
    const REAL y = params.Short();
    const REAL x = params.Short();
    return {x, y};
}

LOGFONTW ReadFont(Params& params) {
    LOGFONTW font{};
    font.lfHeight = params.I16();
    font.lfWidth = params.I16();
    font.lfEscapement = params.I16();
    font.lfOrientation = params.I16();
    font.lfWeight = params.I16();
    font.lfItalic = params.U8();
    font.lfUnderline = params.U8();
    font.lfStrikeOut = params.U8();
    font.lfCharSet = params.U8();
    font.lfOutPrecision = params.U8();
    font.lfClipPrecision = params.U8();
    font.lfQuality = params.U8();
    font.lfPitchAndFamily = params.U8();
    const std::span<const BYTE> face =
        params.Bytes(std::min<std::size_t>(params.Remaining(), LF_FACESIZE - 1));
    for (std::size_t i = 0; i < face.size() && face[i] != 0; ++i) {
        font.lfFaceName[i] = face[i];
    }
    return font;
}

class WmfPlayer {
public:
    WmfPlayer(Device& device, WORD objects) : m_device(device), m_objects(objects) {}

    void Play(WORD function, Params& p);

private:
    void Create(GdiObject object);
    void Text(PointF at, std::span<const BYTE> bytes, std::span<const REAL> advances,
              const RectF* box, WORD options);

    Device& m_device;
    std::vector<std::optional<GdiObject>> m_objects;
};

void WmfPlayer::Create(GdiObject object) {
    for (std::optional<GdiObject>& slot : m_objects) {
        if (!slot) {
            slot = std::move(object);
            return;
        }
    }
}

void WmfPlayer::Text(PointF at, std::span<const BYTE> bytes, std::span<const REAL> advances,
                     const RectF* box, WORD options) {
    const std::wstring text = DecodeFontText(bytes, m_device.State().font);
    const bool clipped = box && (options & kClippedOption) != 0;
    if (clipped) {
        m_device.SaveDc();
        m_device.IntersectClip(*box);
    }
    m_device.Text(at, text, advances, box, (options & kOpaqueOption) != 0);
    if (clipped) {
        m_device.RestoreDc(-1);
    }
}

void WmfPlayer::Play(WORD function, Params& p) {
    DcState& state = m_device.State();
    switch (function) {
        case kSaveDc:
            m_device.SaveDc();
            break;
        case kRestoreDc:
            m_device.RestoreDc(p.I16());
            break;
        case kSetBkMode:
            state.backgroundMode = p.U16();
            break;
        case kSetMapMode:
            state.mapMode = p.U16();
            break;
        case kSetPolyFillMode:
            state.fillMode =
                p.U16() == kWindingFill ? Gdiplus::FillModeWinding : Gdiplus::FillModeAlternate;
            break;
        case kSetTextAlign:
            state.textAlign = p.U16();
            break;
        case kSetBkColor:
            state.backgroundColor = p.U32();
            break;
        case kSetTextColor:
            state.textColor = p.U32();
            break;
        case kSetWindowOrg:
            state.windowOrg = PointYX(p);
            break;
        case kSetWindowExt:
            m_device.SetWindowExt(PointYX(p));
            break;
        case kSetViewportOrg:
            state.viewportOrg = PointYX(p);
            break;
        case kSetViewportExt:
            m_device.SetViewportExt(PointYX(p));
            break;
        case kOffsetWindowOrg: {
            const PointF by = PointYX(p);
            state.windowOrg = PointF(state.windowOrg.X + by.X, state.windowOrg.Y + by.Y);
            break;
        }
        case kOffsetViewportOrg: {
            const PointF by = PointYX(p);
            state.viewportOrg = PointF(state.viewportOrg.X + by.X, state.viewportOrg.Y + by.Y);
            break;
        }
        case kScaleWindowExt:
        case kScaleViewportExt: {
            const REAL yDenominator = p.Short();
            const REAL yNumerator = p.Short();
            const REAL xDenominator = p.Short();
            const REAL xNumerator = p.Short();
            if (!p.Ok() || yDenominator == 0 || xDenominator == 0) {
                break;
            }
            const PointF& ext = function == kScaleWindowExt ? state.windowExt : state.viewportExt;
            const PointF scaled(ext.X * xNumerator / xDenominator,
                                ext.Y * yNumerator / yDenominator);
            function == kScaleWindowExt ? m_device.SetWindowExt(scaled)
                                        : m_device.SetViewportExt(scaled);
            break;
        }
        case kCreatePenIndirect: {
            LogPen pen;
            pen.style = p.U16();
            pen.width = p.Short();
            p.Skip(2);
            pen.color = p.U32();
            Create(pen);
            break;
        }
        case kCreateBrushIndirect: {
            LogBrush brush;
            brush.style = p.U16();
            brush.color = p.U32();
            brush.hatch = p.U16();
            Create(brush);
            break;
        }
        case kDibCreatePatternBrush: {
            LogBrush brush{kBrushDibPattern, 0, 0, nullptr};
            p.Skip(4);
            Dib dib = DecodePackedDib(p.Bytes(p.Remaining()));
            brush.pattern = std::move(dib.bitmap);
            Create(brush);
            break;
        }
        case kCreatePatternBrush:
            Create(LogBrush{kBrushPattern, 0, 0, nullptr});
            break;
        case kCreateFontIndirect:
            Create(ReadFont(p));
            break;
        case kCreatePalette:
        case kCreateRegion:
            Create(InertObject{});
            break;
        case kSelectObject: {
            const WORD index = p.U16();
            if (index < m_objects.size() && m_objects[index]) {
                m_device.Select(*m_objects[index]);
            }
            break;
        }
        case kDeleteObject: {
            const WORD index = p.U16();
            if (index < m_objects.size()) {
                m_objects[index].reset();
            }
            break;
        }
        case kMoveTo:
            m_device.MoveTo(PointYX(p));
            break;
        case kLineTo:
            m_device.LineTo(PointYX(p));
            break;
        case kPolyline:
        case kPolygon: {
            const std::vector<PointF> points = p.Points(p.U16(), false);
            function == kPolygon ? m_device.Polygon(points) : m_device.Polyline(points);
            break;
        }
        case kPolyPolygon: {
            const std::vector<DWORD> counts = p.Counts(p.U16(), false);
            std::size_t total = 0;
            for (const DWORD count : counts) {
                total += count;
            }
            const std::vector<PointF> points = p.Points(total, false);
            if (p.Ok()) {
                m_device.PolyPolygon(points, counts);
            }
            break;
        }
        case kRectangle:
            m_device.Rectangle(BoxBottomUp(p));
            break;
        case kEllipse:
            m_device.Ellipse(BoxBottomUp(p));
            break;
        case kRoundRect: {
            const REAL height = p.Short();
            const REAL width = p.Short();
            m_device.RoundRect(BoxBottomUp(p), Gdiplus::SizeF(width, height));
            break;
        }
        case kArc:
        case kPie:
        case kChord: {
            const PointF end = PointYX(p);
            const PointF start = PointYX(p);
            const RectF box = BoxBottomUp(p);
            const ArcKind kind = function == kArc   ? ArcKind::Arc
                                 : function == kPie ? ArcKind::Pie
                                                    : ArcKind::Chord;
            if (p.Ok()) {
                m_device.Arc(kind, box, start, end);
            }
            break;
        }
        case kSetPixel: {
            const COLORREF color = p.U32();
            m_device.SetPixel(PointYX(p), color);
            break;
        }
        case kIntersectClipRect:
            m_device.IntersectClip(BoxBottomUp(p));
            break;
        case kExcludeClipRect:
            m_device.ExcludeClip(BoxBottomUp(p));
            break;
        case kOffsetClipRgn:
            m_device.OffsetClip(PointYX(p));
            break;
        case kTextOut: {
            const WORD length = p.U16();
            const std::span<const BYTE> text = p.Bytes(length);
            p.Skip(length % 2);
            const PointF at = PointYX(p);
            if (p.Ok()) {
                Text(at, text, {}, nullptr, 0);
            }
            return;
        }
        case kExtTextOut: {
            const PointF at = PointYX(p);
            const WORD length = p.U16();
            const WORD options = p.U16();
            std::optional<RectF> box;
            if ((options & (kOpaqueOption | kClippedOption)) != 0) {
                const REAL left = p.Short();
                const REAL top = p.Short();
                const REAL right = p.Short();
                const REAL bottom = p.Short();
                box = RectF(left, top, right - left, bottom - top);
            }
            const std::span<const BYTE> text = p.Bytes(length);
            p.Skip(length % 2);
            std::vector<REAL> advances;
            if (p.Remaining() >= std::size_t{length} * 2) {
                for (WORD i = 0; i < length; ++i) {
                    advances.push_back(p.Short());
                }
            }
            if (p.Ok()) {
                Text(at, text, advances, box ? &*box : nullptr, options);
            }
            return;
        }
        case kPatBlt: {
            const DWORD rop = p.U32();
            const REAL height = p.Short();
            const REAL width = p.Short();
            const PointF at = PointYX(p);
            if (p.Ok()) {
                PlayBlt(m_device, {}, RectF(at.X, at.Y, width, height), {}, rop);
            }
            return;
        }
        case kStretchDib:
        case kDibStretchBlt:
        case kDibBitBlt: {
            const DWORD rop = p.U32();
            bool withBitmap = function == kStretchDib ||
                              p.Remaining() > std::size_t{static_cast<WORD>(function >> 8)} * 2 - 4;
            if (function == kStretchDib) {
                withBitmap = p.U16() != kPaletteIndices;
            }
            RectF source;
            if (function != kDibBitBlt) {
                source.Height = p.Short();
                source.Width = p.Short();
            }
            source.Y = p.Short();
            source.X = p.Short();
            if (!withBitmap) {
                p.Skip(2);
            }
            RectF dest;
            dest.Height = p.Short();
            dest.Width = p.Short();
            dest.Y = p.Short();
            dest.X = p.Short();
            if (function == kDibBitBlt) {
                source.Width = dest.Width;
                source.Height = dest.Height;
            }
            if (!p.Ok()) {
                return;
            }
            const Dib dib = withBitmap ? DecodePackedDib(p.Bytes(p.Remaining())) : Dib{};
            PlayBlt(m_device, dib, dest, source, rop,
                    function == kStretchDib ? SourceRows::AsStored : SourceRows::FromTop);
            return;
        }
        default:
            break;
    }
}

/// The window that a metafile without a placeable header sets for itself, or else the area
/// that its records paint, taking logical units for pixels.
std::optional<RectF> OwnWindow(std::span<const BYTE> file, const Header& header) {
    std::optional<PointF> origin;
    std::optional<PointF> extent;
    ForEachRecord(file, header.records, [&](WORD function, Params params) {
        if ((function == kSetWindowOrg && !origin) || (function == kSetWindowExt && !extent)) {
            const PointF point = PointYX(params);
            if (params.Ok()) {
                (function == kSetWindowOrg ? origin : extent) = point;
            }
        }
    });
    if (extent && extent->X != 0 && extent->Y != 0) {
        const PointF corner = origin.value_or(PointF());
        return RectF(corner.X, corner.Y, extent->X, extent->Y);
    }
    Gdiplus::Bitmap scratch(1, 1);
    Device device(scratch, Gdiplus::Matrix(), PointF(kPixelsPerMillimetre, kPixelsPerMillimetre));
    device.MeasureOnly();
    WmfPlayer player(device, header.objects);
    ForEachRecord(file, header.records,
                  [&player](WORD function, Params params) { player.Play(function, params); });
    const RectF painted = device.Painted();
    if (painted.IsEmptyArea()) {
        return std::nullopt;
    }
    const REAL left = std::floor(painted.X);
    const REAL top = std::floor(painted.Y);
    return RectF(left, top, std::ceil(painted.GetRight()) - left,
                 std::ceil(painted.GetBottom()) - top);
}

}  // namespace

bool IsWmf(std::span<const BYTE> file) {
    return ReadHeader(file).has_value();
}

PixelBuffer PlayWmf(std::span<const BYTE> file) {
    const std::optional<Header> header = ReadHeader(file);
    if (!header) {
        return {};
    }
    std::optional<RectF> window = header->bounds;
    REAL pixelsPerUnit = kScreenDpi / header->unitsPerInch;
    if (!window) {
        window = OwnWindow(file, *header);
        pixelsPerUnit = 1;
    }
    if (!window) {
        return {};
    }
    const std::optional<Gdiplus::Size> size =
        PictureSize(static_cast<double>(window->Width) * pixelsPerUnit,
                    static_cast<double>(window->Height) * pixelsPerUnit);
    if (!size) {
        return {};
    }
    Gdiplus::Bitmap picture(size->Width, size->Height);
    if (picture.GetLastStatus() != Gdiplus::Ok) {
        return {};
    }
    bool complete = false;
    {
        Device device(picture, Gdiplus::Matrix(),
                      PointF(kPixelsPerMillimetre, kPixelsPerMillimetre));
        DcState& state = device.State();
        state.mapMode = kMapAnisotropic;
        state.windowOrg = PointF(window->X, window->Y);
        device.SetWindowExt(PointF(window->Width, window->Height));
        device.SetViewportExt(
            PointF(static_cast<REAL>(size->Width), static_cast<REAL>(size->Height)));
        WmfPlayer player(device, header->objects);
        complete = ForEachRecord(file, header->records, [&player](WORD function, Params params) {
            player.Play(function, params);
        });
    }
    return complete ? PixelsOf(picture) : PixelBuffer();
}

}  // namespace tessarine::metafile
