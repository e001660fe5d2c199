/*
 * Decodes enhanced metafile records and turns them into calls on the device. Play is the entry
 * point: it dispatches on the record type, sets simple state directly, and hands polygons, text,
 * clip regions and bitmaps to helpers that share its reader. Types it does not list go on to
 * PlayObject. Since state carries over from one record to the next, records must be played in file
 * order.
 */
#include "platform/graphics/metafile/emf_player.h"

#include "platform/graphics/metafile/blt.h"
#include "platform/graphics/metafile/text_bytes.h"

#include <cmath>
#include <vector>

namespace tessarine::metafile::emf {

using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;

namespace {

constexpr DWORD kWindingFill = 2;
constexpr DWORD kClockwise = 2;
constexpr DWORD kOpaqueOption = 2;
constexpr DWORD kClippedOption = 4;
constexpr DWORD kGlyphIndexOption = 0x10;
constexpr DWORD kRegionHeaderBytes = 32;

enum WorldTransformMode : DWORD {
    kWorldIdentity = 1,
    kWorldLeftMultiply = 2,
    kWorldRightMultiply = 3,
    kWorldSet = 4,
};

// Reads all six elements before testing them, so the reader ends up past the matrix even when one
// is infinite or not a number. In that case the result is the identity.
Matrix ReadTransform(Params& p) {
    REAL e[6];
    for (REAL& element : e) {
        element = p.F32();
    }
    for (const REAL element : e) {
        if (!std::isfinite(element)) {
            return {};
        }
    }
    return {e[0], e[1], e[2], e[3], e[4], e[5]};
}

PointF ReadPoint(Params& p) {
    const REAL x = p.Long();
    const REAL y = p.Long();
    return {x, y};
}

}  // namespace

std::span<const BYTE> Part(std::span<const BYTE> record, DWORD offset, DWORD bytes) {
    // Subtracting after the first test avoids a sum that could wrap in 32 bits. In a 100-byte
    // record, offset 40 with 60 bytes fits, but 61 bytes gives an empty part.
    if (offset > record.size() || bytes > record.size() - offset) {
        return {};
    }
    return record.subspan(offset, bytes);
}

Dib ReadDib(std::span<const BYTE> record, DWORD usage, DWORD infoOffset, DWORD infoBytes,
            DWORD bitsOffset, DWORD bitsBytes) {
    constexpr DWORD kPaletteIndices = 1;
    // Such a colour table holds indices into the selected palette, whose colours the player does
    // not keep.
    if (usage == kPaletteIndices) {
        return {};
    }
    return DecodeDib(Part(record, infoOffset, infoBytes), Part(record, bitsOffset, bitsBytes));
}

void EmfPlayer::Poly(DWORD type, Params& p, bool wide) {
    // Skips the record's bounding rectangle, which is not needed for drawing; the other helpers
    // that skip 16 bytes do so for the same reason.
    p.Skip(16);
    const std::vector<PointF> points = p.Points(p.U32(), wide);
    if (!p.Ok()) {
        return;
    }
    switch (type) {
        case kPolyBezier:
        case kPolyBezier16:
            m_device.PolyBezier(points);
            break;
        case kPolygon:
        case kPolygon16:
            m_device.Polygon(points);
            break;
        case kPolyline:
        case kPolyline16:
            m_device.Polyline(points);
            break;
        case kPolyBezierTo:
        case kPolyBezierTo16:
            m_device.PolyBezierTo(points);
            break;
        default:
            m_device.PolylineTo(points);
            break;
    }
}

void EmfPlayer::PolyPoly(DWORD type, Params& p, bool wide) {
    p.Skip(16);
    const DWORD figures = p.U32();
    const DWORD total = p.U32();
    // The file stores one count per figure, then the points of all figures together, so the counts
    // must be read first to reach the points.
    const std::vector<DWORD> counts = p.Counts(figures, true);
    const std::vector<PointF> points = p.Points(total, wide);
    if (!p.Ok()) {
        return;
    }
    if (type == kPolyPolygon || type == kPolyPolygon16) {
        m_device.PolyPolygon(points, counts);
    } else {
        m_device.PolyPolyline(points, counts);
    }
}

void EmfPlayer::Text(std::span<const BYTE> record, Params& p, bool wide) {
    // After the bounds come the graphics mode and two scale factors, 12 bytes that are not used.
    p.Skip(16 + 12);
    const PointF at = ReadPoint(p);
    const DWORD length = p.U32();
    const DWORD offset = p.U32();
    const DWORD options = p.U32();
    const RectF box = p.Box();
    const DWORD advancesOffset = p.U32();
    // No text can have more characters than the record has bytes. Rejecting that here keeps absurd
    // lengths out of the multiplications below.
    if (!p.Ok() || length > record.size()) {
        return;
    }
    const std::span<const BYTE> chars = Part(record, offset, length * (wide ? 2 : 1));
    std::wstring text;
    // Glyph indices are not characters, so for them the text stays empty, yet the device still
    // receives the call with the box and the opaque option.
    if ((options & kGlyphIndexOption) == 0 && wide) {
        Params reader(chars);
        for (std::size_t i = 0; i < chars.size() / 2; ++i) {
            text.push_back(static_cast<wchar_t>(reader.U16()));
        }
    } else if ((options & kGlyphIndexOption) == 0) {
        // Single-byte text is decoded according to the current font, so the font's select record
        // must have been played before.
        text = DecodeFontText(chars, m_device.State().font);
    }
    std::vector<REAL> advances;
    // One 4-byte advance per character: three wide characters take 6 bytes of text and 12 of
    // spacing. An offset of zero, or a list that does not fit, leaves the advances empty.
    Params spacing(advancesOffset == 0 ? std::span<const BYTE>()
                                       : Part(record, advancesOffset, length * 4));
    for (DWORD i = 0; i < length && spacing.Remaining() >= 4; ++i) {
        advances.push_back(spacing.Long());
    }
    const bool hasBox = box.Width != 0 && box.Height != 0;
    const bool clipped = hasBox && (options & kClippedOption) != 0;
    // The box clips this text alone, so the clip is narrowed inside a save and restore pair; -1
    // returns to the state just saved.
    if (clipped) {
        m_device.SaveDc();
        m_device.IntersectClip(box);
    }
    m_device.Text(at, text, advances, hasBox ? &box : nullptr, (options & kOpaqueOption) != 0);
    if (clipped) {
        m_device.RestoreDc(-1);
    }
}

void EmfPlayer::ClipRegion(Params& p) {
    const DWORD bytes = p.U32();
    const DWORD mode = p.U32();
    std::vector<RectF> rects;
    // Without room for the 32-byte region header there are no rectangles, and the empty list is
    // passed on with its mode.
    if (bytes >= kRegionHeaderBytes) {
        p.Skip(8);
        const DWORD count = p.U32();
        p.Skip(20);
        // The count must fit both the bytes left in the record and the size the region declares,
        // at 16 bytes a rectangle. A declared size of 64 allows (64 - 32) / 16 = 2. This also
        // bounds the loop before anything is stored.
        if (count > p.Remaining() / 16 || count > (bytes - kRegionHeaderBytes) / 16) {
            return;
        }
        for (DWORD i = 0; i < count; ++i) {
            rects.push_back(p.Box());
        }
    }
    if (p.Ok()) {
        m_device.SelectClipRects(rects, static_cast<int>(mode));
    }
}

// Reads two record layouts into the same variables. The two device-independent bitmap types put
// the source before the bitmap's offsets, while the others start with the full destination and the
// raster operation.
void EmfPlayer::Blt(DWORD type, std::span<const BYTE> record, Params& p) {
    p.Skip(16);
    RectF dest;
    RectF source;
    DWORD rop = 0;
    DWORD usage = 0;
    DWORD info[4] = {};
    SourceRows rows = SourceRows::FromTop;
    if (type == kStretchDiBits || type == kSetDiBitsToDevice) {
        dest.X = p.Long();
        dest.Y = p.Long();
        // The braces matter: they evaluate the reads from left to right, in the order of the file,
        // which function call arguments would not guarantee.
        source = {p.Long(), p.Long(), p.Long(), p.Long()};
        for (DWORD& value : info) {
            value = p.U32();
        }
        usage = p.U32();
        rows = SourceRows::AsStored;
        if (type == kStretchDiBits) {
            rop = p.U32();
            dest.Width = p.Long();
            dest.Height = p.Long();
        } else {
            constexpr DWORD kSourceCopy = 0x00CC0020;
            // This record carries no raster operation or destination size, so it is a plain copy
            // at the source's size.
            rop = kSourceCopy;
            dest.Width = source.Width;
            dest.Height = source.Height;
        }
    } else {
        dest = {p.Long(), p.Long(), p.Long(), p.Long()};
        rop = p.U32();
        source.X = p.Long();
        source.Y = p.Long();
        // Skips the source's transform of six floats and its background colour.
        p.Skip(24 + 4);
        usage = p.U32();
        for (DWORD& value : info) {
            value = p.U32();
        }
        // Without a source size of its own, the record copies one to one.
        source.Width = dest.Width;
        source.Height = dest.Height;
        if (type == kStretchBlt || type == kAlphaBlend) {
            source.Width = p.Long();
            source.Height = p.Long();
        }
        // Here the field read as the raster operation holds blending parameters instead, so it is
        // replaced and the bitmap is drawn as a plain copy.
        if (type == kAlphaBlend) {
            constexpr DWORD kSourceCopy = 0x00CC0020;
            rop = kSourceCopy;
        }
    }
    if (!p.Ok()) {
        return;
    }
    const Dib dib =
        info[1] == 0 ? Dib{} : ReadDib(record, usage, info[0], info[1], info[2], info[3]);
    PlayBlt(m_device, dib, dest, source, rop, rows);
}

void EmfPlayer::Play(DWORD type, std::span<const BYTE> record) {
    // Reading starts after the type and size, but offsets inside a record count from its start, so
    // helpers that follow them also get the whole record.
    Params p(record, kRecordHeaderBytes);
    DcState& state = m_device.State();
    switch (type) {
        case kPolyBezier:
        case kPolygon:
        case kPolyline:
        case kPolyBezierTo:
        case kPolylineTo:
            Poly(type, p, true);
            break;
        case kPolyBezier16:
        case kPolygon16:
        case kPolyline16:
        case kPolyBezierTo16:
        case kPolylineTo16:
            Poly(type, p, false);
            break;
        case kPolyPolyline:
        case kPolyPolygon:
            PolyPoly(type, p, true);
            break;
        case kPolyPolyline16:
        case kPolyPolygon16:
            PolyPoly(type, p, false);
            break;
        case kSetWindowExtEx:
            m_device.SetWindowExt(ReadPoint(p));
            break;
        case kSetWindowOrgEx:
            state.windowOrg = ReadPoint(p);
            break;
        case kSetViewportExtEx:
            m_device.SetViewportExt(ReadPoint(p));
            break;
        case kSetViewportOrgEx:
            state.viewportOrg = ReadPoint(p);
            break;
        case kScaleViewportExtEx:
        case kScaleWindowExtEx: {
            const REAL xNumerator = p.Long();
            const REAL xDenominator = p.Long();
            const REAL yNumerator = p.Long();
            const REAL yDenominator = p.Long();
            // A zero denominator leaves the extent unchanged.
            if (!p.Ok() || xDenominator == 0 || yDenominator == 0) {
                break;
            }
            const bool window = type == kScaleWindowExtEx;
            const PointF& ext = window ? state.windowExt : state.viewportExt;
            // Works in floating point, so nothing is truncated: an extent of 5 scaled by 1 / 2
            // becomes 2.5.
            const PointF scaled(ext.X * xNumerator / xDenominator,
                                ext.Y * yNumerator / yDenominator);
            window ? m_device.SetWindowExt(scaled) : m_device.SetViewportExt(scaled);
            break;
        }
        case kSetPixelV: {
            const PointF at = ReadPoint(p);
            m_device.SetPixel(at, p.U32());
            break;
        }
        case kSetMapMode:
            state.mapMode = static_cast<int>(p.U32());
            break;
        case kSetBkMode:
            state.backgroundMode = static_cast<int>(p.U32());
            break;
        case kSetPolyFillMode:
            state.fillMode =
                p.U32() == kWindingFill ? Gdiplus::FillModeWinding : Gdiplus::FillModeAlternate;
            break;
        case kSetTextAlign:
            state.textAlign = p.U32();
            break;
        case kSetTextColor:
            state.textColor = p.U32();
            break;
        case kSetBkColor:
            state.backgroundColor = p.U32();
            break;
        case kSetArcDirection:
            state.clockwiseArcs = p.U32() == kClockwise;
            break;
        case kOffsetClipRgn:
            m_device.OffsetClip(ReadPoint(p));
            break;
        case kMoveToEx:
            m_device.MoveTo(ReadPoint(p));
            break;
        case kLineTo:
            m_device.LineTo(ReadPoint(p));
            break;
        case kExcludeClipRect:
            m_device.ExcludeClip(p.Box());
            break;
        case kIntersectClipRect:
            m_device.IntersectClip(p.Box());
            break;
        case kSaveDc:
            m_device.SaveDc();
            break;
        case kRestoreDc:
            // Read as signed, because negative values count back from the latest save.
            m_device.RestoreDc(p.I32());
            break;
        case kSetWorldTransform: {
            const Matrix world = ReadTransform(p);
            if (p.Ok()) {
                m_device.SetWorldTransform(world);
            }
            break;
        }
        case kModifyWorldTransform: {
            const Matrix change = ReadTransform(p);
            // The mode follows the matrix, so the matrix is read even for the identity mode, which
            // ignores it.
            const DWORD mode = p.U32();
            if (!p.Ok()) {
                break;
            }
            Matrix world = state.world;
            if (mode == kWorldIdentity) {
                world.Reset();
            } else if (mode == kWorldLeftMultiply) {
                // Prepending applies the change before the current transform. If the world doubles
                // and the change adds 10, x = 1 becomes (1 + 10) * 2 = 22; appending gives 1 * 2 +
                // 10 = 12.
                world.Multiply(&change, Gdiplus::MatrixOrderPrepend);
            } else if (mode == kWorldRightMultiply) {
                world.Multiply(&change, Gdiplus::MatrixOrderAppend);
            } else if (mode == kWorldSet) {
                world = change;
            }
            m_device.SetWorldTransform(world);
            break;
        }
        case kEllipse:
            m_device.Ellipse(p.Box());
            break;
        case kRectangle:
            m_device.Rectangle(p.Box());
            break;
        case kRoundRect: {
            const RectF box = p.Box();
            const REAL width = p.Long();
            const REAL height = p.Long();
            if (p.Ok()) {
                m_device.RoundRect(box, Gdiplus::SizeF(width, height));
            }
            break;
        }
        case kArc:
        case kArcTo:
        case kChord:
        case kPie: {
            const RectF box = p.Box();
            const PointF start = ReadPoint(p);
            const PointF end = ReadPoint(p);
            if (!p.Ok()) {
                break;
            }
            const ArcKind kind = type == kChord   ? ArcKind::Chord
                                 : type == kPie   ? ArcKind::Pie
                                 : type == kArcTo ? ArcKind::ArcTo
                                                  : ArcKind::Arc;
            m_device.Arc(kind, box, start, end);
            break;
        }
        case kAngleArc: {
            const PointF centre = ReadPoint(p);
            const auto radius = static_cast<REAL>(p.U32());
            const REAL start = p.F32();
            const REAL sweep = p.F32();
            // Angles come from the file as raw floats, so infinities and values that are not
            // numbers are stopped before they reach the arc geometry.
            if (p.Ok() && std::isfinite(start) && std::isfinite(sweep)) {
                m_device.AngleArc(centre, radius, start, sweep);
            }
            break;
        }
        case kBeginPath:
            m_device.BeginPath();
            break;
        case kEndPath:
            m_device.EndPath();
            break;
        case kCloseFigure:
            m_device.CloseFigure();
            break;
        case kFillPath:
            m_device.FillPath();
            break;
        case kStrokeAndFillPath:
            m_device.StrokeAndFillPath();
            break;
        case kStrokePath:
            m_device.StrokePath();
            break;
        case kAbortPath:
            m_device.AbortPath();
            break;
        case kSelectClipPath:
            m_device.SelectClipPath(static_cast<int>(p.U32()));
            break;
        case kExtSelectClipRgn:
            ClipRegion(p);
            break;
        case kExtTextOutA:
            Text(record, p, false);
            break;
        case kExtTextOutW:
            Text(record, p, true);
            break;
        case kBitBlt:
        case kStretchBlt:
        case kStretchDiBits:
        case kSetDiBitsToDevice:
        case kAlphaBlend:
            Blt(type, record, p);
            break;
        default:
            // Object records arrive here along with unknown types and the file's header record,
            // which PlayObject ignores.
            PlayObject(type, record, p);
            break;
    }
}

}  // namespace tessarine::metafile::emf
