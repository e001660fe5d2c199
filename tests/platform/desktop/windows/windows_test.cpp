/*
 * Drives the window layer through a small tree of windows and checks the results by handle,
 * through the message queue and in the lists of a recording host. The fixture makes the tree anew
 * for each test. Sent messages reach a window's procedure at once, while posted ones and pointer
 * or key input wait until PeekMessageW takes them. Many expected numbers follow from the fixture's
 * geometry: on the screen, left starts at (110, 60), right at (300, 60) and inner at (115, 65), so
 * moving a window there means working them out again.
 */
#include <tessarine/platform/desktop/cursor.h>
#include <tessarine/platform/desktop/image_list.h>
#include <tessarine/platform/desktop/system_metrics.h>
#include <tessarine/platform/desktop/window.h>

#include "support/sandbox.h"

#include <array>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

/// Keeps what the window layer asks of the desktop.
class DesktopHost : public RecordingHost {
public:
    void SetCursor(HCURSOR cursor) override { cursors.push_back(cursor.id); }
    void SetCapture(HWND window) override { captures.push_back(window); }
    // A null image means that the picture is hidden, and is kept as an entry of its own so that
    // hiding can be counted. Otherwise the first four bytes are copied, so the record does not
    // depend on the image's memory after the call.
    void ShowDragImage(const DragImage* image) override {
        if (!image) {
            drags.push_back({});
            return;
        }
        const BYTE* corner = image->pixels;
        drags.push_back(
            {image->width, image->height, image->position, std::vector<BYTE>(corner, corner + 4)});
    }

    struct Shown {
        int width = 0;
        int height = 0;
        POINT position{};
        std::vector<BYTE> firstPixel;  ///< empty when hidden
    };
    std::vector<int> cursors;
    std::vector<HWND> captures;
    std::vector<Shown> drags;
};

/// A main window on the screen at (100, 50), 400 x 300, with two children side by side and a
/// grandchild inside the first.
class WindowsTest : public Sandbox {
protected:
    // Members are initialised before this body runs, so the windows already exist when the host is
    // set and nothing asked while making them is recorded in `desktop`.
    WindowsTest() { SetHost(&desktop); }
    // The body runs before the members are destroyed, so `desktop` is still alive for whatever
    // destroying the tree asks of the host.
    ~WindowsTest() override { DestroyWindow(main); }

    DesktopHost desktop;
    // Initialisation follows the order of declaration: a parent has to stand above its children,
    // and `desktop` above them all.
    HWND main = CreateWindowW(L"Frame", L"Main", 100, 50, 400, 300, nullptr, 0);
    HWND left = CreateWindowW(L"PhotoList", L"", 10, 10, 100, 200, main, 101);
    HWND right = CreateWindowW(L"PageView", L"", 200, 10, 100, 200, main, 102);
    HWND inner = CreateWindowW(L"Thumb", L"", 5, 5, 20, 20, left, 7);
};

