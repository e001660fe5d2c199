/*
 * Drives the drag manager with mouse and key input and checks the messages, item lifetime,
 * capture, cursors and pictures that result. Input is posted to the queue, `Pump()` offers each
 * message to the manager first, and the manager reports the stages of a drag to `MainWindow`,
 * which supplies the item and records what it hears. `DragHost` records the visible side, and
 * `g_itemsAlive` shows whether the item was freed. Some tests skip the queue and hand messages
 * straight to a manager of their own. The last test leaves dragging aside and examines the pixels
 * of the picture made for a text item.
 */
#include <tessarine/foundation/drag_drop.h>
#include <tessarine/platform/desktop/system_metrics.h>

#include "support/sandbox.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

// Raised and lowered by `CountedText` alone. It must be back at 0 once a drag has ended in
// whatever way; more than that is a leaked item.
int g_itemsAlive = 0;

// The main window creates this with `new` and leaves it in the drag info. From then on the manager
// owns it and has to delete it, also when the drag is refused.
class CountedText : public CDragDropText {
public:
    CountedText() : CDragDropText(L"photo.jpg", L"T:\\photo.jpg", 3) { ++g_itemsAlive; }
    ~CountedText() override { --g_itemsAlive; }
};

/// What the main window heard, with the drag info as it was then.
struct Heard {
    UINT message;
    WPARAM wParam;
    // Empty when the message came without a drag info, as an abort does. The info is copied
    // because its fields change while the drag goes on.
    std::optional<DRAGDROPINFO> info;
    CString payload;
};

/// The host's main window: it answers `WM_DD_DRAGENTER` as told and keeps every drag message.
class MainWindow : public CWnd {
public:
    // The answer to `WM_DD_DRAGENTER`: nonzero accepts the drag, 0 refuses it.
    LRESULT reply = 1;
    // Turned off to accept a drag without providing an item, which must not start one.
    bool storeItem = true;
    std::vector<Heard> heard;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_DD_DRAGENTER && message != WM_DD_DRAGOVER && message != WM_DD_DRAGDROP &&
            message != WM_DD_DRAGABORT) {
            return CWnd::WindowProc(message, wParam, lParam);
        }
        auto* info = reinterpret_cast<DRAGDROPINFO*>(lParam);
        Heard entry{message, wParam, std::nullopt, CString()};
        if (info) {
            entry.info = *info;
            if (info->data) {
                // The text is copied out during the message, since the item is deleted when the
                // drag ends and `info.data` in the record then points to nothing.
                entry.payload = static_cast<const wchar_t*>(info->data->OnGetDragData());
            }
        }
        // Recorded before the item is stored, so the entry for `WM_DD_DRAGENTER` shows a null
        // `data` and the later ones show the item.
        heard.push_back(entry);
        if (message == WM_DD_DRAGENTER && storeItem) {
            info->data = new CountedText;
        }
        return message == WM_DD_DRAGENTER ? reply : 0;
    }
};

class DragHost : public RecordingHost {
public:
    void SetCursor(HCURSOR cursor) override { cursors.push_back(cursor.id); }
    void ShowDragImage(const DragImage* image) override {
        // A null image means that the picture is taken away, and it is kept as an empty entry so
        // that the end of a drag can be seen in the list.
        images.push_back(image ? std::optional(image->position) : std::nullopt);
        if (image) {
            // Left as it was when the picture goes, so tests can still read the size after the
            // drag.
            imageSize = CSize(image->width, image->height);
        }
    }
    std::vector<int> cursors;
    std::vector<std::optional<POINT>> images;
    CSize imageSize;
};

constexpr UINT kList = 101;
constexpr UINT kView = 102;
constexpr UINT kOtherList = 103;
// No window has this id; its table row must be skipped without making the installation fail.
constexpr UINT kMissing = 104;

