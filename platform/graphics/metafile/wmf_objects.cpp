/*
 * Keeps the metafile's object table and plays the records that create, select and delete objects.
 * Records refer to objects by slot number alone, so the order in which slots are filled has to
 * match what the file's writer counted on.
 */
#include "platform/graphics/metafile/dib.h"
#include "platform/graphics/metafile/wmf_player.h"

#include <algorithm>

namespace tessarine::metafile::wmf {

using Gdiplus::REAL;

namespace {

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
    // Takes at most 31 bytes, so the last element of the zeroed lfFaceName remains the terminator.
    // Asking for no more than what remains lets a record with a shorter name be read without
    // failing.
    const std::span<const BYTE> face =
        params.Bytes(std::min<std::size_t>(params.Remaining(), LF_FACESIZE - 1));
    for (std::size_t i = 0; i < face.size() && face[i] != 0; ++i) {
        font.lfFaceName[i] = face[i];
    }
    return font;
}

}  // namespace

// The lowest free slot is used, as in GDI: with slots 0 to 2 taken and 1 deleted, the next object
// becomes 1. When the table is full the object is dropped.
void WmfPlayer::Create(GdiObject object) {
    for (std::optional<GdiObject>& slot : m_objects) {
        if (!slot) {
            slot = std::move(object);
            return;
        }
    }
}

void WmfPlayer::PlayObject(WORD function, Params& p) {
    switch (function) {
        case kCreatePenIndirect: {
            LogPen pen;
            pen.style = p.U16();
            pen.width = p.Short();
            // The width is stored as a point, of which only x counts.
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
            // Skips the style and colour usage words that precede the packed bitmap.
            p.Skip(4);
            Dib dib = DecodePackedDib(p.Bytes(p.Remaining()));
            brush.pattern = std::move(dib.bitmap);
            Create(brush);
            break;
        }
        case kCreatePatternBrush:
            // The bitmap is not read, but the brush must still take a slot, or later indexes would
            // point at the wrong objects. The inert objects below are there for the same reason.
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
            // An index beyond the table or an empty slot leaves the current selection as it is.
            if (index < m_objects.size() && m_objects[index]) {
                m_device.Select(*m_objects[index]);
            }
            break;
        }
        case kDeleteObject: {
            const WORD index = p.U16();
            if (index < m_objects.size()) {
                // DcState holds pen, brush and font by value, so emptying the slot does not
                // disturb what is selected. The slot becomes free for Create.
                m_objects[index].reset();
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace tessarine::metafile::wmf