TEST_F(WindowsTest, TreeAndCoordinates) {
    ASSERT_TRUE(main && left && right && inner);
    EXPECT_EQ(GetDlgItem(main, 102), right);
    EXPECT_EQ(GetDlgItem(main, 7), nullptr);  // not a direct child
    EXPECT_EQ(GetDlgCtrlID(left), 101);
    EXPECT_EQ(GetParent(inner), left);
    std::array<wchar_t, 5> name{};
    // Five places hold four characters and the terminator, so "PhotoList" is cut to "Phot" and the
    // terminator is not counted.
    EXPECT_EQ(GetClassNameW(left, name.data(), 5), 4);
    EXPECT_STREQ(name.data(), L"Phot");

    RECT rect{};
    ASSERT_TRUE(GetWindowRect(inner, &rect));
    // The offsets add up along the parents: 100 + 10 + 5 = 115 and 50 + 10 + 5 = 65, with 20 more
    // for the far edges.
    EXPECT_EQ(rect, (RECT{115, 65, 135, 85}));
    ASSERT_TRUE(GetClientRect(right, &rect));
    EXPECT_EQ(rect, (RECT{0, 0, 100, 200}));
    POINT point{1, 2};
    ClientToScreen(right, &point);
    EXPECT_EQ(point, (POINT{301, 62}));
    ScreenToClient(left, &point);
    // The point is now (301, 62) on the screen; less left's corner that is 301 - 110 = 191 and 62
    // - 60 = 2. MapWindowPoints below must get there in one step.
    EXPECT_EQ(point, (POINT{191, 2}));
    POINT mapped{1, 2};
    MapWindowPoints(right, left, &mapped, 1);
    EXPECT_EQ(mapped, point);

    struct Case {
        POINT point;
        HWND child;
    };
    // Right and bottom edges are exclusive: in a window 400 wide, x = 399 is still inside and 400
    // is not. A point inside main but in no child gives main itself, one outside gives null.
    for (const Case& c :
         {Case{{15, 15}, left}, Case{{250, 100}, right}, Case{{150, 100}, main},
          Case{{399, 299}, main}, Case{{400, 10}, nullptr}, Case{{-1, 10}, nullptr}}) {
        EXPECT_EQ(ChildWindowFromPoint(main, c.point), c.child) << c.point.x << "," << c.point.y;
    }
    // Unlike ChildWindowFromPoint, this takes screen coordinates and goes down to the grandchild.
    // Inner spans x from 115 to 134, so 140 falls to left, and 99 is just outside main.
    EXPECT_EQ(WindowFromPoint(POINT{120, 70}), inner);
    EXPECT_EQ(WindowFromPoint(POINT{140, 70}), left);
    EXPECT_EQ(WindowFromPoint(POINT{99, 70}), nullptr);

    // Right now spans 0 to 49 both ways and overlaps left, which starts at 10: (20, 20) lies in
    // both, (5, 5) in right alone.
    ASSERT_TRUE(MoveWindow(right, 0, 0, 50, 50));
    EXPECT_EQ(ChildWindowFromPoint(main, POINT{20, 20}), left);  // made first, so above
    EXPECT_EQ(ChildWindowFromPoint(main, POINT{5, 5}), right);
}

TEST_F(WindowsTest, DestroyingTakesChildrenCaptureFocusAndMessages) {
    std::vector<HWND> destroyed;
    for (const HWND hwnd : {left, inner}) {
        // The vector is captured by reference; both windows are destroyed within this test, while
        // it still exists.
        SetWindowProcedure(hwnd, [&destroyed](HWND window, UINT message, WPARAM, LPARAM) {
            if (message == WM_DESTROY) {
                destroyed.push_back(window);
            }
            return LRESULT{0};
        });
    }
    SetCapture(inner);
    SetFocus(inner);
    // One message for a window about to go and one for a window that stays, to show that only the
    // first is dropped.
    PostMessageW(inner, WM_USER, 1, 0);
    PostMessageW(right, WM_USER, 2, 0);

    ASSERT_TRUE(DestroyWindow(left));
    // The parent hears of its destruction before its child does.
    EXPECT_EQ(destroyed, (std::vector<HWND>{left, inner}));
    EXPECT_FALSE(IsWindow(left));
    EXPECT_FALSE(IsWindow(inner));
    EXPECT_EQ(GetDlgItem(main, 101), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    // The host hears of the capture twice: when it is set, and with null when its window goes.
    EXPECT_EQ(desktop.captures, (std::vector<HWND>{inner, nullptr}));
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, right);
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));

    // A new window never gets a handle that was used before.
    const HWND again = CreateWindowW(L"PhotoList", L"", 10, 10, 100, 200, main, 101);
    EXPECT_NE(again, left);
    EXPECT_NE(again, inner);
    // A handle that is gone is harmless to use: sending gives 0, posting is refused, and it cannot
    // serve as a parent.
    EXPECT_EQ(SendMessageW(left, WM_USER, 0, 0), 0);
    EXPECT_FALSE(PostMessageW(left, WM_USER, 0, 0));
    EXPECT_EQ(CreateWindowW(L"X", L"", 0, 0, 1, 1, left, 1), nullptr);
}

