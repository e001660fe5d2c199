/*
 * Holds equally sized images as 32-bit pixels cut from bitmaps, draws them, and runs the drag
 * picture. Add copies a bitmap strip into separate pixel buffers whose alpha is either clear or
 * opaque, and Draw copies just the opaque runs. Dragging goes through one state shared by all
 * lists: BeginDrag fills it, DragEnter makes it visible, DragMove and DragShowNolock update it,
 * and DragLeave or EndDrag hide it. Each of these takes the state's mutex, and ShowDrag reports
 * the result to the host.
 */
#include <tessarine/platform/desktop/image_list.h>
#include <tessarine/platform/desktop/window.h>
#include <tessarine/platform/system/host.h>
#include <tessarine/platform/system/limits.h>

#include <cstring>
#include <mutex>

namespace tessarine {

namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kAlpha = 3;
constexpr BYTE kOpaque = 255;

/// The one picture that is being dragged.
struct DragState {
    std::mutex mutex;
    // Null means that no drag is running. It identifies the list for the destructor; the picture
    // itself comes from the copies below.
    const CImageList* list = nullptr;
    std::vector<BYTE> pixels;
    int width = 0;
    int height = 0;
    POINT hotSpot{};
    POINT at{};  ///< where the hot spot is, on the screen
    // The window whose client coordinates DragEnter and DragMove are given; null means screen
    // coordinates.
    HWND lockWindow = nullptr;
    // Set by DragEnter and cleared by DragLeave, apart from `shown`, which DragShowNolock
    // switches. The picture is visible only while both are true.
    bool entered = false;
    bool shown = true;
};

DragState& Drag() {
    static DragState state;
    return state;
}

// Tells the host where the picture is; called with the lock held, so the host must not drag.
void ShowDrag(const DragState& drag) {
    if (!drag.list || !drag.entered || !drag.shown) {
        GetHost().ShowDragImage(nullptr);
        return;
    }
    DragImage image;
    image.width = drag.width;
    image.height = drag.height;
    // Points into the shared state, so it holds only until BeginDrag or EndDrag changes the
    // pixels.
    image.pixels = drag.pixels.data();
    // The picture's top left corner: with the hot spot (5, 4) at screen point (100, 80) it is (95,
    // 76).
    image.position = POINT{drag.at.x - drag.hotSpot.x, drag.at.y - drag.hotSpot.y};
    GetHost().ShowDragImage(&image);
}

bool ToScreen(HWND lockWindow, POINT& point) {
    // Without a window the point is taken as it is and this succeeds. Otherwise it is converted in
    // place.
    return !lockWindow || ClientToScreen(lockWindow, &point);
}

/// The pixels of a bitmap, copied through a section of known layout.
std::vector<BYTE> ReadBitmap(HBITMAP bitmap, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run from the top down, the order in which Add and Draw
    // index them. At 32 bits a pixel the rows have no padding, so the stride is exactly width * 4.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section) {
        return {};
    }
    std::vector<BYTE> pixels;
    const HDC source = CreateCompatibleDC(nullptr);
    const HDC target = CreateCompatibleDC(nullptr);
    if (source && target) {
        const HGDIOBJ oldSource = SelectObject(source, bitmap);
        const HGDIOBJ oldTarget = SelectObject(target, section);
        if (oldSource && oldTarget && BitBlt(target, 0, 0, width, height, source, 0, 0, SRCCOPY)) {
            const auto* begin = static_cast<const BYTE*>(bits);
            pixels.assign(begin, begin + static_cast<std::size_t>(width) * height * kBytesPerPixel);
        }
        // Both bitmaps are selected out again before the contexts and the section go, because GDI
        // does not delete a bitmap that is still selected.
        if (oldSource) {
            SelectObject(source, oldSource);
        }
        if (oldTarget) {
            SelectObject(target, oldTarget);
        }
    }
    if (source) {
        DeleteDC(source);
    }
    if (target) {
        DeleteDC(target);
    }
    DeleteObject(section);
    // Empty if a context, a selection or the copy failed, which Add takes as failure.
    return pixels;
}

}  // namespace

}  // namespace tessarine

