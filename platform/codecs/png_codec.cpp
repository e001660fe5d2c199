/*
 * Reads and writes PNG through libpng, with memory in place of files and errors turned into long
 * jumps. Decoding checks the signature, reads the header, allocates the picture and has the
 * library convert the stored samples to BGRA directly in its rows. Encoding hands over the rows as
 * they lie in memory and drops the alpha channel if the picture is opaque. A failure at any of
 * these steps gives an empty result, so a picture damaged among its rows is refused whole.
 */
#include <tessarine/platform/system/limits.h>

#include "platform/codecs/codec.h"
#include "platform/codecs/pixel_rows.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

#include <png.h>

// Gamma and colour profiles are not applied: the samples are taken as they are stored, as the
// other formats' are.

namespace tessarine::codecs {

namespace {

constexpr std::array<BYTE, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Pages are mostly photographs, where zlib's level 3 took a third of the time of its default for
// files no larger. Flat artwork comes out up to a fifth larger.
constexpr int kCompressionLevel = 3;

// Larger ancillary chunks (text, profiles) are dropped unread rather than held in memory.
constexpr png_alloc_size_t kMaxChunkBytes = png_alloc_size_t{8} << 20;

bool HasSignature(std::span<const BYTE> file) {
    return file.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), file.begin());
}

// An error handler must not return to libpng. The jump lands in the function that last called
// `setjmp` on this `png`, so each function that may raise an error arms it for itself.
[[noreturn]] void JumpBack(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void DiscardWarning(png_structp, png_const_charp) {}

struct Source {
    std::span<const BYTE> file;
    std::size_t offset = 0;
};

void ReadFromSpan(png_structp png, png_bytep data, std::size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    // `offset` never passes the file's size, so the subtraction cannot wrap, whereas adding
    // `length` to `offset` might. With 100 bytes and the offset at 90, a request for 20 finds 10
    // left and fails.
    if (source->file.size() - source->offset < length) {
        png_error(png, "cut short");
    }
    std::memcpy(data, source->file.data() + source->offset, length);
    source->offset += length;
}

/// Each function below that calls `setjmp` keeps only trivially destructible locals, so that the
/// jump back skips no destructor.
struct Reader {
    explicit Reader(std::span<const BYTE> file) : source{file} {
        // Either creation may return null. `info` then stays null as well, so `ReadHeader` needs
        // to test only that one.
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, DiscardWarning);
        if (png) {
            info = png_create_info_struct(png);
        }
    }
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    png_structp png = nullptr;
    png_infop info = nullptr;
    // The library keeps a pointer to this member from `ReadHeader` on, so the reader must stay
    // where it is and cannot be copied.
    Source source;
};

bool ReadHeader(Reader& reader) {
    // The null test comes first because `png_jmpbuf` needs a valid `png`.
    if (!reader.info || setjmp(png_jmpbuf(reader.png))) {
        return false;
    }
    // The limits must be in place before `png_read_info`, which applies them while it reads the
    // chunks.
    png_set_user_limits(reader.png, kMaxBitmapSide, kMaxBitmapSide);
    png_set_chunk_malloc_max(reader.png, kMaxChunkBytes);
    png_set_read_fn(reader.png, &reader.source, ReadFromSpan);
    png_read_info(reader.png, reader.info);
    return IsBitmapSizeAllowed(png_get_image_width(reader.png, reader.info),
                               png_get_image_height(reader.png, reader.info));
}

// Transparency may also sit in a tRNS chunk, beside a palette or a single transparent colour,
// without an alpha bit in the colour type.
bool HasAlpha(const Reader& reader) {
    return (png_get_color_type(reader.png, reader.info) & PNG_COLOR_MASK_ALPHA) != 0 ||
           png_get_valid(reader.png, reader.info, PNG_INFO_tRNS) != 0;
}

ImageInfo InfoOf(const Reader& reader) {
    return {ImageFormat::Png,
            CSize(static_cast<int>(png_get_image_width(reader.png, reader.info)),
                  static_cast<int>(png_get_image_height(reader.png, reader.info))),
            HasAlpha(reader)};
}

