/*
 * Supplies fallback behaviour for the user-interface services that a program may replace through
 * SetHost. The base methods write messages to stderr, return false for links, file dialogs and
 * wallpaper, and ignore the drawing and cursor calls. GetHost falls back to one shared base object
 * while the stored pointer is null.
 */
#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/host.h>

#include <atomic>
#include <cstdio>
#include <string>

namespace tessarine {

namespace {

constexpr unsigned kButtonsMask = 0x0F;
constexpr unsigned kYesNoCancel = 0x03;
constexpr unsigned kOkCancel = 0x01;
constexpr unsigned kRetryCancel = 0x05;

// Answers for an absent user, refusing or cancelling where the buttons allow it. The mask drops
// the higher bits: 0x23 & 0x0F is 0x03, which gives IDCANCEL.
int HeadlessAnswer(unsigned flags) {
    switch (flags & kButtonsMask) {
        case MB_YESNO:
            return IDNO;
        case kYesNoCancel:
        case kOkCancel:
        case kRetryCancel:
            return IDCANCEL;
        default:
            return IDOK;
    }
}

Host& DefaultHost() {
    static Host host;
    return host;
}

std::atomic<Host*> g_host = nullptr;

}  // namespace

Host::~Host() = default;

int Host::ShowMessage(const CString& text, const CString& caption, unsigned flags) {
    std::string line = caption.IsEmpty() ? std::string() : ToUtf8(caption) + ": ";
    line += ToUtf8(text);
    line += '\n';
    // One write, so that the lines of two threads do not interleave.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return HeadlessAnswer(flags);
}

bool Host::OpenLink(const CString& /*address*/) {
    return false;
}

bool Host::ShowFileDialog(FileDialogRequest& /*request*/) {
    return false;
}

bool Host::SetDesktopWallpaper(const CString& /*path*/) {
    return false;
}

void Host::RepaintView(CView* /*view*/, bool /*erase*/) {}

void Host::RepaintActiveView(CFrameWnd* /*frame*/) {}

void Host::SetCursor(HCURSOR /*cursor*/) {}

void Host::SetCapture(HWND /*window*/) {}

void Host::ShowDragImage(const DragImage* /*image*/) {}

// Keeps the bare pointer, so the host must outlive its use; null restores the fallback.
void SetHost(Host* host) {
    g_host = host;
}

Host& GetHost() {
    Host* host = g_host;
    return host ? *host : DefaultHost();
}

}  // namespace tessarine