using tessarine::Drag;

CImageList::~CImageList() {
    bool dragged = false;
    {
        // The lock covers only the look at the list: EndDrag takes the same mutex, which cannot be
        // locked twice by one thread.
        const std::scoped_lock lock(Drag().mutex);
        dragged = Drag().list == this;
    }
    if (dragged) {
        EndDrag();
    }
}

BOOL CImageList::Create(int width, int height, UINT flags, int /*initial*/, int /*grow*/) {
    // The size is fixed once created. A second Create fails until DeleteImageList has run.
    if (m_created || !tessarine::IsBitmapSizeAllowed(width, height)) {
        return FALSE;
    }
    m_width = width;
    m_height = height;
    m_masked = (flags & ILC_MASK) != 0;
    m_created = true;
    return TRUE;
}

BOOL CImageList::DeleteImageList() {
    if (!m_created) {
        return FALSE;
    }
    // A running drag goes on, as it has its own copy of the pixels.
    m_images.clear();
    m_created = false;
    return TRUE;
}

// Cuts the bitmap from left to right into as many images as fit and returns the index of the
// first. Height beyond m_height is ignored.
int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
    BITMAP info{};
    if (!m_created || !bitmap || !bitmap->GetBitmap(&info) || info.bmWidth < m_width ||
        info.bmHeight < m_height) {
        return -1;
    }
    const std::vector<BYTE> pixels = tessarine::ReadBitmap(*bitmap, info.bmWidth, info.bmHeight);
    if (pixels.empty()) {
        return -1;
    }
    const int first = GetImageCount();
    const std::size_t stride = static_cast<std::size_t>(info.bmWidth) * tessarine::kBytesPerPixel;
    const std::size_t row = static_cast<std::size_t>(m_width) * tessarine::kBytesPerPixel;
    // With 16-pixel images and a bitmap 50 wide, left takes 0, 16 and 32; the last 2 columns are
    // dropped.
    for (int left = 0; left + m_width <= info.bmWidth; left += m_width) {
        std::vector<BYTE> image(row * static_cast<std::size_t>(m_height));
        for (int y = 0; y < m_height; ++y) {
            std::memcpy(&image[row * static_cast<std::size_t>(y)],
                        &pixels[stride * static_cast<std::size_t>(y) +
                                static_cast<std::size_t>(left) * tessarine::kBytesPerPixel],
                        row);
        }
        // Pixels are stored blue, green, red, alpha, hence the order of the comparison. The alpha
        // read from the bitmap is replaced in every case, and a list made without ILC_MASK becomes
        // opaque throughout.
        for (std::size_t i = 0; i < image.size(); i += tessarine::kBytesPerPixel) {
            const bool masked = m_masked && image[i] == GetBValue(mask) &&
                                image[i + 1] == GetGValue(mask) && image[i + 2] == GetRValue(mask);
            image[i + tessarine::kAlpha] = masked ? 0 : tessarine::kOpaque;
        }
        m_images.push_back(std::move(image));
    }
    return first;
}

