/*
 * Handles the records that create, select and delete drawing objects, and ignores types it does
 * not know. Objects live in a table keyed by the index that the file assigns, and a later select
 * record looks them up there and gives them to the device. Each creation case reads its fields in
 * record order and reaches Create, which decides whether the table accepts the object.
 */
#include "platform/graphics/metafile/emf_player.h"

namespace tessarine::metafile::emf {

using Gdiplus::REAL;

namespace {

constexpr DWORD kStockFlag = 0x80000000;
constexpr std::size_t kLogFontBytes = 92;
constexpr std::size_t kMaxObjects = 65536;

}  // namespace

void EmfPlayer::Create(DWORD index, GdiObject object) {
    // Indices with the top bit set name stock objects and may not be redefined. When the table is
    // full, an index already in it can still be replaced, but a new one is dropped, so a file
    // cannot grow it past 65536 entries.
    if ((index & kStockFlag) == 0 &&
        (m_objects.size() < kMaxObjects || m_objects.contains(index))) {
        m_objects[index] = std::move(object);
    }
}

void EmfPlayer::PlayObject(DWORD type, std::span<const BYTE> record, Params& p) {
    switch (type) {
        case kSelectObject: {
            const DWORD index = p.U32();
            if ((index & kStockFlag) != 0) {
                m_device.SelectStock(index);
            } else if (const auto found = m_objects.find(index); found != m_objects.end()) {
                m_device.Select(found->second);
            }
            break;
        }
        case kDeleteObject:
            m_objects.erase(p.U32());
            break;
        case kCreatePen: {
            const DWORD index = p.U32();
            LogPen pen;
            pen.style = p.U32();
            pen.width = p.Long();
            // The width is stored as a point of which only x counts; this skips y.
            p.Skip(4);
            pen.color = p.U32();
            if (p.Ok()) {
                Create(index, pen);
            }
            break;
        }
        case kExtCreatePen: {
            constexpr DWORD kGeometric = 0x10000;
            const DWORD index = p.U32();
            // Skips the offsets and sizes of a pattern bitmap, which is not used for pens.
            p.Skip(16);
            LogPen pen;
            pen.style = p.U32();
            const DWORD width = p.U32();
            // Only geometric pens have a width in logical units; others get 0.
            pen.width = (pen.style & kGeometric) != 0 ? static_cast<REAL>(width) : 0;
            const DWORD brushStyle = p.U32();
            pen.color = p.U32();
            // A pen whose brush is null draws nothing, so its whole style is replaced.
            if (brushStyle == kBrushNull) {
                pen.style = kPenNull;
            }
            if (p.Ok()) {
                Create(index, pen);
            }
            break;
        }
        case kCreateBrushIndirect: {
            const DWORD index = p.U32();
            LogBrush brush;
            brush.style = p.U32();
            brush.color = p.U32();
            brush.hatch = p.U32();
            if (p.Ok()) {
                Create(index, brush);
            }
            break;
        }
        case kCreateMonoBrush:
        case kCreateDibPatternBrushPt: {
            const DWORD index = p.U32();
            const DWORD usage = p.U32();
            DWORD info[4];
            for (DWORD& value : info) {
                value = p.U32();
            }
            if (!p.Ok()) {
                break;
            }
            Dib dib = ReadDib(record, usage, info[0], info[1], info[2], info[3]);
            // If the bitmap cannot be read the brush is still created, with a null bitmap, so it
            // takes over the index from any earlier object.
            Create(index, LogBrush{kBrushDibPattern, 0, 0, std::move(dib.bitmap)});
            break;
        }
        case kExtCreateFontIndirectW: {
            const DWORD index = p.U32();
            // The 92 bytes are five 4-byte values, eight single bytes and 32 two-byte characters.
            // Checking them once here covers all the reads below.
            if (p.Remaining() < kLogFontBytes) {
                break;
            }
            LOGFONTW font{};
            font.lfHeight = p.I32();
            font.lfWidth = p.I32();
            font.lfEscapement = p.I32();
            font.lfOrientation = p.I32();
            font.lfWeight = p.I32();
            font.lfItalic = p.U8();
            font.lfUnderline = p.U8();
            font.lfStrikeOut = p.U8();
            font.lfCharSet = p.U8();
            font.lfOutPrecision = p.U8();
            font.lfClipPrecision = p.U8();
            font.lfQuality = p.U8();
            font.lfPitchAndFamily = p.U8();
            // Stops one short of the array, so the zero from the initialiser always ends the name,
            // even if the file fills all 32 characters.
            for (int i = 0; i < LF_FACESIZE - 1; ++i) {
                font.lfFaceName[i] = static_cast<wchar_t>(p.U16());
                if (font.lfFaceName[i] == 0) {
                    break;
                }
            }
            Create(index, font);
            break;
        }
        case kCreatePalette:
            // The palette's colours are not read; the placeholder only occupies the index.
            Create(p.U32(), InertObject{});
            break;
        default:
            break;
    }
}

}  // namespace tessarine::metafile::emf
