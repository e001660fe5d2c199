#pragma once

#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

/// The identifier of a registered window message, the same for every caller in the process that
/// registers the name, whatever its letter case. Identifiers run from 0xC000 upward; 0 for a null
/// or empty name and once the range is used up. Safe from any thread, also during start-up.
TESSARINE_API UINT RegisterWindowMessageW(const wchar_t* name);
