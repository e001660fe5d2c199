#pragma once

#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/host.h>
#include <tessarine/platform/system/types.h>

#include <vector>

// Cursors by identifier: the desktop's standard ones, which the host draws in its toolkit's
// style, and the library's own, whose pictures it holds. The current cursor goes to the host.

using HICON = HCURSOR;

struct HINSTANCE__;  // NOLINT(bugprone-reserved-identifier)
using HINSTANCE = HINSTANCE__*;

// More of the desktop's standard cursors.
inline constexpr int IDC_ARROW = 32512;
inline constexpr int IDC_IBEAM = 32513;
inline constexpr int IDC_WAIT = 32514;
inline constexpr int IDC_CROSS = 32515;
inline constexpr int IDC_SIZEALL = 32646;
inline constexpr int IDC_NO = 32648;

/// The module whose resources are the library's own.
TESSARINE_API HINSTANCE AfxGetResourceHandle();

/// A standard cursor for a null `instance`, one of the library's own for the library's module;
/// none (0) for an identifier that the module does not have.
TESSARINE_API HCURSOR LoadCursorW(HINSTANCE instance, int id);

/// Makes `cursor` the current one and tells the host; gives the one it replaces. The arrow is
/// current at the start.
TESSARINE_API HCURSOR SetCursor(HCURSOR cursor);
TESSARINE_API HCURSOR GetCursor();

namespace tessarine {

/// The picture of one of the library's own cursors, for a host that makes a cursor of it.
struct CursorPicture {
    int width = 0;
    int height = 0;
    std::vector<BYTE> pixels;  ///< straight BGRA rows from the top
    POINT hotSpot{};
};

/// False, leaving `picture` alone, for a cursor that is not the library's own.
TESSARINE_API bool GetCursorPicture(HCURSOR cursor, CursorPicture& picture);

}  // namespace tessarine
