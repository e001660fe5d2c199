/*
 * Exercises the registry calls against a key file inside the sandbox: values set and queried
 * through a handle, handles used after closing, and files that are damaged or too large. Most keys
 * come from the calls themselves; the tests on damaged and oversized files put the file in place
 * before their first registry call.
 */
#include <tessarine/platform/desktop/registry.h>

#include "support/sandbox.h"

#include <array>
#include <filesystem>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

constexpr char kRegistryFile[] = "home/.config/tessarine/registry";

class RegistryFileTest : public Sandbox {
protected:
    static HKEY Create(const wchar_t* path) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, &key), ERROR_SUCCESS);
        return key;
    }
};

TEST_F(RegistryFileTest, QueryGivesSizeAndRefusesShortBuffers) {
    HKEY key = Create(L"A\\B");
    const std::array<BYTE, 6> bytes = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(RegSetValueExW(key, L"v", REG_BINARY, bytes.data(), 6), ERROR_SUCCESS);

    DWORD type = REG_NONE;
    DWORD size = 0;
    // A null buffer asks for type and size alone. The value was set as "v", so this also shows
    // that case is ignored.
    EXPECT_EQ(RegQueryValueExW(key, L"V", &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(size, 6u);

    std::array<BYTE, 6> read{};
    size = 5;
    EXPECT_EQ(RegQueryValueExW(key, L"v", nullptr, read.data(), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(read, (std::array<BYTE, 6>{}));
    // The refused read left the needed size, 6, in `size`, so the same call now succeeds.
    EXPECT_EQ(RegQueryValueExW(key, L"v", nullptr, read.data(), &size), ERROR_SUCCESS);
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(RegFlushKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    // The level above was created with it.
    HKEY parent = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"a", &parent), ERROR_SUCCESS);
    RegCloseKey(parent);
}

TEST_F(RegistryFileTest, ClosedAndUnknownHandlesAreRefused) {
    HKEY key = Create(L"A");
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(key, L"v", nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueExW(key, L"v", REG_NONE, nullptr, 0), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    HKEY other = nullptr;
    EXPECT_EQ(RegOpenKeyExW(detail::Hive(0x80000009), L"A", &other), ERROR_INVALID_HANDLE);
    // The doubled backslash leaves an empty name between A and B.
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"A\\\\B", &other), ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryFileTest, DamagedLinesAreSkippedAndTheRestKept) {
    Write(kRegistryFile,
          "3 0102 before\n"  // no key yet
          "[HKEY_CURRENT_USER\\K]\n"
          "3 0a0b good\n"
          "3 0a0 odd digits\n"
          "x 00 bad type\n"
          "3 zz bad digits\n"
          "garbage\n"
          "4 05000000 last");
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"K", &key), ERROR_SUCCESS);
    std::array<BYTE, 4> read{};
    DWORD size = 4;
    EXPECT_EQ(RegQueryValueExW(key, L"good", nullptr, read.data(), &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(read[1], 0x0B);
    for (const wchar_t* name : {L"before", L"odd digits", L"bad type", L"bad digits"}) {
        // The query writes to `size`, which held 2 after "good", so it is set anew to the buffer's
        // full length.
        size = 4;
        EXPECT_EQ(RegQueryValueExW(key, name, nullptr, read.data(), &size), ERROR_FILE_NOT_FOUND)
            << ToUtf8(name);
    }
    size = 4;
    DWORD type = REG_NONE;
    // The last line ends without a line break and still counts; its type 4 reads back as
    // REG_DWORD.
    EXPECT_EQ(RegQueryValueExW(key, L"last", &type, read.data(), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    RegCloseKey(key);
}

TEST_F(RegistryFileTest, UnreadableFileIsNeverWrittenOver) {
    Write(kRegistryFile, "[HKEY_CURRENT_USER\\Kept]\n");
    const std::uintmax_t tooLarge = (64u << 20) + 1;
    // Growing the file keeps its first 25 bytes and takes it one byte past 64 MiB. Creating a key
    // must fail then, since writing out a registry that was not read would lose the keys stored
    // before.
    std::filesystem::resize_file(Native(kRegistryFile), tooLarge);

    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"New", &key), ERROR_ACCESS_DENIED);
    EXPECT_EQ(std::filesystem::file_size(Native(kRegistryFile)), tooLarge);
    EXPECT_EQ(Read(kRegistryFile).substr(0, 25), "[HKEY_CURRENT_USER\\Kept]\n");
}

}  // namespace
}  // namespace tessarine::test