TEST_F(WindowsTest, SentRunsNowPostedWaitsInOrderAndFilters) {
    std::vector<UINT> handled;
    // Returning wParam + lParam shows that the procedure's result comes back through SendMessageW:
    // 40 + 2 = 42.
    SetWindowProcedure(right, [&handled](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
        handled.push_back(message);
        return static_cast<LRESULT>(wParam) + lParam;
    });
    EXPECT_EQ(SendMessageW(right, WM_USER + 1, 40, 2), 42);
    EXPECT_EQ(handled, std::vector<UINT>{WM_USER + 1});

    std::thread poster([this] { PostMessageW(right, WM_USER + 3, 0, 0); });
    // Joining first puts this message at the head of the queue, which the order checked below
    // relies on.
    poster.join();
    PostMessageW(left, WM_USER + 2, 0, 0);
    PostMessageW(right, WM_USER + 4, 0, 0);
    PostMessageW(nullptr, WM_USER + 5, 0, 0);
    EXPECT_EQ(handled.size(), 1u);

    MSG msg{};
    // The window filter passes over the older message for right, and PM_NOREMOVE leaves the one
    // found in its place, so it turns up again in the loop.
    ASSERT_TRUE(PeekMessageW(&msg, left, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2);
    // The message range includes its lower end; WM_USER + 4 is taken out ahead of two older
    // messages.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER + 4, WM_USER + 5, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 4);
    std::vector<UINT> order;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        order.push_back(msg.message);
        DispatchMessageW(&msg);
    }
    // What is left keeps the order of posting. WM_USER + 5 has no window, so dispatching it
    // reaches no procedure, and right handles only WM_USER + 3 here.
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 3, WM_USER + 2, WM_USER + 5}));
    EXPECT_EQ(handled, (std::vector<UINT>{WM_USER + 1, WM_USER + 3}));
    SetWindowProcedure(right, nullptr);  // `handled` goes before the window
}

