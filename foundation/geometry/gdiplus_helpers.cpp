#include <tessarine/foundation/gdiplus_helpers.h>

#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <string_view>

CPoint TransformPoint(Gdiplus::Matrix& matrix, CPoint point) {
    Gdiplus::Matrix inverse = matrix;
    if (inverse.Invert() != Gdiplus::Ok) {
        return point;
    }
    Gdiplus::Point mapped(point.x, point.y);
    inverse.TransformPoints(&mapped);
    return {mapped.X, mapped.Y};
}

int GetEncoderClsid(const wchar_t* mimeType, CLSID* clsid) {
    UINT count = 0;
    UINT size = 0;
    if (!mimeType || Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || count == 0 ||
        size < count * sizeof(Gdiplus::ImageCodecInfo)) {
        return -1;
    }
    // The list holds its texts after the records, so it is sized in bytes, aligned as records.
    const std::size_t words = (size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
    const std::unique_ptr<std::max_align_t[]> storage(new (std::nothrow) std::max_align_t[words]);
    if (!storage) {
        return -1;
    }
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(storage.get());
    if (Gdiplus::GetImageEncoders(count, size, encoders) != Gdiplus::Ok) {
        return -1;
    }
    const std::span list(encoders, count);
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (list[index].MimeType && std::wstring_view(list[index].MimeType) == mimeType) {
            if (clsid) {
                *clsid = list[index].Clsid;
            }
            return static_cast<int>(index);
        }
    }
    return -1;
}

Gdiplus::Bitmap* CreateBitmap(int width, int height, unsigned int pixelFormat) {
    return new (std::nothrow)
        Gdiplus::Bitmap(width, height, static_cast<Gdiplus::PixelFormat>(pixelFormat));
}
