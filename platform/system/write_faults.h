#pragma once

#include <tessarine/platform/system/export.h>

// A seam for tests of failing disks. Every step by which the library writes a file is
// counted: making a file or a folder, writing a file's bytes, flushing it, closing it, renaming it
// into place and flushing its folder. One of those steps can be made to fail as a full disk fails,
// or to kill the process as a crash or a power cut does. Until a test arms a fault nothing fails,
// and counting costs an atomic increment.

namespace tessarine {

enum class WriteFault {
    /// The step fails with ENOSPC; a write puts down half of its bytes first.
    Fail,
    /// The process is killed by SIGKILL in the step; a write puts down half of its bytes first.
    Kill,
};

/// Counts the steps from 0 again and makes the `step`th from now on, counted from 1, meet
/// `fault`; the steps after it succeed. A `step` of 0 or less only counts. May be called from
/// any thread; the count is the whole process's.
TESSARINE_API void ArmWriteFault(int step, WriteFault fault = WriteFault::Fail);

/// The steps taken since the last `ArmWriteFault`.
TESSARINE_API int WriteStepsTaken();

/// Whether the fault armed last has been met.
TESSARINE_API bool WriteFaultMet();

}  // namespace tessarine
