/*
 * Keeps the bitmaps and brushes behind GDI handles and implements the calls that make, describe
 * and delete them. An object's handle is its own address, and a registry guarded by a mutex owns
 * the object from Register until Unregister. Fonts come from the text code instead, so functions
 * here ask the registry first to tell the kinds apart. CGdiObject and CBitmap wrap a handle and
 * delete it when they are destroyed.
 */
#include <tessarine/platform/graphics/device_context.h>
#include <tessarine/platform/system/limits.h>

#include "platform/graphics/gdi_registry.h"
#include "platform/graphics/text/text.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

namespace tessarine::gdi {

namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<const void*, std::unique_ptr<Object>> objects;
};

// The registry is built on first use, so it is ready even for code that runs during static
// initialisation.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void* Register(std::unique_ptr<Object> object, void* handle) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.objects.emplace(handle, std::move(object));
    return handle;
}

// The lock covers the lookup only. The pointer stays owned by the registry and is valid until the
// handle is unregistered.
Object* Find(const void* handle) {
    if (!handle) {
        return nullptr;
    }
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const auto it = registry.objects.find(handle);
    return it == registry.objects.end() ? nullptr : it->second.get();
}

void Unregister(const void* handle) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    // Erasing destroys the object while the mutex is held, so the destructor of an Object must not
    // call back into the registry. An unknown handle is ignored.
    registry.objects.erase(handle);
}

}  // namespace tessarine::gdi

namespace {

constexpr int kBytesPerPixel = 4;
constexpr WORD kSupportedBits = 32;

// Gives null for a null handle, a brush or a font, so callers need just one test.
HBITMAP BitmapOf(HGDIOBJ object) {
    return dynamic_cast<HBITMAP__*>(tessarine::gdi::Find(object));
}

}  // namespace

HBITMAP HBITMAP__::Make(int width, int height) {
    if (!tessarine::IsBitmapSizeAllowed(width, height)) {
        return nullptr;
    }
    auto bitmap = std::make_unique<HBITMAP__>();
    bitmap->pixels = tessarine::PixelBuffer::Create(width, height);
    if (bitmap->pixels.IsEmpty()) {
        return nullptr;
    }
    // The address is taken before the move, which leaves the unique_ptr empty.
    HBITMAP handle = bitmap.get();
    tessarine::gdi::Register(std::move(bitmap), handle);
    return handle;
}

// Here y counts from the top of the image. In a bottom-up bitmap of height 3, y = 0 is stored row
// 2, which starts at byte 80 when the width is 10. The widening cast comes first so that large
// offsets do not overflow int.
BYTE* HBITMAP__::RowBits(int y) {
    const int row = bottomUp ? pixels.Height() - 1 - y : y;
    return bits.data() + static_cast<std::size_t>(row) * pixels.Width() * kBytesPerPixel;
}

// Brings what the caller wrote into the working pixels, turning bottom-up rows round; Store does
// the reverse. Other bitmaps have no second memory, so both do nothing for them.
void HBITMAP__::Load() {
    if (!dib) {
        return;
    }
    const std::span<RGBQUAD> out = pixels.MutablePixels();
    for (int y = 0; y < pixels.Height(); ++y) {
        std::memcpy(out.data() + static_cast<std::size_t>(y) * pixels.Width(), RowBits(y),
                    static_cast<std::size_t>(pixels.Width()) * kBytesPerPixel);
    }
}