/// Asks the library for 8-bit BGRA whatever is stored: palettes and small greys expanded, tRNS
/// as alpha, 16 bits scaled (not cut) to 8.
void RequestBgra(Reader& reader) {
    png_structp png = reader.png;
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    // Adds full alpha only where the expanded picture has no alpha channel, so every pixel ends up
    // four bytes long.
    png_set_add_alpha(png, kOpaqueAlpha, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Brings `info` in line with the conversions requested above, so they must all come before it.
    // From here on `info` describes the converted rows and no longer the stored ones.
    png_read_update_info(png, reader.info);
}

bool ReadPixels(Reader& reader, png_bytepp rows) {
    if (setjmp(png_jmpbuf(reader.png))) {
        return false;
    }
    RequestBgra(reader);
    // The rows were laid out for four bytes a pixel, so a picture 100 wide must give 400 bytes.
    // Any other length would overrun the rows or leave gaps in them.
    if (png_get_rowbytes(reader.png, reader.info) !=
        png_get_image_width(reader.png, reader.info) * sizeof(RGBQUAD)) {
        return false;
    }
    // Interlaced pictures are read in several passes that return to the same rows, which is why
    // all the row pointers are handed over together.
    png_read_image(reader.png, rows);
    return true;
}

std::optional<ImageInfo> Probe(std::span<const BYTE> file) {
    if (!HasSignature(file)) {
        return std::nullopt;
    }
    Reader reader(file);
    if (!ReadHeader(reader)) {
        return std::nullopt;
    }
    return InfoOf(reader);
}

std::optional<DecodedImage> Decode(std::span<const BYTE> file, int) {
    if (!HasSignature(file)) {
        return std::nullopt;
    }
    Reader reader(file);
    if (!ReadHeader(reader)) {
        return std::nullopt;
    }
    // Taken before `ReadPixels`, whose conversions add an alpha channel to `info` even when the
    // file has none.
    const ImageInfo info = InfoOf(reader);
    DecodedImage image{info, PixelBuffer::CreateUninitialized(info.size.cx, info.size.cy)};
    const std::span<RGBQUAD> pixels = image.pixels.MutablePixels();
    if (pixels.empty()) {
        return std::nullopt;
    }
    // Built here and not in `ReadPixels`, where a jump would skip the vector's destructor.
    std::vector<png_bytep> rows(image.pixels.Height());
    for (int y = 0; y < image.pixels.Height(); ++y) {
        rows[y] = reinterpret_cast<png_bytep>(MutableRow(pixels, image.pixels.Width(), y).data());
    }
    if (!ReadPixels(reader, rows.data())) {
        return std::nullopt;
    }
    // Without stored alpha the library has filled in 0xFF throughout. Otherwise the opacity stays
    // unknown, and `IsOpaque` scans the pixels when asked, as an alpha channel may still be full
    // everywhere.
    if (!image.info.hasAlpha) {
        image.pixels.MarkOpaque();
    }
    return image;
}

// Turns an allocation failure into a libpng error, because an exception must not pass through the
// library's C frames.
void AppendToBytes(png_structp png, png_bytep data, std::size_t length) {
    auto* bytes = static_cast<Bytes*>(png_get_io_ptr(png));
    try {
        bytes->insert(bytes->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

// Needed although there is nothing to flush: given a null flush function, libpng falls back to its
// own, which treats the output pointer as a `FILE*`.
void FlushNothing(png_structp) {}

struct Writer {
    Writer() {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, DiscardWarning);
        if (png) {
            info = png_create_info_struct(png);
        }
    }
    ~Writer() { png_destroy_write_struct(&png, &info); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    png_structp png = nullptr;
    png_infop info = nullptr;
};

bool Write(Writer& writer, const PixelBuffer& pixels, png_bytepp rows, Bytes& bytes) {
    if (!writer.info || setjmp(png_jmpbuf(writer.png))) {
        return false;
    }
    png_structp png = writer.png;
    // Decides the colour type and the filler together. The two must agree, since the rows in
    // memory have four bytes a pixel either way.
    const bool opaque = pixels.IsOpaque();
    png_set_write_fn(png, &bytes, AppendToBytes, FlushNothing);
    png_set_compression_level(png, kCompressionLevel);
    png_set_IHDR(png, writer.info, pixels.Width(), pixels.Height(), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, writer.info);
    // The conversions follow `png_write_info`, because `png_set_filler` goes by the colour type
    // that writing the header has fixed. For an opaque picture it makes the library skip the
    // fourth byte of each pixel.
    png_set_bgr(png);
    if (opaque) {
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

std::optional<Bytes> Encode(const PixelBuffer& pixels, int) {
    // The library only reads the rows it writes.
    std::vector<png_bytep> rows(pixels.Height());
    for (int y = 0; y < pixels.Height(); ++y) {
        rows[y] = reinterpret_cast<png_bytep>(const_cast<RGBQUAD*>(pixels.Row(y)));
    }
    Bytes bytes;
    Writer writer;
    if (!Write(writer, pixels, rows.data(), bytes)) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

const Codec kPngCodec = {ImageFormat::Png, Probe, Decode, Encode};

}  // namespace tessarine::codecs
