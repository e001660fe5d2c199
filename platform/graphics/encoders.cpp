/*
 * Lists the built-in image encoders and maps an encoder's CLSID to the ImageFormat it writes.
 * kEntries is the one source: kInfos is copied from it for the GDI+ list functions, and FormatOf
 * searches it. A caller first asks GetImageEncodersSize for the count and byte size, then passes
 * both to GetImageEncoders with a buffer.
 */
#include "platform/graphics/encoders.h"

#include <array>
#include <cstring>

namespace tessarine::encoders {

namespace {

using Gdiplus::ImageCodecInfo;

constexpr DWORD kEncoderFlags = 0x00010007;  // encoder, supports bitmaps, built in
constexpr DWORD kVersion = 1;

// Encoder ids differ only in the lowest byte of their first field: EncoderId(5) starts with
// 0x557CF405.
constexpr CLSID EncoderId(BYTE last) {
    return {
        DWORD{0x557CF400} | last, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
}

constexpr GUID FormatId(DWORD first) {
    return {first, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
}

struct Entry {
    ImageFormat format;
    ImageCodecInfo info;
};

constexpr ImageCodecInfo Info(CLSID clsid, GUID formatId, const wchar_t* name,
                              const wchar_t* extensions, const wchar_t* mime) {
    // The name serves as both codec name and format description. There is no DLL name, and the
    // signature counts are zero with null tables.
    return {clsid,         formatId, name, nullptr, name,    extensions, mime,
            kEncoderFlags, kVersion, 0,    0,       nullptr, nullptr};
}

constexpr std::array<Entry, 5> kEntries = {{
    {ImageFormat::Bmp,
     Info(EncoderId(0), FormatId(0xB96B3CAB), L"BMP", L"*.BMP;*.DIB", L"image/bmp")},
    {ImageFormat::Jpeg, Info(EncoderId(1), FormatId(0xB96B3CAE), L"JPEG",
                             L"*.JPG;*.JPEG;*.JPE;*.JFIF", L"image/jpeg")},
    {ImageFormat::Gif, Info(EncoderId(2), FormatId(0xB96B3CB0), L"GIF", L"*.GIF", L"image/gif")},
    {ImageFormat::Tiff,
     Info(EncoderId(5), FormatId(0xB96B3CB1), L"TIFF", L"*.TIF;*.TIFF", L"image/tiff")},
    {ImageFormat::Png, Info(EncoderId(6), FormatId(0xB96B3CAF), L"PNG", L"*.PNG", L"image/png")},
}};

// GDI+ callers need the infos side by side, without the format that sits between them in kEntries.
const std::array<ImageCodecInfo, 5> kInfos = [] {
    std::array<ImageCodecInfo, 5> infos{};
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        infos[i] = kEntries[i].info;
    }
    return infos;
}();

}  // namespace

std::span<const ImageCodecInfo> All() {
    return kInfos;
}

std::optional<ImageFormat> FormatOf(const CLSID& clsid) {
    for (const Entry& entry : kEntries) {
        if (entry.info.Clsid == clsid) {
            return entry.format;
        }
    }
    return std::nullopt;
}

}  // namespace tessarine::encoders

namespace Gdiplus {

Status GetImageEncodersSize(UINT* count, UINT* size) {
    if (!count || !size) {
        return InvalidParameter;
    }
    const auto all = tessarine::encoders::All();
    *count = static_cast<UINT>(all.size());
    *size = static_cast<UINT>(all.size_bytes());
    return Ok;
}

Status GetImageEncoders(UINT count, UINT size, ImageCodecInfo* encoders) {
    const auto all = tessarine::encoders::All();
    // The count must match exactly, while the buffer may be larger than needed.
    if (!encoders || count != all.size()) {
        return InvalidParameter;
    }
    if (size < all.size_bytes()) {
        return InsufficientBuffer;
    }
    // The strings are not copied: the pointers lead to literals, which live as long as the
    // program.
    std::memcpy(static_cast<void*>(encoders), all.data(), all.size_bytes());
    return Ok;
}

}  // namespace Gdiplus