// Returns a copy, so the caller may change it without touching the list. A bad index gives an
// empty vector.
std::vector<BYTE> CImageList::GetPixels(int image) const {
    if (image < 0 || image >= GetImageCount()) {
        return {};
    }
    return m_images[static_cast<std::size_t>(image)];
}

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT /*style*/) const {
    if (!dc || image < 0 || image >= GetImageCount()) {
        return FALSE;
    }
    const std::vector<BYTE>& pixels = m_images[static_cast<std::size_t>(image)];
    // Each run of unmasked pixels of a row is copied through a one-row section.
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width;) {
            const auto at = [&](int column) {
                return &pixels[(static_cast<std::size_t>(y) * m_width + column) *
                               tessarine::kBytesPerPixel];
            };
            if (at(x)[tessarine::kAlpha] == 0) {
                ++x;
                continue;
            }
            // The pixel at x is opaque, so the run has at least one pixel and x always moves on.
            // In a row with alpha 0, 255, 255, 0 the run is x = 1 to end = 3, drawn as a 2 by 1
            // bitmap.
            int end = x;
            while (end < m_width && at(end)[tessarine::kAlpha] != 0) {
                ++end;
            }
            const HBITMAP run = CreateBitmap(end - x, 1, 1, 32, at(x));
            CDC source;
            if (run && source.CreateCompatibleDC(dc)) {
                const HGDIOBJ old = ::SelectObject(source, run);
                ::BitBlt(*dc, point.x + x, point.y + y, end - x, 1, source, 0, 0, SRCCOPY);
                ::SelectObject(source, old);
            }
            // By now the run is selected out of `source`, so it can be deleted.
            if (run) {
                DeleteObject(run);
            }
            x = end;
        }
    }
    return TRUE;
}

BOOL CImageList::BeginDrag(int image, CPoint hotSpot) {
    if (image < 0 || image >= GetImageCount()) {
        return FALSE;
    }
    tessarine::DragState& drag = Drag();
    const std::scoped_lock lock(drag.mutex);
    // Replaces the data of an earlier drag. Nothing is shown yet, because `entered` stays false
    // until DragEnter.
    drag.list = this;
    // Copied, so that later changes to the list do not reach the drag.
    drag.pixels = m_images[static_cast<std::size_t>(image)];
    drag.width = m_width;
    drag.height = m_height;
    drag.hotSpot = hotSpot;
    drag.entered = false;
    drag.shown = true;
    drag.lockWindow = nullptr;
    return TRUE;
}

BOOL CImageList::DragEnter(CWnd* lockWindow, CPoint point) {
    tessarine::DragState& drag = Drag();
    const std::scoped_lock lock(drag.mutex);
    const HWND window = lockWindow ? lockWindow->m_hWnd : nullptr;
    // The point is converted before the state is changed, so a failure leaves the drag as it was.
    if (!drag.list || !tessarine::ToScreen(window, point)) {
        return FALSE;
    }
    drag.lockWindow = window;
    drag.at = point;
    drag.entered = true;
    tessarine::ShowDrag(drag);
    return TRUE;
}

BOOL CImageList::DragMove(CPoint point) {
    tessarine::DragState& drag = Drag();
    const std::scoped_lock lock(drag.mutex);
    // Uses the window remembered by DragEnter, so the point must be in that window's client
    // coordinates.
    if (!drag.list || !tessarine::ToScreen(drag.lockWindow, point)) {
        return FALSE;
    }
    drag.at = point;
    tessarine::ShowDrag(drag);
    return TRUE;
}

BOOL CImageList::DragLeave(CWnd* /*lockWindow*/) {
    tessarine::DragState& drag = Drag();
    const std::scoped_lock lock(drag.mutex);
    if (!drag.list) {
        return FALSE;
    }
    // The drag itself lives on, and a further DragEnter shows it again.
    drag.entered = false;
    tessarine::ShowDrag(drag);
    return TRUE;
}

BOOL CImageList::DragShowNolock(BOOL show) {
    tessarine::DragState& drag = Drag();
    const std::scoped_lock lock(drag.mutex);
    if (!drag.list) {
        return FALSE;
    }
    drag.shown = show != FALSE;
    tessarine::ShowDrag(drag);
    return TRUE;
}

void CImageList::EndDrag() {
    tessarine::DragState& drag = Drag();
    const std::scoped_lock lock(drag.mutex);
    // Read before the state is cleared. With the list gone, ShowDrag takes its hiding branch, and
    // a picture that was not visible costs no call to the host.
    const bool wasShown = drag.list && drag.entered && drag.shown;
    drag.list = nullptr;
    drag.pixels.clear();
    drag.entered = false;
    if (wasShown) {
        tessarine::ShowDrag(drag);
    }
}
