/*
 * Reads the first picture of a GIF file onto a canvas the size of its screen, and writes GIF files
 * of one picture, both through giflib. Probe and Decode share WithFirstFrame, which opens the
 * file, walks its records to the first image descriptor and hands over the library handle where
 * the pixel rows begin. Encode reduces the colours first, then has Write send the records in the
 * order the format demands. The library reaches the bytes through ReadFromSpan and AppendToBytes,
 * and the object behind UserData must stay alive until the handle is closed.
 */
#include <tessarine/platform/system/limits.h>

#include "platform/codecs/codec.h"
#include "platform/codecs/gif_palette.h"
#include "platform/codecs/pixel_rows.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <gif_lib.h>

namespace tessarine::codecs {

namespace {

constexpr std::array<std::array<BYTE, 6>, 2> kSignatures = {{
    {'G', 'I', 'F', '8', '7', 'a'},
    {'G', 'I', 'F', '8', '9', 'a'},
}};

struct InterlacePass {
    int first;
    int step;
};
// Interlaced rows come in four passes that fill the gaps of the earlier ones. A height of 10 gives
// 0 8, then 4, then 2 6, then 1 3 5 7 9, so no row is missed or repeated.
constexpr std::array<InterlacePass, 4> kInterlacePasses = {{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};

constexpr int kGraphicsControlLength = 4;
constexpr int kColourResolution = 8;

bool HasSignature(std::span<const BYTE> file) {
    return std::any_of(kSignatures.begin(), kSignatures.end(), [&](const auto& signature) {
        return file.size() >= signature.size() &&
               std::equal(signature.begin(), signature.end(), file.begin());
    });
}

struct Source {
    std::span<const BYTE> file;
    std::size_t offset = 0;
};

// Near the end of the file this returns fewer bytes than asked for, which the library takes as a
// failed read. A negative length counts as 0.
int ReadFromSpan(GifFileType* gif, GifByteType* data, int length) {
    auto* source = static_cast<Source*>(gif->UserData);
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(length, 0)),
                                       source->file.size() - source->offset);
    std::memcpy(data, source->file.data() + source->offset, count);
    source->offset += count;
    return static_cast<int>(count);
}

struct CloseReader {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using Reader = std::unique_ptr<GifFileType, CloseReader>;

Reader Open(Source& source) {
    int error = 0;
    // The handle keeps the address of `source`, so the caller's Source has to outlive it.
    Reader gif(DGifOpen(&source, ReadFromSpan, &error));
    if (gif && !IsBitmapSizeAllowed(gif->SWidth, gif->SHeight)) {
        gif.reset();
    }
    return gif;
}

/// The first picture's place on the screen, read up to its pixels.
struct Frame {
    CRect rect;
    // Belongs to the library handle and is valid only while that is open.
    const ColorMapObject* colours = nullptr;
    int transparentIndex = NO_TRANSPARENT_COLOR;
    bool interlaced = false;
};

/// Reads the graphic control of the first picture, skipping every other extension.
bool ReadExtension(GifFileType* gif, Frame& frame) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK) {
        return false;
    }
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= kGraphicsControlLength) {
        GraphicsControlBlock control{};
        DGifExtensionToGCB(block[0], block + 1, &control);
        frame.transparentIndex = control.TransparentColor;
    }
    // The remaining blocks of the extension have to be read as well, or the next record type would
    // be taken from the middle of it.
    while (block) {
        if (DGifGetExtensionNext(gif, &block) != GIF_OK) {
            return false;
        }
    }
    return true;
}

std::optional<Frame> ReadToFirstFrame(GifFileType* gif) {
    Frame frame;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &record) != GIF_OK) {
            return std::nullopt;
        }
        if (record == EXTENSION_RECORD_TYPE) {
            if (!ReadExtension(gif, frame)) {
                return std::nullopt;
            }
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            break;
        } else {
            // Reaching the trailer here means that the file holds no picture.
            return std::nullopt;
        }
    }
    if (DGifGetImageDesc(gif) != GIF_OK) {
        return std::nullopt;
    }
    const GifImageDesc& desc = gif->Image;
    frame.rect = CRect(CPoint(desc.Left, desc.Top), CSize(desc.Width, desc.Height));
    // The picture's own colour map goes before the screen's. With neither, the indices have no
    // meaning and the file is refused.
    frame.colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    frame.interlaced = desc.Interlace;
    // Decoding costs what the picture claims, even where the screen cuts it off.
    if (!frame.colours || (!frame.rect.IsRectEmpty() &&
                           !IsBitmapSizeAllowed(frame.rect.Width(), frame.rect.Height()))) {
        return std::nullopt;
    }
    return frame;
}