/// A main window at (100, 50) on the screen with a photo list (a source) at (10, 10, 110, 210),
/// a page view (a target) at (200, 10, 300, 210) and a second list (a source only) at
/// (10, 220, 110, 280), driven like a host's message loop.
class DragDropTest : public Sandbox {
protected:
    DragDropTest() {
        SetHost(&desktop);
        main.Create(L"Frame", L"", RECT{100, 50, 500, 350}, nullptr, 0);
        list = CreateWindowW(L"PhotoList", L"", 10, 10, 100, 200, main, kList);
        view = CreateWindowW(L"PageView", L"", 200, 10, 100, 200, main, kView);
        otherList = CreateWindowW(L"PhotoList", L"", 10, 220, 100, 60, main, kOtherList);
        // The list only notes presses and releases, which shows what the manager lets through to
        // the window under the pointer.
        SetWindowProcedure(list, [this](HWND, UINT message, WPARAM, LPARAM) {
            if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
                listHeard.push_back(message);
            }
            return LRESULT{0};
        });
        // Rows name child windows of `main` by id, with the handle left null for the manager to
        // find. The all-zero row ends the table.
        DRAGDROPWND table[] = {{kList, nullptr, DDW_SOURCE},
                               {kMissing, nullptr, DDW_SOURCE | DDW_TARGET},
                               {kView, nullptr, DDW_TARGET},
                               {kOtherList, nullptr, DDW_SOURCE},
                               {0, nullptr, 0}};
        EXPECT_EQ(manager.Install(&main, table), 1);
    }
    ~DragDropTest() override {
        // Members are destroyed in reverse order, so `listHeard` goes before `main`; a procedure
        // left in place could write to a vector that no longer exists.
        SetWindowProcedure(list, nullptr);  // it writes to `listHeard`
        g_itemsAlive = 0;
    }

    /// Feeds the pointer at a point of the screen to the queue and runs the loop.
    void Pointer(UINT message, int x, int y) {
        // The key state describes the buttons after the event, so it is 0 for a release and has
        // the left button for a press or a dragging move.
        PostPointerInput(message, POINT{x, y}, message == WM_LBUTTONUP ? 0 : MK_LBUTTON);
        Pump();
    }

    void Key(WPARAM key) {
        PostKeyInput(WM_KEYDOWN, key);
        Pump();
    }

    void Pump() {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // A message the manager consumes is not dispatched. This is how the release that drops
            // an item stays away from the list.
            if (!manager.PreTranslateMessage(&msg)) {
                DispatchMessageW(&msg);
            }
        }
    }

    std::vector<UINT> Messages() const {
        std::vector<UINT> messages;
        for (const Heard& entry : main.heard) {
            messages.push_back(entry.message);
        }
        return messages;
    }

    // The order of these members matters: `manager` comes last and is therefore destroyed first,
    // while the windows and the host it may still use exist.
    DragHost desktop;
    MainWindow main;
    HWND list = nullptr;
    HWND view = nullptr;
    HWND otherList = nullptr;
    std::vector<UINT> listHeard;
    CDragDropMgr manager;
};

