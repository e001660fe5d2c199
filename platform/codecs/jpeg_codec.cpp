/*
 * Reads and writes JPEG through libjpeg, whose errors come back as long jumps. Decoding checks the
 * signature, reads the header, starts the library at a scale of at most full size, and then reads
 * rows straight into the pixel buffer, so these steps must keep their order. Damage in the header
 * or at the start refuses the file, while damage among the rows keeps what was decoded and greys
 * the rest. Encoding feeds one row at a time and collects the output in a vector that doubles when
 * it is full.
 */
#include <tessarine/platform/system/limits.h>

#include "platform/codecs/codec.h"
#include "platform/codecs/pixel_rows.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <new>

#include <jpeglib.h>

namespace tessarine::codecs {

namespace {

constexpr std::array<BYTE, 3> kSignature = {0xFF, 0xD8, 0xFF};
constexpr std::array<int, 3> kReductionsFromLargest = {8, 4, 2};
constexpr int kMinQuality = 1;
constexpr int kMaxQuality = 100;
constexpr int kRowsPerRead = 16;
constexpr int kEighths = 8;
constexpr std::size_t kFirstOutputChunk = 64 * 1024;
constexpr RGBQUAD kMissingPixel = Grey(0x80);

// A progressive file may repeat empty scans without end; each one costs a pass over the picture.
constexpr int kMaxScans = 1000;

/// Turns the library's errors into a jump back to the caller, and keeps its messages to itself.
struct ErrorTrap {
    // Must stay the first member: the library hands back a pointer to this manager, and `JumpBack`
    // casts it to the whole trap to reach `jump`.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr common) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(common->err)->jump, 1);
}

void Discard(j_common_ptr) {}

void DiscardWarning(j_common_ptr, int) {}

// `jpeg_std_error` fills in every handler, so the replacements go in after it. Its own
// `error_exit` would end the process.
void Trap(ErrorTrap& trap) {
    jpeg_std_error(&trap.manager);
    trap.manager.error_exit = JumpBack;
    trap.manager.output_message = Discard;
    trap.manager.emit_message = DiscardWarning;
}

// Called by the library as it works through a file. The jump lands in whichever function armed the
// trap last, so too many scans end like any other decoding error. The check of `is_decompressor`
// is what makes the cast valid.
void LimitScans(j_common_ptr common) {
    if (common->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > kMaxScans) {
        JumpBack(common);
    }
}

bool HasSignature(std::span<const BYTE> file) {
    return file.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), file.begin());
}

