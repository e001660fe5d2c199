#pragma once

#include <tessarine/platform/system/types.h>

#include "platform/system/file_descriptor.h"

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

bool WriteAll(int descriptor, std::span<const BYTE> content);

}  // namespace tessarine
