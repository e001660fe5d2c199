#pragma once

#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

class CFrameWnd;

// The globals that the host and the library share, besides those of the preferences, the log,
// the random generator and the progress registry.

/// The host's main window, repainted by photos that finish loading; null for none.
extern TESSARINE_API CFrameWnd* g_pMainFrame;

/// The host's own answers to its overwrite questions; the library never reads them.
extern TESSARINE_API int g_bAlwaysOverwrite;
extern TESSARINE_API int g_bAlwaysSkip;

/// Whether the project file being read says that its images were copied beside it.
extern TESSARINE_API bool g_BackupProjectRes;

/// The registered window messages of drag and drop, fixed when the library is loaded.
extern TESSARINE_API const UINT WM_DD_DRAGENTER;
extern TESSARINE_API const UINT WM_DD_DRAGOVER;
extern TESSARINE_API const UINT WM_DD_DRAGDROP;
extern TESSARINE_API const UINT WM_DD_DRAGABORT;