TEST_F(DragDropTest, DragFromListToViewSendsTheFourStagesOfMessages) {
    // From the screen to the list: 130 - 100 - 10 = 20 and 90 - 50 - 10 = 30, taking off the
    // origins of the main window and of the list.
    Pointer(WM_LBUTTONDOWN, 130, 90);  // (20, 30) in the list
    EXPECT_EQ(GetCapture(), list);
    Pointer(WM_MOUSEMOVE, 134, 90);  // the horizontal drag distance: the drag starts
    Pointer(WM_MOUSEMOVE, 350, 100);
    Pointer(WM_LBUTTONUP, 350, 100);

    // The move that starts the drag sends two messages, enter and the first over. The second move
    // adds one over, and the release adds the drop.
    ASSERT_EQ(Messages(),
              (std::vector<UINT>{WM_DD_DRAGENTER, WM_DD_DRAGOVER, WM_DD_DRAGOVER, WM_DD_DRAGDROP}));
    const Heard& enter = main.heard[0];
    EXPECT_EQ(enter.wParam, kList);
    EXPECT_EQ(enter.info->hwndSource, list);
    EXPECT_EQ(enter.info->hwndTarget, nullptr);
    EXPECT_EQ(enter.info->data, nullptr);
    // The point where the button went down, not the (24, 30) that the pointer had reached when the
    // drag started.
    EXPECT_EQ(enter.info->pt, (POINT{20, 30}));

    const Heard& firstOver = main.heard[1];  // over the list, in the main window's coordinates
    EXPECT_EQ(firstOver.wParam, 0u);
    EXPECT_EQ(firstOver.info->hwndTarget, list);
    // 134 - 100 = 34 and 90 - 50 = 40.
    EXPECT_EQ(firstOver.info->pt, (POINT{34, 40}));
    EXPECT_EQ(firstOver.payload, CString(L"T:\\photo.jpg"));
    const Heard& over = main.heard[2];
    EXPECT_EQ(over.info->hwndTarget, view);
    EXPECT_EQ(over.info->pt, (POINT{250, 50}));

    const Heard& drop = main.heard[3];  // in the view's coordinates
    // The drop carries the id of the target, while the enter message carried the id of the source.
    EXPECT_EQ(drop.wParam, kView);
    EXPECT_EQ(drop.info->hwndSource, list);
    EXPECT_EQ(drop.info->hwndTarget, view);
    // The pointer is at (250, 50) in the main window and the view starts at (200, 10), which
    // leaves (50, 40).
    EXPECT_EQ(drop.info->pt, (POINT{50, 40}));
    EXPECT_EQ(drop.payload, CString(L"T:\\photo.jpg"));

    EXPECT_EQ(g_itemsAlive, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(listHeard, std::vector<UINT>{WM_LBUTTONDOWN});  // the press, not the release
    // No drop over the list, a drop over the view, the arrow again at the end.
    EXPECT_EQ(desktop.cursors, (std::vector<int>{IDC_NO, IDC_ARROW, IDC_ARROW}));
    // The picture lies above and to the left of the pointer, and goes at the end.
    ASSERT_EQ(desktop.images.size(), 3u);
    const CSize size = desktop.imageSize;
    EXPECT_GT(size.cx, 0);
    EXPECT_LE(size.cx, 64);
    // The picture's bottom right corner is at the pointer, so its top left is the pointer less the
    // size.
    EXPECT_EQ(desktop.images[0], (POINT{134 - size.cx, 90 - size.cy}));
    EXPECT_EQ(desktop.images[1], (POINT{350 - size.cx, 100 - size.cy}));
    EXPECT_EQ(desktop.images[2], std::nullopt);
}

TEST_F(DragDropTest, PressesThatEndWithoutADrag) {
    // One press at (130, 90), a move by `dx` and `dy`, and a release at the same place, with the
    // main window's answer and the messages it should hear.
    struct Case {
        const char* what;
        int dx;
        int dy;
        LRESULT reply;
        bool storeItem;
        std::vector<UINT> messages;
    };
    // Across, 4 pixels start a drag, as the test above shows, and 3 do not; down, 4 are not enough
    // and 5 are, in either direction. The last two cases pass the distance but end at the enter
    // message, one for want of an item and one because the window says no.
    const std::vector<Case> cases = {
        {"click", 0, 0, 1, true, {}},
        {"the vertical drag distance", 0, 4, 1, true, {}},
        {"one less than the horizontal one", -3, 4, 1, true, {}},
        {"accepted without an item", 0, 5, 1, false, {WM_DD_DRAGENTER}},
        {"an item, then refused", 0, -5, 0, true, {WM_DD_DRAGENTER}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        main.heard.clear();
        listHeard.clear();
        main.reply = c.reply;
        main.storeItem = c.storeItem;
        Pointer(WM_LBUTTONDOWN, 130, 90);
        Pointer(WM_MOUSEMOVE, 130 + c.dx, 90 + c.dy);
        Pointer(WM_LBUTTONUP, 130 + c.dx, 90 + c.dy);
        EXPECT_EQ(Messages(), c.messages);
        // In the refused case an item was really created, so 0 here means that the manager deleted
        // it.
        EXPECT_EQ(g_itemsAlive, 0);
        EXPECT_EQ(GetCapture(), nullptr);
        // The release goes to the list as usual.
        EXPECT_EQ(listHeard, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    }
    EXPECT_TRUE(desktop.images.empty());
}

TEST_F(DragDropTest, DropOutsideATargetOrEscapeAborts) {
    // On the second list, a source but not a target.
    Pointer(WM_LBUTTONDOWN, 130, 90);
    Pointer(WM_MOUSEMOVE, 140, 90);
    // (30, 240) in the main window, which is inside the second list.
    Pointer(WM_MOUSEMOVE, 130, 290);
    Pointer(WM_LBUTTONUP, 130, 290);
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_DD_DRAGENTER, WM_DD_DRAGOVER, WM_DD_DRAGOVER,
                                             WM_DD_DRAGABORT}));
    EXPECT_EQ(main.heard[2].info->hwndTarget, otherList);
    // The abort brings no drag info, so a handler must not read through its `lParam`.
    EXPECT_FALSE(main.heard[3].info.has_value());
    EXPECT_EQ(g_itemsAlive, 0);

    // Escape while the keys go to a window that is not a source does nothing.
    main.heard.clear();
    Pointer(WM_LBUTTONDOWN, 130, 90);
    Pointer(WM_MOUSEMOVE, 140, 90);
    // Key messages go to the window with the focus. The manager acts on Escape only when that
    // window is a source, so the drag survives the first key press and ends with the second.
    SetFocus(view);
    Key(VK_ESCAPE);
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_DD_DRAGENTER, WM_DD_DRAGOVER}));
    EXPECT_EQ(g_itemsAlive, 1);
    SetFocus(list);
    Key(VK_ESCAPE);
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_DD_DRAGENTER, WM_DD_DRAGOVER, WM_DD_DRAGABORT}));
    EXPECT_EQ(g_itemsAlive, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(desktop.images.back(), std::nullopt);

    // Afterwards the release is the list's; moves send nothing.
    Pointer(WM_MOUSEMOVE, 350, 100);
    EXPECT_EQ(main.heard.size(), 3u);
}

