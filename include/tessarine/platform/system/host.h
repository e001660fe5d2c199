#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

// The buttons and the icon of a message.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_ICONSTOP = 0x10;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

// The answers to a message or a dialog.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The cursors a host may be asked to show: the desktop's standard ones by their identifiers, and
// the library's own.
inline constexpr int IDC_SIZENWSE = 32642;
inline constexpr int IDC_SIZENESW = 32643;
inline constexpr int IDC_SIZEWE = 32644;
inline constexpr int IDC_SIZENS = 32645;
inline constexpr int IDC_HAND = 32649;
/// The library's rotate cursor, a circular arrow.
inline constexpr int IDC_ROTATE = 2000;

/// A cursor as the library hands it to the host, which shows the cursor of that identifier; 0 is
/// none.
struct HCURSOR {
    int id = 0;
    friend bool operator==(const HCURSOR&, const HCURSOR&) = default;
};

// Flags of a file dialog.
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;

class CFrameWnd;
class CView;

// A window of the library's window layer, which a host mirrors its widgets into.
struct HWND__;  // NOLINT(bugprone-reserved-identifier)
using HWND = HWND__*;

namespace tessarine {

/// What a file dialog starts with and, once confirmed, what the user chose.
struct FileDialogRequest {
    bool open = true;  ///< an open dialog; a save dialog otherwise
    CString title;
    DWORD flags = 0;  ///< OFN_* flags
    /// Pairs of a description and its patterns ("*.jpg;*.jpeg"), each text ended by a NUL.
    CString filter;
    int filterIndex = 1;       ///< from 1; receives the filter chosen
    CString defaultExtension;  ///< added to a name typed without an extension
    CString folder;            ///< where the dialog starts
    CString fileName;          ///< the initial name; receives the path chosen
};

/// The picture that follows the pointer during a drag.
struct DragImage {
    int width = 0;
    int height = 0;
    const BYTE* pixels = nullptr;  ///< straight BGRA rows from the top, 4 x width bytes apart
    POINT position{};              ///< of its top-left corner on the screen
};

/// What a desktop would do for the library. Every operation has a headless default that never
/// blocks, so a host overrides only what its toolkit offers.
///
/// The library borrows the installed host and never deletes it; what it passes to a call stays
/// the library's. An operation that a host cannot carry out answers as the default does, with
/// false or a refusal, and leaves what it was given alone.
class TESSARINE_API Host {
public:
    virtual ~Host();

    /// Shows a message and gives the button pressed. The default writes to standard error and
    /// answers No to a question.
    virtual int ShowMessage(const CString& text, const CString& caption, unsigned flags);

    /// Opens a web address; false when it cannot, which is the default.
    virtual bool OpenLink(const CString& address);

    /// Runs a file dialog; true when the user confirmed it, and then `request` holds the choice.
    /// The default cancels and leaves `request` alone.
    virtual bool ShowFileDialog(FileDialogRequest& request);

    /// Makes `path` the desktop's wallpaper where no desktop settings could; true when it did.
    /// The default does nothing and gives false.
    virtual bool SetDesktopWallpaper(const CString& path);

    /// Asks for `view` to be painted again, its background erased first when `erase` is set.
    /// Photo loaders call it from their own threads once their work is done: a host posts the
    /// request to its user-interface thread and drops it for a view that no longer exists. The
    /// default does nothing.
    virtual void RepaintView(CView* view, bool erase);

    /// Asks, as `RepaintView` does, for the active view of `frame` to be painted again without
    /// erasing; nothing when it has none. The default does nothing.
    virtual void RepaintActiveView(CFrameWnd* frame);

    /// Shows `cursor` over the host's windows from now on. The default does nothing.
    virtual void SetCursor(HCURSOR cursor);

    /// Sends the pointer's input to `window` wherever the pointer goes, or lets it go again for
    /// null. The default does nothing.
    virtual void SetCapture(HWND window);

    /// Shows the drag picture where it says, over every window, or hides it for null; the
    /// picture lasts only for the call. The default does nothing.
    virtual void ShowDragImage(const DragImage* image);
};

/// Installs the host, which the caller keeps alive; null brings the default back.
TESSARINE_API void SetHost(Host* host);

TESSARINE_API Host& GetHost();

}  // namespace tessarine

/// Shows a message without a caption of its own through the host.
inline int AfxMessageBox(const CString& text, unsigned flags = MB_OK) {
    return tessarine::GetHost().ShowMessage(text, CString(), flags);
}
