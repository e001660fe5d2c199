#pragma once

#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

// The desktop's sizes and colours. A host mirrors its toolkit's values into them; until then
// they are those of a plain 1024 x 768 desktop.

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CXCURSOR = 13;
inline constexpr int SM_CYCURSOR = 14;
inline constexpr int SM_CXDOUBLECLK = 36;
inline constexpr int SM_CYDOUBLECLK = 37;
inline constexpr int SM_CXSMICON = 49;
inline constexpr int SM_CYSMICON = 50;
inline constexpr int SM_CXDRAG = 68;
inline constexpr int SM_CYDRAG = 69;

inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_3DFACE = COLOR_BTNFACE;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_3DSHADOW = COLOR_BTNSHADOW;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_3DLIGHT = 22;

/// 0 for an index that is not listed above.
TESSARINE_API int GetSystemMetrics(int index);

/// Black for an index that is not listed above.
TESSARINE_API COLORREF GetSysColor(int index);

namespace tessarine {

/// Replaces a metric or a colour listed above; false for another index.
TESSARINE_API bool SetSystemMetric(int index, int value);
TESSARINE_API bool SetSystemColor(int index, COLORREF color);

}  // namespace tessarine