TEST_F(DragDropTest, HandleManagerMissingWindowsAndCopies) {
    CDragDropMgrSDI sdi;
    // Here the windows are given by handle and the ids are 0, so an id of 0 alone does not end the
    // table; the last row has both fields empty. The second handle belongs to no window.
    DRAGDROPWND table[] = {{0, view, DDW_TARGET},
                           {0, reinterpret_cast<HWND>(std::uintptr_t{0x7fff0000}), DDW_SOURCE},
                           {0, list, DDW_SOURCE},
                           {0, nullptr, 0}};
    EXPECT_EQ(sdi.Install(main.m_hWnd, table), 1);
    CDragDropMgrSDI copy(sdi);
    // These points are relative to the list. The move to (260, 30) is (270, 40) in the main
    // window, which lies over the view.
    MSG down{list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 30), 0, {}};
    EXPECT_EQ(copy.PreTranslateMessage(&down), 1);
    MSG move{list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(260, 30), 0, {}};
    EXPECT_EQ(copy.PreTranslateMessage(&move), 1);
    EXPECT_EQ(g_itemsAlive, 1);
    // Gives up the capture and the picture but not the drag itself: the item stays alive and the
    // next release still drops it on the view.
    copy.InvalidDragging();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(desktop.images.back(), std::nullopt);
    MSG up{list, WM_LBUTTONUP, 0, MAKELPARAM(260, 30), 0, {}};
    EXPECT_EQ(copy.PreTranslateMessage(&up), 1);  // still dragging: the drop
    EXPECT_EQ(main.heard.back().message, WM_DD_DRAGDROP);
    EXPECT_EQ(main.heard.back().wParam, kView);
    EXPECT_EQ(g_itemsAlive, 0);

    // The missing row was skipped; the first manager is still idle.
    MSG stray{reinterpret_cast<HWND>(std::uintptr_t{0x7fff0000}), WM_LBUTTONDOWN, 0, 0, 0, {}};
    EXPECT_EQ(sdi.PreTranslateMessage(&stray), 0);
    // The copy went through a whole drag without the original noticing, so the two share no drag
    // state.
    EXPECT_EQ(sdi.PreTranslateMessage(&up), 0);
}

