#pragma once

#include <tessarine/platform/system/types.h>

#include "platform/system/file_descriptor.h"
#include "platform/system/write_faults.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace tessarine {

/// Opens a regular file for reading, never waiting on a pipe or a device.
FileDescriptor OpenRegularFile(const std::filesystem::path& path);

/// Reads up to `count` bytes, fewer only at the end of the file; nothing after an error. The
/// buffer starts at `expected` bytes and grows as needed.
std::optional<Bytes> ReadUpTo(int descriptor, std::uint64_t count, std::uint64_t expected = 0);

/// Writes the whole of `content`; one step of writing (see write_faults.h).
bool WriteAll(int descriptor, std::span<const BYTE> content);

/// Counts one step of writing a file, and gives the fault armed for it.
std::optional<WriteFault> TakeWriteStep();

/// Sets errno as a full disk does, or kills the process.
void MeetWriteFault(WriteFault fault);

/// Counts one step of writing a file; true, with errno set, when it is to fail.
bool WriteStepFails();

}  // namespace tessarine