CRect ScreenOf(const GifFileType* gif) {
    return {0, 0, gif->SWidth, gif->SHeight};
}

// A frame that leaves part of the screen uncovered counts as alpha even without a transparent
// index: on a 10 x 10 screen, a 10 x 8 frame meets it in 10 x 8, which is not the whole.
bool HasAlpha(const GifFileType* gif, const Frame& frame) {
    return frame.transparentIndex != NO_TRANSPARENT_COLOR ||
           (frame.rect & ScreenOf(gif)) != ScreenOf(gif);
}

// Starts from opaque black, so an index past the end of the file's map still finds a defined
// colour. The transparent entry is cleared last, because the map gives it a colour too.
std::array<RGBQUAD, kMaxPaletteColours> PaletteOf(const Frame& frame) {
    std::array<RGBQUAD, kMaxPaletteColours> palette;
    palette.fill(Opaque(0, 0, 0));
    const int count = std::clamp(frame.colours->ColorCount, 0, kMaxPaletteColours);
    for (int i = 0; i < count; ++i) {
        const GifColorType& colour = frame.colours->Colors[i];
        palette[i] = Opaque(colour.Red, colour.Green, colour.Blue);
    }
    if (frame.transparentIndex >= 0 && frame.transparentIndex < kMaxPaletteColours) {
        palette[frame.transparentIndex] = RGBQUAD{};
    }
    return palette;
}

/// The frame's rows in the order they are stored.
std::vector<int> RowOrder(const Frame& frame) {
    std::vector<int> rows;
    const int height = frame.rect.Height();
    rows.reserve(height);
    if (!frame.interlaced) {
        for (int y = 0; y < height; ++y) {
            rows.push_back(y);
        }
        return rows;
    }
    for (const InterlacePass& pass : kInterlacePasses) {
        for (int y = pass.first; y < height; y += pass.step) {
            rows.push_back(y);
        }
    }
    return rows;
}

bool DrawFrame(GifFileType* gif, const Frame& frame, PixelBuffer& canvas) {
    const std::span<RGBQUAD> pixels = canvas.MutablePixels();
    if (pixels.empty()) {
        return false;
    }
    const auto palette = PaletteOf(frame);
    std::vector<GifPixelType> line(frame.rect.Width());
    const int visibleLeft = std::max(0, -frame.rect.left);
    // Cuts the row at the right edge of the screen: a frame 10 wide at column 6 of a 12-wide
    // screen gives min(10, 6) = 6 visible pixels. A frame that starts beyond the edge gives a
    // negative limit, and the loop does not run.
    const int visibleRight = std::min(frame.rect.Width(), canvas.Width() - frame.rect.left);
    for (const int row : RowOrder(frame)) {
        if (DGifGetLine(gif, line.data(), static_cast<int>(line.size())) != GIF_OK) {
            return false;
        }
        // The row is read before this test because the compressed pixels run on from one row to
        // the next; without the read, later rows would be drawn in the wrong place.
        const int y = frame.rect.top + row;
        if (y < 0 || y >= canvas.Height()) {
            continue;
        }
        const std::span<RGBQUAD> target = MutableRow(pixels, canvas.Width(), y);
        for (int x = visibleLeft; x < visibleRight; ++x) {
            target[frame.rect.left + x] = palette[line[x]];
        }
    }
    return true;
}

/// Opens the file and reads it up to its first frame, then hands both to `use`, whose result it
/// gives; nothing for a file that is not a GIF or that has no frame.
template <typename Result, typename Use>
std::optional<Result> WithFirstFrame(std::span<const BYTE> file, Use use) {
    if (!HasSignature(file)) {
        return std::nullopt;
    }
    // Declared before the handle, so that it is destroyed after the handle is closed.
    Source source{file};
    const Reader gif = Open(source);
    if (!gif) {
        return std::nullopt;
    }
    const std::optional<Frame> frame = ReadToFirstFrame(gif.get());
    if (!frame) {
        return std::nullopt;
    }
    return use(gif.get(), *frame);
}

std::optional<ImageInfo> Probe(std::span<const BYTE> file) {
    return WithFirstFrame<ImageInfo>(file, [](GifFileType* gif, const Frame& frame) {
        return ImageInfo{ImageFormat::Gif, CSize(gif->SWidth, gif->SHeight), HasAlpha(gif, frame)};
    });
}