TEST_F(DragDropTest, ManagerGoneDuringADragFreesItsItem) {
    {
        // A second manager over the same list. It gets its messages directly, so the fixture's own
        // manager never sees this drag.
        CDragDropMgr local;
        DRAGDROPWND table[] = {{kList, nullptr, DDW_SOURCE}, {0, nullptr, 0}};
        local.Install(&main, table);
        MSG down{list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 30), 0, {}};
        MSG move{list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 30), 0, {}};
        local.PreTranslateMessage(&down);
        local.PreTranslateMessage(&move);
        EXPECT_EQ(g_itemsAlive, 1);
    }
    // The scope ended in the middle of the drag, so the destructor has to delete the item and let
    // go of the capture.
    EXPECT_EQ(g_itemsAlive, 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

/// The ink columns of a picture: those holding a pixel far from the highlight colour.
std::vector<bool> InkColumns(const std::vector<BYTE>& pixels, int width, int height) {
    std::vector<bool> ink(static_cast<std::size_t>(width), false);
    const COLORREF fill = GetSysColor(COLOR_HIGHLIGHT);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows follow each other without padding at four bytes a pixel, in the order blue,
            // green, red. With a width of 64 the pixel (3, 2) starts at (2 * 64 + 3) * 4 = 524.
            const BYTE* pixel = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
            // The three channel differences are added up and must exceed 120, so pixels only
            // slightly blended with the fill do not count as ink: 40 in each channel is still
            // background.
            if (std::abs(pixel[2] - GetRValue(fill)) + std::abs(pixel[1] - GetGValue(fill)) +
                    std::abs(pixel[0] - GetBValue(fill)) >
                120) {
                ink[static_cast<std::size_t>(x)] = true;
            }
        }
    }
    return ink;
}

TEST_F(DragDropTest, TextPictureIsAtMost64WideAndEndsInAnEllipsis) {
    CWnd* window = CWnd::FromHandle(list);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ::SelectObject(dc, window->GetFont());
    const CString wide = L"Holiday photographs from the summer at the lake";
    const CSize full = dc.GetTextExtent(wide);
    // The text must be much wider than the 64 pixel limit, or nothing would be cut and the
    // comparisons below would prove nothing.
    ASSERT_GT(full.cx, 150);

    CDragDropText text(wide, L"payload");
    CRect rect;
    CImageList* image = text.CreateDragImage(window, rect);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(rect, CRect(0, 0, 64, full.cy));
    ASSERT_EQ(image->GetImageSize(), CSize(64, full.cy));
    const std::vector<bool> cut = InkColumns(image->GetPixels(0), 64, full.cy);
    // The caller owns the returned image list.
    delete image;

    // The same text plainly clipped at 64 pixels, to tell the ellipsis from it.
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 64, full.cy));
    CBitmap* old = dc.SelectObject(&bitmap);
    CRect box(0, 0, 64, full.cy);
    dc.FillSolidRect(&box, GetSysColor(COLOR_HIGHLIGHT));
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(wide, &box, DT_LEFT | DT_TOP);
    // The bitmap is taken out of the device context before the image list reads it, as GDI expects
    // of a bitmap in use elsewhere.
    dc.SelectObject(old);
    CImageList clipped;
    clipped.Create(64, full.cy, 0, 0, 1);
    clipped.Add(&bitmap, 0);
    const std::vector<bool> plain = InkColumns(clipped.GetPixels(0), 64, full.cy);

    // If the item merely clipped its text, both pictures would have the same ink columns.
    EXPECT_NE(cut, plain);
    EXPECT_TRUE(std::equal(cut.begin(), cut.begin() + 10, plain.begin()));  // "Ho" as it was
    // Three dots, each a short run of ink with gaps between.
    int runs = 0;
    // Counts the places where ink follows a blank column; blank, ink, ink, blank, ink gives 2.
    // More than three runs are fine, since part of a letter may reach past column 40.
    for (std::size_t x = 40; x < cut.size(); ++x) {
        runs += cut[x] && !cut[x - 1] ? 1 : 0;
    }
    EXPECT_GE(runs, 3);

    // `OnGetData()` returns the displayed text, whereas `OnGetDragData()`, which the main window
    // reads, returns the second constructor argument.
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(text.OnGetData())), wide.GetString());
    EXPECT_EQ(text.OnGetDragIndex(), -1);
    CDragDropText shortText(L"ab", L"", 4);
    // A text that fits keeps its own extent; 64 is a limit, not a fixed width.
    EXPECT_EQ(shortText.OnGetDragSize(dc), dc.GetTextExtent(CString(L"ab")));
    EXPECT_EQ(shortText.OnGetDragIndex(), 4);
}

}  // namespace
}  // namespace tessarine::test