void HBITMAP__::Store() {
    if (!dib) {
        return;
    }
    for (int y = 0; y < pixels.Height(); ++y) {
        std::memcpy(RowBits(y), pixels.Row(y),
                    static_cast<std::size_t>(pixels.Width()) * kBytesPerPixel);
    }
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE, DWORD) {
    // The output is cleared before any check, so a failed call leaves the caller with null and not
    // an old pointer.
    if (bits) {
        *bits = nullptr;
    }
    if (!info || !bits || usage != DIB_RGB_COLORS) {
        return nullptr;
    }
    const BITMAPINFOHEADER& header = info->bmiHeader;
    // INT32_MIN is refused because its negation below would overflow.
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biBitCount != kSupportedBits ||
        header.biCompression != BI_RGB || header.biPlanes != 1 || header.biHeight == INT32_MIN) {
        return nullptr;
    }
    const int width = header.biWidth;
    const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    HBITMAP bitmap = HBITMAP__::Make(width, height);
    if (!bitmap) {
        return nullptr;
    }
    bitmap->dib = true;
    // A positive height means that the bottom row is stored first and a negative one that the top
    // row is: -200 gives 200 rows, top-down.
    bitmap->bottomUp = header.biHeight > 0;
    // The caller keeps a pointer into this vector, so it must not be resized while the bitmap
    // lives.
    bitmap->bits.assign(static_cast<std::size_t>(width) * height * kBytesPerPixel, 0);
    *bits = bitmap->bits.data();
    return bitmap;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    HBITMAP bitmap = HBITMAP__::Make(width, height);
    if (bitmap) {
        // Alpha is set to 255 throughout, so that the new bitmap is opaque.
        for (RGBQUAD& pixel : bitmap->pixels.MutablePixels()) {
            pixel.rgbReserved = 255;
        }
    }
    return bitmap;
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (planes != 1 || bitsPerPixel != kSupportedBits) {
        return nullptr;
    }
    HBITMAP bitmap = HBITMAP__::Make(width, height);
    if (bitmap && bits) {
        const std::span<RGBQUAD> out = bitmap->pixels.MutablePixels();
        // The rows are taken as tightly packed and top-down, so the caller's memory must hold
        // width x height x 4 bytes, 1024 for 16 x 16. Null bits leave the pixels as they were
        // made.
        std::memcpy(out.data(), bits, out.size_bytes());
    }
    return bitmap;
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto brush = std::make_unique<HBRUSH__>();
    brush->color = color;
    HBRUSH handle = brush.get();
    tessarine::gdi::Register(std::move(brush), handle);
    return handle;
}

HGDIOBJ GetStockObject(int object) {
    switch (object) {
        case OEM_FIXED_FONT:
        case ANSI_FIXED_FONT:
        case SYSTEM_FIXED_FONT:
            return tessarine::text::SystemFixedFont();
        case ANSI_VAR_FONT:
        case SYSTEM_FONT:
        case DEFAULT_GUI_FONT:
            return tessarine::text::SystemFont();
        default:
            return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ object) {
    tessarine::gdi::Object* found = tessarine::gdi::Find(object);
    if (!found) {
        return FALSE;
    }
    // A selected bitmap is refused because its context still points to it; it must be selected out
    // first.
    if (auto* bitmap = dynamic_cast<HBITMAP__*>(found); bitmap && bitmap->selectedInto) {
        return FALSE;
    }
    tessarine::gdi::Unregister(object);
    return TRUE;
}

int GetObjectW(HGDIOBJ object, int size, void* buffer) {
    if (HBITMAP bitmap = BitmapOf(object)) {
        if (!buffer || size < static_cast<int>(sizeof(BITMAP))) {
            return 0;
        }
        BITMAP info{};
        info.bmWidth = bitmap->pixels.Width();
        info.bmHeight = bitmap->pixels.Height();
        info.bmWidthBytes = info.bmWidth * kBytesPerPixel;
        info.bmPlanes = 1;
        info.bmBitsPixel = kSupportedBits;
        // Only a device-independent bitmap has memory that the caller may address; for others the
        // pointer is null.
        info.bmBits = bitmap->dib ? bitmap->bits.data() : nullptr;
        std::memcpy(buffer, &info, sizeof(info));
        return sizeof(info);
    }
    // A registered object that reaches this point is not a bitmap and gives 0. A handle that the
    // registry does not hold is read as a font.
    if (!object || tessarine::gdi::Find(object) || !buffer ||
        size < static_cast<int>(sizeof(LOGFONTW))) {
        return 0;
    }
    const LOGFONTW& font = tessarine::text::LogFontOf(static_cast<HFONT>(object));
    std::memcpy(buffer, &font, sizeof(font));
    return sizeof(font);
}

CGdiObject::~CGdiObject() {
    DeleteObject();
}

// An empty wrapper is required, and null is refused, so a failed creation passed straight in comes
// back as FALSE.
BOOL CGdiObject::Attach(HGDIOBJ object) {
    if (m_hObject || !object) {
        return FALSE;
    }
    m_hObject = object;
    return TRUE;
}

// Gives ownership to the caller; the destructor then finds nothing to delete.
HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) {
        return FALSE;
    }
    const BOOL deleted = ::DeleteObject(m_hObject);
    // With the handle cleared, a later call returns FALSE and the wrapper can take a new object.
    m_hObject = nullptr;
    return deleted;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    // A bitmap already held stays, and none is made that nothing would own.
    if (m_hObject) {
        return FALSE;
    }
    return Attach(::CreateCompatibleBitmap(dc ? dc->GetSafeHdc() : nullptr, width, height));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel,
                           const void* bits) {
    if (m_hObject) {
        return FALSE;
    }
    return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

int CBitmap::GetBitmap(BITMAP* bitmap) const {
    return BitmapOf(m_hObject) ? GetObjectW(m_hObject, sizeof(BITMAP), bitmap) : 0;
}