// Counts mouse moves and hands each message on to the base class, so the usual handling still
// takes place.
class Counter : public CWnd {
public:
    int moves = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_MOUSEMOVE) {
            ++moves;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(WindowsTest, ObjectsReceiveMessagesAndKeepFonts) {
    {
        Counter counter;
        ASSERT_TRUE(counter.Create(L"Counter", L"", RECT{0, 0, 10, 10}, CWnd::FromHandle(main), 9));
        // The lookup gives the very object that made the window, not a second wrapper around its
        // handle.
        EXPECT_EQ(CWnd::FromHandle(counter.m_hWnd), &counter);
        EXPECT_EQ(CWnd::FromHandle(main)->GetDlgItem(9), &counter);
        counter.SendMessage(WM_MOUSEMOVE);
        EXPECT_EQ(counter.moves, 1);
        EXPECT_EQ(counter.GetFont(), GetStockObject(DEFAULT_GUI_FONT));
        const auto font = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
        counter.SetFont(font);
        EXPECT_EQ(counter.GetFont(), font);
    }
    EXPECT_EQ(GetDlgItem(main, 9), nullptr);  // gone with its object

    // Left was made by handle alone, so FromHandle supplies an object for it, and must give the
    // same one on the next call.
    CWnd* wrapper = CWnd::FromHandle(left);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(CWnd::FromHandle(left), wrapper);
    EXPECT_EQ(wrapper->GetParent()->m_hWnd, main);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
}

TEST_F(WindowsTest, PointerGoesToCaptureOrWindowBelowAndKeysToFocus) {
    // Inner ends above y = 85, so (130, 90) falls to left, at 130 - 110 = 20 and 90 - 60 = 30.
    ASSERT_TRUE(tessarine::PostPointerInput(WM_LBUTTONDOWN, POINT{130, 90}, MK_LBUTTON));
    SetCapture(left);
    // The point lies over right, but the capture sends it to left, with coordinates beyond left's
    // own width: 350 - 110 = 240.
    ASSERT_TRUE(tessarine::PostPointerInput(WM_MOUSEMOVE, POINT{350, 100}, MK_LBUTTON));
    ReleaseCapture();
    ASSERT_TRUE(tessarine::PostPointerInput(WM_LBUTTONUP, POINT{350, 100}, 0));
    // With no capture and no window below the point, or no focus for a key, nothing is queued and
    // the call says so.
    EXPECT_FALSE(tessarine::PostPointerInput(WM_MOUSEMOVE, POINT{0, 0}, 0));
    EXPECT_FALSE(tessarine::PostKeyInput(WM_KEYDOWN, VK_ESCAPE));
    SetFocus(right);
    ASSERT_TRUE(tessarine::PostKeyInput(WM_KEYDOWN, VK_ESCAPE));

    struct Expected {
        HWND hwnd;
        UINT message;
        int x;
        int y;
        POINT screen;
    };
    for (const Expected& e : {Expected{left, WM_LBUTTONDOWN, 20, 30, {130, 90}},
                              Expected{left, WM_MOUSEMOVE, 240, 40, {350, 100}},
                              Expected{right, WM_LBUTTONUP, 50, 40, {350, 100}}}) {
        MSG msg{};
        ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(msg.hwnd, e.hwnd);
        EXPECT_EQ(msg.message, e.message);
        EXPECT_EQ(GET_X_LPARAM(msg.lParam), e.x);
        EXPECT_EQ(GET_Y_LPARAM(msg.lParam), e.y);
        EXPECT_EQ(msg.pt, e.screen);
    }
    MSG key{};
    ASSERT_TRUE(PeekMessageW(&key, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(key.hwnd, right);
    EXPECT_EQ(key.wParam, VK_ESCAPE);
    // The low word must come back signed, as -3 and not 65533, for points to the left of a window.
    // The high word, 25536, must not disturb it.
    EXPECT_EQ(GET_X_LPARAM(MAKELPARAM(-3, -40000 + 65536)), -3);
}

TEST_F(WindowsTest, CursorsTheirPicturesAndMetrics) {
    EXPECT_EQ(GetCursor(), (HCURSOR{IDC_ARROW}));
    EXPECT_EQ(LoadCursorW(nullptr, IDC_NO), (HCURSOR{IDC_NO}));
    // Standard cursors are found only without a module and the program's own only with one; the
    // wrong pairing gives an empty cursor.
    EXPECT_EQ(LoadCursorW(nullptr, IDC_ROTATE), HCURSOR{});
    EXPECT_EQ(LoadCursorW(nullptr, 12345), HCURSOR{});
    const HCURSOR rotate = LoadCursorW(AfxGetResourceHandle(), IDC_ROTATE);
    EXPECT_EQ(rotate, (HCURSOR{IDC_ROTATE}));
    EXPECT_EQ(LoadCursorW(AfxGetResourceHandle(), IDC_ARROW), HCURSOR{});
    EXPECT_EQ(SetCursor(rotate), (HCURSOR{IDC_ARROW}));
    EXPECT_EQ(GetCursor(), rotate);
    // Loading and asking do not reach the host; the single SetCursor does.
    EXPECT_EQ(desktop.cursors, std::vector<int>{IDC_ROTATE});

    CursorPicture picture;
    EXPECT_FALSE(GetCursorPicture(HCURSOR{IDC_ARROW}, picture));
    ASSERT_TRUE(GetCursorPicture(rotate, picture));
    ASSERT_EQ(picture.width, 32);
    ASSERT_EQ(picture.pixels.size(), 32u * 32u * 4u);
    EXPECT_EQ(picture.hotSpot, (POINT{16, 16}));
    // Four bytes to a pixel and rows without padding; the byte at 3 is alpha.
    const auto pixel = [&picture](int x, int y) { return &picture.pixels[(y * 32 + x) * 4]; };
    EXPECT_EQ(pixel(0, 0)[3], 0);     // corner
    EXPECT_EQ(pixel(16, 16)[3], 0);   // centre of the ring
    EXPECT_EQ(pixel(7, 16)[3], 255);  // on the ring at the left: black
    EXPECT_EQ(pixel(7, 16)[0], 0);
    EXPECT_EQ(pixel(16, 25)[3], 255);  // at the bottom
    // From the centre (16, 16) this is 6 across and 7 up, about 9.2 away, while the two points on
    // the ring are 9 away. It would be black too but for the gap.
    EXPECT_EQ(pixel(22, 9)[3], 0);     // the gap at the upper right

    EXPECT_EQ(GetSystemMetrics(SM_CXDRAG), 4);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(999), 0);
    EXPECT_TRUE(tessarine::SetSystemMetric(SM_CYDRAG, 9));
    EXPECT_EQ(GetSystemMetrics(SM_CYDRAG), 9);
    EXPECT_FALSE(tessarine::SetSystemMetric(999, 1));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 120, 215));
    EXPECT_TRUE(tessarine::SetSystemColor(COLOR_3DLIGHT, RGB(1, 2, 3)));
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), RGB(1, 2, 3));
}

