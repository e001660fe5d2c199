/*
 * Reads and writes TIFF through libtiff, with memory in place of a file. A Stream holds the bytes
 * and the position, and the callbacks passed in Open work on it, so it must outlive the Tiff
 * handle made from it. Decoding checks the signature and size, lets the library convert whatever
 * is stored to RGBA, then reorders the channels and undoes premultiplied alpha. Encoding writes
 * straight alpha into a growing vector, which is complete only once the handle is closed.
 */
#include <tessarine/platform/system/limits.h>

#include "platform/codecs/codec.h"
#include "platform/codecs/pixel_rows.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <tiffio.h>

namespace tessarine::codecs {

namespace {

// The byte order mark, then the version number written in that order.
constexpr std::array<std::array<BYTE, 4>, 4> kSignatures = {{
    {'I', 'I', 42, 0},
    {'M', 'M', 0, 42},
    {'I', 'I', 43, 0},  // BigTIFF
    {'M', 'M', 0, 43},
}};

// No single buffer the library allocates needs more than a whole bitmap.
constexpr tmsize_t kMaxSingleAllocation = kMaxBitmapPixels * static_cast<tmsize_t>(sizeof(DWORD));

constexpr toff_t kSeekFailed = static_cast<toff_t>(-1);
constexpr int kChannels = 4;

bool HasSignature(std::span<const BYTE> file) {
    return std::any_of(kSignatures.begin(), kSignatures.end(), [&](const auto& signature) {
        return file.size() >= signature.size() &&
               std::equal(signature.begin(), signature.end(), file.begin());
    });
}

// A nonzero result tells the library that the message is dealt with, so its global handlers do not
// print it.
int Silence(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

/// Bytes in memory as a file: read from a span, or written to a growing vector.
struct Stream {
    std::span<const BYTE> input;
    // Null when reading; when set, `input` is ignored. The vector belongs to the caller.
    Bytes* output = nullptr;
    // May lie past the end after a seek: reading there gives nothing, and writing there fills the
    // gap with zeros.
    std::size_t position = 0;

    std::size_t Size() const { return output ? output->size() : input.size(); }
    const BYTE* Data() const { return output ? output->data() : input.data(); }
};

Stream& StreamOf(thandle_t handle) {
    return *static_cast<Stream*>(handle);
}

tmsize_t ReadStream(thandle_t handle, void* data, tmsize_t size) {
    Stream& stream = StreamOf(handle);
    if (size < 0 || stream.position > stream.Size()) {
        return 0;
    }
    // Gives what is left when less remains than was asked: at position 90 of 100 bytes, a request
    // for 64 yields 10.
    const std::size_t count =
        std::min(static_cast<std::size_t>(size), stream.Size() - stream.position);
    // An empty span may have a null pointer, which memcpy must not be given even for no bytes.
    if (count != 0) {
        std::memcpy(data, stream.Data() + stream.position, count);
    }
    stream.position += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t WriteStream(thandle_t handle, void* data, tmsize_t size) {
    Stream& stream = StreamOf(handle);
    if (!stream.output || size < 0) {
        return -1;
    }
    const auto count = static_cast<std::size_t>(size);
    try {
        // Grows only when the write passes the end, so the library can go back and patch an
        // earlier offset without cutting the file short.
        if (stream.output->size() < stream.position + count) {
            stream.output->resize(stream.position + count);
        }
    } catch (const std::bad_alloc&) {
        // The exception must not travel through the library's C code, so it becomes a failed
        // write.
        return -1;
    }
    std::memcpy(stream.output->data() + stream.position, data, count);
    stream.position += count;
    return size;
}

toff_t SeekStream(thandle_t handle, toff_t offset, int origin) {
    Stream& stream = StreamOf(handle);
    const std::uint64_t base = origin == SEEK_CUR   ? stream.position
                               : origin == SEEK_END ? stream.Size()
                                                    : 0;
    const std::uint64_t target = base + offset;
    // A sum smaller than its base has wrapped around. A refused seek leaves the position as it
    // was.
    if (target < base || target > kMaxFileBytes) {
        return kSeekFailed;
    }
    stream.position = static_cast<std::size_t>(target);
    return target;
}

// There is nothing to close: Encode still needs the bytes after the library has let go of them.
int CloseStream(thandle_t) {
    return 0;
}

toff_t SizeOfStream(thandle_t handle) {
    return StreamOf(handle).Size();
}

/// Lets the reader use the bytes in place; the library does not write to a file opened to read.
int MapStream(thandle_t handle, void** base, toff_t* size) {
    Stream& stream = StreamOf(handle);
    // A growing vector can move, so its address is not handed out; the library then uses the read,
    // write and seek callbacks.
    if (stream.output) {
        return 0;
    }
    *base = const_cast<BYTE*>(stream.input.data());
    *size = stream.input.size();
    return 1;
}

void UnmapStream(thandle_t, void*, toff_t) {}

struct CloseTiff {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using Tiff = std::unique_ptr<TIFF, CloseTiff>;

struct FreeOptions {
    void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

// Gives null when the library refuses the stream. The options serve only the opening call and are
// freed on return, while the address of `stream` stays in the handle.
Tiff Open(Stream& stream, const char* mode) {
    const std::unique_ptr<TIFFOpenOptions, FreeOptions> options(TIFFOpenOptionsAlloc());
    if (!options) {
        return nullptr;
    }
    // Makes a file that declares enormous fields fail instead of taking the memory.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxSingleAllocation);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), Silence, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), Silence, nullptr);
    return Tiff(TIFFClientOpenExt("memory", mode, &stream, ReadStream, WriteStream, SeekStream,
                                  CloseStream, SizeOfStream, MapStream, UnmapStream,
                                  options.get()));
}

std::optional<ImageInfo> InfoOf(TIFF* tiff) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t extraSamples = 0;
    std::uint16_t* extraTypes = nullptr;
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) || !IsBitmapSizeAllowed(width, height)) {
        return std::nullopt;
    }
    // The defaulted form gives a count of zero when the tag is absent. Any extra sample is
    // reported as alpha.
    TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extraSamples, &extraTypes);
    return ImageInfo{ImageFormat::Tiff, CSize(static_cast<int>(width), static_cast<int>(height)),
                     extraSamples > 0};
}

/// Whether the library will give premultiplied pixels. It premultiplies unassociated alpha itself,
/// which loses the colour of faint pixels, so it is told that such alpha is associated: then it
/// passes the samples on as they are stored.
bool PrepareAlpha(TIFF* tiff) {
    // Must run before the pixels are read, because it works by changing the tag that the library
    // consults. The file itself is untouched.
    std::uint16_t count = 0;
    std::uint16_t* types = nullptr;
    if (!TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &count, &types) || count == 0) {
        return false;
    }
    // Other kinds, unspecified ones included, are taken as premultiplied already.
    if (types[0] != EXTRASAMPLE_UNASSALPHA) {
        return true;
    }
    // Copied, because the array belongs to the library and is replaced when the field is set.
    std::vector<std::uint16_t> associated(types, types + count);
    associated[0] = EXTRASAMPLE_ASSOCALPHA;
    // If the change took, the samples arrive unmultiplied and the answer is false. If it failed,
    // the library will premultiply them, and Decode has to undo that.
    return !TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, count, associated.data());
}