/// Each function below that calls `setjmp` keeps only trivially destructible locals, so that the
/// jump back skips no destructor.
struct Decompressor {
    Decompressor() {
        Trap(trap);
        progress.progress_monitor = LimitScans;
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    // Starts zeroed so that the destructor finds nothing to free if creation fails before the
    // library has set the structure up.
    jpeg_decompress_struct info{};
    ErrorTrap trap{};
    jpeg_progress_mgr progress{};
};

// A jump target lasts only while the function that set it is running, so this function, `Start`
// and `ReadRows` each arm the trap anew before they call the library.
bool ReadHeader(Decompressor& jpeg, std::span<const BYTE> file) {
    if (setjmp(jpeg.trap.jump)) {
        return false;
    }
    // The error manager goes in first because creation itself can report an error. Creation then
    // clears the other fields, so `progress` has to be set after it.
    jpeg.info.err = &jpeg.trap.manager;
    jpeg_create_decompress(&jpeg.info);
    jpeg.info.progress = &jpeg.progress;
    jpeg_mem_src(&jpeg.info, file.data(), file.size());
    return jpeg_read_header(&jpeg.info, TRUE) == JPEG_HEADER_OK &&
           IsBitmapSizeAllowed(jpeg.info.image_width, jpeg.info.image_height);
}

// Takes the largest of 8, 4 and 2 that does not exceed the limit: 5 gives 4, while 1 or less gives
// 1, the full size.
int ChooseReduction(int maxReduction) {
    for (int reduction : kReductionsFromLargest) {
        if (reduction <= maxReduction) {
            return reduction;
        }
    }
    return 1;
}

bool IsCmyk(const jpeg_decompress_struct& info) {
    return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

bool Start(Decompressor& jpeg, int numerator, int denominator) {
    if (setjmp(jpeg.trap.jump)) {
        return false;
    }
    // The library does not convert CMYK to RGB, so such files come out as four ink bytes a pixel
    // for `ConvertCmyk`. Either choice fills exactly one RGBQUAD a pixel. The colour space and
    // scale must be set between reading the header and starting, which fixes the output size from
    // them.
    jpeg.info.out_color_space = IsCmyk(jpeg.info) ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg.info.scale_num = numerator;
    jpeg.info.scale_denom = denominator;
    return jpeg_start_decompress(&jpeg.info) == TRUE;
}

/// The number of rows decoded whole; a damaged file stops early.
JDIMENSION ReadRows(Decompressor& jpeg, RGBQUAD* pixels) {
    if (setjmp(jpeg.trap.jump)) {
        // The count lives in the library's structure rather than in a local, so it still holds
        // after the jump. It covers only rows that were completed.
        return jpeg.info.output_scanline;
    }
    const JDIMENSION width = jpeg.info.output_width;
    const JDIMENSION height = jpeg.info.output_height;
    std::array<JSAMPROW, kRowsPerRead> rows{};
    while (jpeg.info.output_scanline < height) {
        const JDIMENSION first = jpeg.info.output_scanline;
        const JDIMENSION count = std::min<JDIMENSION>(kRowsPerRead, height - first);
        for (JDIMENSION i = 0; i < count; ++i) {
            rows[i] = reinterpret_cast<JSAMPROW>(pixels + std::size_t{first + i} * width);
        }
        // The library may deliver fewer rows than it was offered, so each round works out its row
        // pointers again from `output_scanline`.
        if (jpeg_read_scanlines(&jpeg.info, rows.data(), count) == 0) {
            break;
        }
    }
    return jpeg.info.output_scanline;
}

/// Turns ink amounts into light. Adobe's writers store the inks inverted, and most CMYK files
/// come from them.
void ConvertCmyk(std::span<RGBQUAD> pixels, bool inverted) {
    // After the flip each value is the light an ink lets through, 255 for no ink. Inverted files
    // already store that; for the others, XOR with 255 is the same as subtracting from 255.
    const unsigned flip = inverted ? 0 : 255;
    for (RGBQUAD& pixel : pixels) {
        const unsigned cyan = pixel.rgbBlue ^ flip;
        const unsigned magenta = pixel.rgbGreen ^ flip;
        const unsigned yellow = pixel.rgbRed ^ flip;
        const unsigned black = pixel.rgbReserved ^ flip;
        // Cyan, magenta and yellow arrive in the blue, green and red bytes, and hold back red,
        // green and blue light in turn. Each is scaled by black and rounded: 200 with black at 128
        // gives (25600 + 127) / 255 = 100.
        pixel = Opaque(static_cast<BYTE>((cyan * black + 127) / 255),
                       static_cast<BYTE>((magenta * black + 127) / 255),
                       static_cast<BYTE>((yellow * black + 127) / 255));
    }
}

std::optional<ImageInfo> Probe(std::span<const BYTE> file) {
    if (!HasSignature(file)) {
        return std::nullopt;
    }
    Decompressor jpeg;
    if (!ReadHeader(jpeg, file)) {
        return std::nullopt;
    }
    return ImageInfo{
        ImageFormat::Jpeg,
        CSize(static_cast<int>(jpeg.info.image_width), static_cast<int>(jpeg.info.image_height)),
        false};
}

// `numerator` must not be zero, as it divides below. The size reported is that of the stored
// picture, while the buffer has the scaled size.
std::optional<DecodedImage> DecodeAt(std::span<const BYTE> file, int numerator, int denominator) {
    if (!HasSignature(file)) {
        return std::nullopt;
    }
    Decompressor jpeg;
    if (!ReadHeader(jpeg, file) || !Start(jpeg, numerator, denominator)) {
        return std::nullopt;
    }
    // A reduction is reported only when it is a whole number: 2/8 gives reduction 4 and 2 eighths,
    // but 3/8 gives reduction 1 and 3 eighths, so there the eighths alone tell the scale.
    const bool whole = denominator % numerator == 0;
    DecodedImage image{
        {ImageFormat::Jpeg,
         CSize(static_cast<int>(jpeg.info.image_width), static_cast<int>(jpeg.info.image_height)),
         false},
        PixelBuffer::CreateUninitialized(static_cast<int>(jpeg.info.output_width),
                                         static_cast<int>(jpeg.info.output_height)),
        whole ? denominator / numerator : 1,
        numerator * kEighths / denominator};
    const std::span<RGBQUAD> pixels = image.pixels.MutablePixels();
    if (pixels.empty()) {
        return std::nullopt;
    }
    const JDIMENSION rowsRead = ReadRows(jpeg, pixels.data());
    const std::span<RGBQUAD> decoded = pixels.first(std::size_t{rowsRead} * jpeg.info.output_width);
    if (jpeg.info.out_color_space == JCS_CMYK) {
        ConvertCmyk(decoded, jpeg.info.saw_Adobe_marker == TRUE);
    }
    // The buffer was created uninitialised, so rows that were not decoded have to be filled before
    // anyone reads them.
    std::fill(pixels.begin() + static_cast<std::ptrdiff_t>(decoded.size()), pixels.end(),
              kMissingPixel);
    // Holds because the library's BGRA output, the CMYK conversion and the fill all write full
    // alpha. It comes after the last write, since `MutablePixels` forgets what is known about
    // opacity.
    image.pixels.MarkOpaque();
    return image;
}

std::optional<DecodedImage> Decode(std::span<const BYTE> file, int maxReduction) {
    return DecodeAt(file, 1, ChooseReduction(maxReduction));
}

/// Collects the compressed bytes in a growing vector.
struct Destination {
    // Must stay the first member, as `DestinationOf` casts the library's pointer to it back to the
    // whole structure.
    jpeg_destination_mgr manager;
    Bytes* bytes;
    // Gives `Grow` a way to the error trap when memory runs out.
    j_compress_ptr owner;
};

Destination& DestinationOf(j_compress_ptr info) {
    return *reinterpret_cast<Destination*>(info->dest);
}

// Resizing may move the bytes, so the library's write position is set again from the new start,
// `used` bytes in. An allocation failure becomes a jump, because an exception must not pass
// through the library's C frames.
void Grow(Destination& destination, std::size_t used, std::size_t size) {
    try {
        destination.bytes->resize(size);
    } catch (const std::bad_alloc&) {
        JumpBack(reinterpret_cast<j_common_ptr>(destination.owner));
    }
    destination.manager.next_output_byte = destination.bytes->data() + used;
    destination.manager.free_in_buffer = size - used;
}

void InitDestination(j_compress_ptr info) {
    Grow(DestinationOf(info), 0, kFirstOutputChunk);
}

boolean EmptyOutputBuffer(j_compress_ptr info) {
    Destination& destination = DestinationOf(info);
    // The library calls this only when the whole buffer is full, so its size is the amount used.
    // The first call goes from 65536 to 131072 bytes and leaves 65536 free.
    const std::size_t used = destination.bytes->size();
    Grow(destination, used, used * 2);
    return TRUE;
}

void TermDestination(j_compress_ptr info) {
    Destination& destination = DestinationOf(info);
    // Cuts off the tail that was not written: 131072 bytes with 31072 free leave 100000.
    destination.bytes->resize(destination.bytes->size() - destination.manager.free_in_buffer);
}

struct Compressor {
    // `destination` keeps pointers to `bytes` and to `info`, so the vector must outlive the
    // compressor, and the compressor cannot be copied.
    explicit Compressor(Bytes& bytes) : destination{{}, &bytes, &info} {
        Trap(trap);
        destination.manager.init_destination = InitDestination;
        destination.manager.empty_output_buffer = EmptyOutputBuffer;
        destination.manager.term_destination = TermDestination;
    }
    ~Compressor() { jpeg_destroy_compress(&info); }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    jpeg_compress_struct info{};
    ErrorTrap trap{};
    Destination destination;
};

/// One row as the library takes it: opaque rows as they are, others over white into `spare`.
JSAMPROW PrepareRow(const RGBQUAD* row, int width, bool opaque, std::span<RGBQUAD> spare) {
    if (!opaque) {
        for (int x = 0; x < width; ++x) {
            const unsigned alpha = row[x].rgbReserved;
            // White's share of the blend. Black at alpha 128 gives (0 + 255 * 127 + 127) / 255 =
            // 127.
            const unsigned white = 255 * (255 - alpha);
            const auto over = [&](BYTE channel) {
                return static_cast<BYTE>((channel * alpha + white + 127) / 255);
            };
            spare[x] = Opaque(over(row[x].rgbRed), over(row[x].rgbGreen), over(row[x].rgbBlue));
        }
        row = spare.data();
    }
    // The library only reads its input rows.
    return reinterpret_cast<JSAMPROW>(const_cast<RGBQUAD*>(row));
}

bool Compress(Compressor& jpeg, const PixelBuffer& pixels, int quality, std::span<RGBQUAD> spare) {
    if (setjmp(jpeg.trap.jump)) {
        return false;
    }
    jpeg.info.err = &jpeg.trap.manager;
    jpeg_create_compress(&jpeg.info);
    // Set after creation, which clears the structure apart from the error manager.
    jpeg.info.dest = &jpeg.destination.manager;
    jpeg.info.image_width = static_cast<JDIMENSION>(pixels.Width());
    jpeg.info.image_height = static_cast<JDIMENSION>(pixels.Height());
    jpeg.info.input_components = 4;
    jpeg.info.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the input colour space set above and include a quality of their own,
    // so the caller's quality must follow them.
    jpeg_set_defaults(&jpeg.info);
    jpeg_set_quality(&jpeg.info, std::clamp(quality, kMinQuality, kMaxQuality), TRUE);
    jpeg_start_compress(&jpeg.info, TRUE);
    const bool opaque = pixels.IsOpaque();
    while (jpeg.info.next_scanline < jpeg.info.image_height) {
        JSAMPROW row = PrepareRow(pixels.Row(static_cast<int>(jpeg.info.next_scanline)),
                                  pixels.Width(), opaque, spare);
        jpeg_write_scanlines(&jpeg.info, &row, 1);
    }
    jpeg_finish_compress(&jpeg.info);
    return true;
}

std::optional<Bytes> Encode(const PixelBuffer& pixels, int quality) {
    // Allocated here and not in `Compress`, where a jump would skip its destructor. `PrepareRow`
    // needs a full row of it unless the picture is opaque.
    std::vector<RGBQUAD> spare(pixels.IsOpaque() ? 0 : pixels.Width());
    Bytes bytes;
    Compressor jpeg(bytes);
    if (!Compress(jpeg, pixels, quality, spare)) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

const Codec kJpegCodec = {ImageFormat::Jpeg, Probe, Decode, Encode};

// The clamp keeps the divisor in `DecodeAt` above zero and rules out enlarging: 0 becomes 1/8, and
// 12 becomes full size.
std::optional<DecodedImage> DecodeJpegInEighths(std::span<const BYTE> file, int eighths) {
    return DecodeAt(file, std::clamp(eighths, 1, kEighths), kEighths);
}

}  // namespace tessarine::codecs
