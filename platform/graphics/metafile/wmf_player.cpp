/*
 * Carries out one record at a time: Play reads the parameters that belong to a function code and
 * turns them into changes of the device's state or drawing calls on it, leaving unfamiliar codes
 * to PlayObject. The state lives in the device between calls, so records have to arrive in file
 * order. Most parameters are stored in the reverse order of the matching GDI call's arguments,
 * which makes the order of the reads below part of the format.
 */
#include "platform/graphics/metafile/wmf_player.h"

#include "platform/graphics/metafile/blt.h"
#include "platform/graphics/metafile/dib.h"
#include "platform/graphics/metafile/text_bytes.h"

#include <algorithm>

namespace tessarine::metafile::wmf {

using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;

namespace {

constexpr WORD kWindingFill = 2;
constexpr WORD kOpaqueOption = 2;
constexpr WORD kClippedOption = 4;
constexpr WORD kPaletteIndices = 1;

}  // namespace

// The words 50, 30, 20, 10 give left 10, top 20, width 20 and height 30. Edges stored the other
// way round give a negative width or height.
RectF BoxBottomUp(Params& params) {
    const REAL bottom = params.Short();
    const REAL right = params.Short();
    const REAL top = params.Short();
    const REAL left = params.Short();
    return {left, top, right - left, bottom - top};
}

PointF PointYX(Params& params) {
    // Each read advances the reader, so y has to be taken in its own statement before x.
    const REAL y = params.Short();
    const REAL x = params.Short();
    return {x, y};
}

void WmfPlayer::Text(PointF at, std::span<const BYTE> bytes, std::span<const REAL> advances,
                     const RectF* box, WORD options) {
    // The bytes have no meaning without the selected font, whose character set decides how they
    // are decoded. A font must therefore be selected before the text record plays.
    const std::wstring text = DecodeFontText(bytes, m_device.State().font);
    const bool clipped = box && (options & kClippedOption) != 0;
    if (clipped) {
        // The save and restore pair confines the narrowed clip to this one text. Both tests use
        // the same flag, so the device's save stack stays balanced for the file's own SaveDC
        // records.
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
            // The number is signed: in GDI a negative one counts back from the latest save, so -1
            // must not turn into 65535.
            m_device.RestoreDc(p.I16());
            break;
        case kSetBkMode:
            state.backgroundMode = p.U16();
            break;
        case kSetMapMode:
            state.mapMode = p.U16();
            break;
        case kSetPolyFillMode:
            // Any value other than kWindingFill selects alternate filling.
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
            // Extents go through the device's setters, here and when scaling, whereas origins are
            // written straight into the state.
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
            // A zero denominator, or a record too short to hold all four numbers, leaves the
            // extent unchanged.
            if (!p.Ok() || yDenominator == 0 || xDenominator == 0) {
                break;
            }
            const PointF& ext = function == kScaleWindowExt ? state.windowExt : state.viewportExt;
            // Multiplies before dividing: an extent of 100 scaled by 3 over 2 becomes 150. The
            // other axis is scaled independently.
            const PointF scaled(ext.X * xNumerator / xDenominator,
                                ext.Y * yNumerator / yDenominator);
            function == kScaleWindowExt ? m_device.SetWindowExt(scaled)
                                        : m_device.SetViewportExt(scaled);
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
            // Point lists store x before y, unlike the single points read by PointYX. A count
            // larger than the record can hold gives an empty list instead of a huge allocation.
            const std::vector<PointF> points = p.Points(p.U16(), false);
            function == kPolygon ? m_device.Polygon(points) : m_device.Polyline(points);
            break;
        }
        case kPolyPolygon: {
            const std::vector<DWORD> counts = p.Counts(p.U16(), false);
            // At most 65535 counts of at most 65535 each add up to 4294836225, which fits even a
            // 32-bit size. Counts of 3 and 4 call for 7 points, read as one run.
            std::size_t total = 0;
            for (const DWORD count : counts) {
                total += count;
            }
            const std::vector<PointF> points = p.Points(total, false);
            // The counts index into the points, so they are only passed on when both lists were
            // read in full.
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
            // The corner size comes before the box and must be read first; as call arguments the
            // reads would have no fixed order.
            const REAL height = p.Short();
            const REAL width = p.Short();
            m_device.RoundRect(BoxBottomUp(p), Gdiplus::SizeF(width, height));
            break;
        }
        case kArc:
        case kPie:
        case kChord: {
            // The end point is stored ahead of the start point. Swapping them would draw the rest
            // of the outline instead.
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
            // Read ahead of the call because the colour precedes the point in the record.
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
            // Strings are padded to a whole word: 5 bytes are followed by 1 byte of padding, and
            // the position comes after that.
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
            // The rectangle is present only when one of these options is set; reading it otherwise
            // would consume the start of the string. Its edges run left, top, right, bottom,
            // unlike BoxBottomUp.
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
            // The spacing array is optional. If fewer than two bytes per string byte remain, the
            // advances stay empty and the text is still drawn.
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
                // There is no source bitmap, so an empty one is passed and the raster operation
                // works with the destination rectangle alone.
                PlayBlt(m_device, {}, RectF(at.X, at.Y, width, height), {}, rop);
            }
            return;
        }
        case kStretchDib:
        case kDibStretchBlt:
        case kDibBitBlt: {
            const DWORD rop = p.U32();
            // For the two DIB blits, the high byte of the function code is the number of parameter
            // words in the form without a bitmap. DIBBITBLT is 0x0940, so that form has 9 words or
            // 18 bytes, 14 after the raster operation; more than 14 means a bitmap follows.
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
                // This record stores a single size, as it copies without stretching.
                source.Width = dest.Width;
                source.Height = dest.Height;
            }
            // Checked before decoding, since the bitmap is whatever remains after the fixed
            // parameters.
            if (!p.Ok()) {
                return;
            }
            const Dib dib = withBitmap ? DecodePackedDib(p.Bytes(p.Remaining())) : Dib{};
            PlayBlt(m_device, dib, dest, source, rop,
                    function == kStretchDib ? SourceRows::AsStored : SourceRows::FromTop);
            return;
        }
        default:
            // Codes that PlayObject does not handle either are ignored, so an unsupported record
            // does not stop the picture.
            PlayObject(function, p);
            break;
    }
}

}  // namespace tessarine::metafile::wmf