/// The library gives RGBA; a bitmap holds BGRA.
void SwapRedAndBlue(std::span<RGBQUAD> pixels) {
    for (RGBQUAD& pixel : pixels) {
        std::swap(pixel.rgbBlue, pixel.rgbRed);
    }
}

std::optional<ImageInfo> Probe(std::span<const BYTE> file) {
    if (!HasSignature(file)) {
        return std::nullopt;
    }
    Stream stream{file};
    const Tiff tiff = Open(stream, "r");
    return tiff ? InfoOf(tiff.get()) : std::nullopt;
}

std::optional<DecodedImage> Decode(std::span<const BYTE> file, int) {
    if (!HasSignature(file)) {
        return std::nullopt;
    }
    Stream stream{file};
    const Tiff tiff = Open(stream, "r");
    const std::optional<ImageInfo> info = tiff ? InfoOf(tiff.get()) : std::nullopt;
    // The library asks for room for 1024 characters; the text itself is not used.
    std::array<char, 1024> reason{};
    if (!info || !TIFFRGBAImageOK(tiff.get(), reason.data())) {
        return std::nullopt;
    }
    const bool premultiplied = PrepareAlpha(tiff.get());
    // Cleared, so that strips the file has lost show as transparent rather than as old memory.
    DecodedImage image{*info, PixelBuffer::Create(info->size.cx, info->size.cy)};
    const std::span<RGBQUAD> pixels = image.pixels.MutablePixels();
    // The final 0 tells the library to go on after a damaged strip, which is what leaves cleared
    // pixels in the picture. The orientation asks for the top row first, as a bitmap here has it.
    if (pixels.empty() ||
        !TIFFReadRGBAImageOriented(tiff.get(), info->size.cx, info->size.cy,
                                   reinterpret_cast<std::uint32_t*>(pixels.data()),
                                   ORIENTATION_TOPLEFT, 0)) {
        return std::nullopt;
    }
    SwapRedAndBlue(pixels);
    if (premultiplied) {
        Unpremultiply(pixels);
    }
    return image;
}

// Stops at the first field refused, and the order counts. The extra sample is checked against the
// samples per pixel, the predictor is a field that exists only once LZW is chosen, and the default
// strip size is worked out from the fields before it.
bool SetFields(TIFF* tiff, const PixelBuffer& pixels) {
    const std::uint16_t extraType = EXTRASAMPLE_UNASSALPHA;
    return TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(pixels.Width())) &&
           TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(pixels.Height())) &&
           TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8) &&
           TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, kChannels) &&
           TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extraType) &&
           TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
           TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
           TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
           TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW) &&
           TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL) &&
           TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
}

bool WriteRows(TIFF* tiff, const PixelBuffer& pixels) {
    // A copy of each row is needed for the RGBA order, and also because the predictor may change
    // the buffer in place; the const pixels must not be passed directly.
    std::vector<BYTE> row(static_cast<std::size_t>(pixels.Width()) * kChannels);
    for (int y = 0; y < pixels.Height(); ++y) {
        BYTE* out = row.data();
        for (const RGBQUAD& pixel : std::span(pixels.Row(y), pixels.Width())) {
            *out++ = pixel.rgbRed;
            *out++ = pixel.rgbGreen;
            *out++ = pixel.rgbBlue;
            *out++ = pixel.rgbReserved;
        }
        if (TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0) < 0) {
            return false;
        }
    }
    return true;
}

std::optional<Bytes> Encode(const PixelBuffer& pixels, int) {
    Bytes bytes;
    Stream stream{{}, &bytes};
    Tiff tiff = Open(stream, "w");
    // The directory is written explicitly so that a failure can be seen, as TIFFClose returns
    // nothing.
    if (!tiff || !SetFields(tiff.get(), pixels) || !WriteRows(tiff.get(), pixels) ||
        !TIFFWriteDirectory(tiff.get())) {
        return std::nullopt;
    }
    // Closing may still write through `stream` into `bytes`, so it has to come before the vector
    // is moved into the result.
    tiff.reset();
    return bytes;
}

}  // namespace

const Codec kTiffCodec = {ImageFormat::Tiff, Probe, Decode, Encode};

}  // namespace tessarine::codecs