/// A bitmap of two 2 x 1 pictures: red, the mask colour | blue, green.
void MakeStrip(CBitmap& bitmap) {
    // Bytes run blue, green, red, alpha, so the pixel 1, 2, 3 is RGB(3, 2, 1), the mask colour
    // given to Add.
    const std::array<BYTE, 16> pixels = {0,   0, 255, 255, 1, 2,   3, 255,
                                         255, 0, 0,   255, 0, 255, 0, 255};
    ASSERT_TRUE(bitmap.CreateBitmap(4, 1, 1, 32, pixels.data()));
}

TEST_F(WindowsTest, ImageListMasksAndDragsOverTheScreen) {
    CBitmap strip;
    MakeStrip(strip);
    CImageList list;
    EXPECT_EQ(list.Add(&strip, RGB(3, 2, 1)), -1);  // not made yet
    ASSERT_TRUE(list.Create(2, 1, ILC_COLOR24 | ILC_MASK, 0, 1));
    EXPECT_FALSE(list.Create(2, 1, ILC_MASK, 0, 1));
    // Add gives the index of the first new picture; a strip 4 wide holds two pictures of width 2.
    EXPECT_EQ(list.Add(&strip, RGB(3, 2, 1)), 0);
    EXPECT_EQ(list.GetImageCount(), 2);
    // The masked pixel keeps its colour and gets alpha 0.
    EXPECT_EQ(list.GetPixels(0), (std::vector<BYTE>{0, 0, 255, 255, 1, 2, 3, 0}));
    EXPECT_EQ(list.GetPixels(1), (std::vector<BYTE>{255, 0, 0, 255, 0, 255, 0, 255}));
    EXPECT_TRUE(list.GetPixels(2).empty());

    CDC dc;
    CBitmap canvas;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(canvas.CreateCompatibleBitmap(&dc, 3, 1));
    CBitmap* old = dc.SelectObject(&canvas);
    dc.FillSolidRect(0, 0, 3, 1, RGB(9, 9, 9));
    // Picture 0 starts at x = 1: its red pixel lands there, and its masked one leaves the grey at
    // x = 2.
    ASSERT_TRUE(list.Draw(&dc, 0, POINT{1, 0}, ILD_TRANSPARENT));
    dc.SelectObject(old);
    // A list without a mask serves to read the canvas back, after the canvas has been taken out of
    // the device context.
    CImageList drawn;
    drawn.Create(3, 1, 0, 0, 1);
    drawn.Add(&canvas, 0);
    EXPECT_EQ(drawn.GetPixels(0), (std::vector<BYTE>{9, 9, 9, 255, 0, 0, 255, 255, 9, 9, 9, 255}));

    EXPECT_FALSE(CImageList::DragMove(CPoint(0, 0)));
    ASSERT_TRUE(list.BeginDrag(1, CPoint(2, 1)));
    EXPECT_TRUE(desktop.drags.empty());  // shown only once entered
    ASSERT_TRUE(CImageList::DragEnter(CWnd::FromHandle(right), CPoint(10, 10)));
    ASSERT_TRUE(CImageList::DragMove(CPoint(20, 30)));
    CImageList::EndDrag();
    ASSERT_EQ(desktop.drags.size(), 3u);
    // Right's corner plus the point less the hot spot: 300 + 10 - 2 = 308 and 60 + 10 - 1 = 69.
    // The move is counted from the same window.
    EXPECT_EQ(desktop.drags[0].position, (POINT{308, 69}));
    EXPECT_EQ(desktop.drags[0].width, 2);
    EXPECT_EQ(desktop.drags[0].firstPixel, (std::vector<BYTE>{255, 0, 0, 255}));
    EXPECT_EQ(desktop.drags[1].position, (POINT{318, 89}));
    // Ending the drag hides the picture, which makes the third entry.
    EXPECT_TRUE(desktop.drags[2].firstPixel.empty());
    EXPECT_FALSE(CImageList::DragMove(CPoint(0, 0)));
}

}  // namespace
}  // namespace tessarine::test