std::optional<DecodedImage> Decode(std::span<const BYTE> file, int) {
    return WithFirstFrame<DecodedImage>(
        file, [](GifFileType* gif, const Frame& frame) -> std::optional<DecodedImage> {
            const bool hasAlpha = HasAlpha(gif, frame);
            // DrawFrame writes just where the frame meets the screen, so the values Create gives
            // the other pixels reach the result. The uninitialized kind of buffer would not do
            // here.
            DecodedImage image{{ImageFormat::Gif, CSize(gif->SWidth, gif->SHeight), hasAlpha},
                               PixelBuffer::Create(gif->SWidth, gif->SHeight)};
            if (image.pixels.IsEmpty() || !DrawFrame(gif, frame, image.pixels)) {
                return std::nullopt;
            }
            if (!hasAlpha) {
                image.pixels.MarkOpaque();
            }
            return image;
        });
}

// An exception must not pass through the C library, so running out of memory is reported as zero
// bytes written, which makes the library call fail.
int AppendToBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* bytes = static_cast<Bytes*>(gif->UserData);
    try {
        bytes->insert(bytes->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return length;
}

struct CloseWriter {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};
using Writer = std::unique_ptr<GifFileType, CloseWriter>;

struct FreeColourMap {
    void operator()(ColorMapObject* colours) const { GifFreeMapObject(colours); }
};

// GIF colour maps hold a power of two of entries, at least 2. Five colours need 3 bits and become
// 8 entries, the last three black. The library copies the entries, so the vector may go
// afterwards.
std::unique_ptr<ColorMapObject, FreeColourMap> MakeColourMap(const std::vector<RGBQUAD>& palette) {
    int bits = 1;
    while ((1 << bits) < static_cast<int>(palette.size())) {
        ++bits;
    }
    std::vector<GifColorType> colours(std::size_t{1} << bits, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette.size(); ++i) {
        colours[i] = {palette[i].rgbRed, palette[i].rgbGreen, palette[i].rgbBlue};
    }
    return std::unique_ptr<ColorMapObject, FreeColourMap>(
        GifMakeMapObject(static_cast<int>(colours.size()), colours.data()));
}

bool WriteTransparency(GifFileType* gif, int transparentIndex) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.DelayTime = 0;
    control.TransparentColor = transparentIndex;
    std::array<GifByteType, kGraphicsControlLength> block{};
    EGifGCBToExtension(&control, block.data());
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, kGraphicsControlLength, block.data()) ==
           GIF_OK;
}

// The condition sends the records in file order: screen, transparency if there is some, then the
// picture, which has no map of its own and uses the screen's. The version is set first because it
// is written ahead of the screen, and the transparency block needs 89a.
bool Write(GifFileType* gif, const PixelBuffer& pixels, IndexedImage& image) {
    const auto colours = MakeColourMap(image.palette);
    const bool transparent = image.transparentIndex >= 0;
    EGifSetGifVersion(gif, transparent);
    if (!colours ||
        EGifPutScreenDesc(gif, pixels.Width(), pixels.Height(), kColourResolution, 0,
                          colours.get()) != GIF_OK ||
        (transparent && !WriteTransparency(gif, image.transparentIndex)) ||
        EGifPutImageDesc(gif, 0, 0, pixels.Width(), pixels.Height(), false, nullptr) != GIF_OK) {
        return false;
    }
    for (int y = 0; y < pixels.Height(); ++y) {
        GifPixelType* row = image.indices.data() + static_cast<std::size_t>(y) * pixels.Width();
        if (EGifPutLine(gif, row, pixels.Width()) != GIF_OK) {
            return false;
        }
    }
    return true;
}

// `bytes` is declared before the handle because closing still appends to it, also when an early
// return leaves the closing to CloseWriter. On the normal path release() gives the handle up
// first, so that it is not closed twice.
std::optional<Bytes> Encode(const PixelBuffer& pixels, int) {
    IndexedImage image = ReduceColours(pixels);
    Bytes bytes;
    int error = 0;
    Writer gif(EGifOpen(&bytes, AppendToBytes, &error));
    if (!gif || !Write(gif.get(), pixels, image)) {
        return std::nullopt;
    }
    // Closing writes the trailer; its failure is a failure of the whole file.
    if (EGifCloseFile(gif.release(), &error) != GIF_OK) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

const Codec kGifCodec = {ImageFormat::Gif, Probe, Decode, Encode};

}  // namespace tessarine::codecs
