/*
 * Checks the registry accessor against the registry functions beneath it, with values kept in a
 * file in the sandbox's home folder. Tests write through one side and read through the other, so
 * that the stored type and bytes are checked as well as the round trip. An accessor is first
 * pointed at a key with SetKey, whose second argument says whether a missing key is created. Reads
 * take a default, and the tests pick defaults that differ from the stored values so that a
 * fallback shows.
 */
#include <tessarine/foundation/registry.h>

#include "support/sandbox.h"

#include <array>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

constexpr wchar_t kKey[] = L"Software\\Tessarine\\Test";

class RegistryTest : public Sandbox {
protected:
    // Writes raw bytes below the current user's hive, as another program could have.
    static void WriteRaw(const wchar_t* name, DWORD type, std::initializer_list<BYTE> bytes) {
        HKEY key = nullptr;
        // Creating a key that exists opens it, so several calls in one test add their values to
        // the same key.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKey, &key), ERROR_SUCCESS);
        ASSERT_EQ(
            RegSetValueExW(key, name, type, std::data(bytes), static_cast<DWORD>(bytes.size())),
            ERROR_SUCCESS);
        RegCloseKey(key);
    }
};

TEST_F(RegistryTest, ValuesOutliveTheAccessorInTheUsersConfiguration) {
    {
        // The block destroys this accessor before the file is looked for and a second accessor
        // reads the values.
        CRegistry registry;
        ASSERT_TRUE(registry.SetKey(kKey, true));
        EXPECT_TRUE(registry.WriteString(L"Name", L"Wall \u00e9t\u00e9"));
        EXPECT_TRUE(registry.WriteInt(L"Count", 0xA1B2C3D4));
    }
    EXPECT_TRUE(Exists("home/.config/tessarine/registry"));

    CRegistry registry;
    // Key and value names are matched without regard to case.
    ASSERT_TRUE(registry.SetKey(L"software\\TESSARINE\\test", false));
    EXPECT_EQ(registry.ReadString(L"NAME", L"none"), CString(L"Wall \u00e9t\u00e9"));
    EXPECT_EQ(registry.ReadInt(L"count", 7), 0xA1B2C3D4u);
    EXPECT_EQ(registry.GetDataType(L"Name"), REG_SZ);
    // WriteInt stores its four bytes as REG_BINARY, not as REG_DWORD.
    EXPECT_EQ(registry.GetDataType(L"Count"), REG_BINARY);
    EXPECT_EQ(registry.GetDataType(L"Missing"), REG_NONE);
    EXPECT_EQ(registry.ReadString(L"Missing", L"none"), CString(L"none"));
}

TEST_F(RegistryTest, ReadIntTakesAtMostFourBytesWithZerosAbove) {
    WriteRaw(L"Two", REG_BINARY, {0xAA, 0xBB});
    WriteRaw(L"Four", REG_DWORD, {0x01, 0x02, 0x03, 0x04});
    WriteRaw(L"Five", REG_BINARY, {1, 2, 3, 4, 5});
    WriteRaw(L"Empty", REG_BINARY, {});

    CRegistry registry;
    ASSERT_TRUE(registry.SetKey(kKey, false));
    // The lowest byte comes first and the missing upper bytes are zero, so AA BB reads as
    // 0x0000BBAA.
    EXPECT_EQ(registry.ReadInt(L"Two", 9), 0x0000BBAAu);
    EXPECT_EQ(registry.ReadInt(L"Four", 9), 0x04030201u);
    // Five bytes do not fit, so the default is given rather than the first four bytes. A value
    // that exists with no bytes is different: it reads as 0, not as the default.
    EXPECT_EQ(registry.ReadInt(L"Five", 9), 9u);
    EXPECT_EQ(registry.ReadInt(L"Empty", 9), 0u);
    EXPECT_EQ(registry.ReadInt(L"Missing", 9), 9u);
}

TEST_F(RegistryTest, ReadStringTakesOnlyStringsUnexpanded) {
    // The text "%H%" with its nul, as four-byte wide characters with the lowest byte first: 16
    // bytes in all.
    const std::array<BYTE, 4 * sizeof(wchar_t)> text = {'%', 0, 0, 0, 'H', 0, 0, 0,
                                                        '%', 0, 0, 0, 0,   0, 0, 0};
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKey, &key), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, L"Expand", REG_EXPAND_SZ, text.data(), text.size()),
              ERROR_SUCCESS);
    RegCloseKey(key);
    WriteRaw(L"Number", REG_DWORD, {5, 0, 0, 0});

    CRegistry registry;
    ASSERT_TRUE(registry.SetKey(kKey, false));
    EXPECT_EQ(registry.ReadString(L"Expand", L"-"), CString(L"%H%"));
    EXPECT_EQ(registry.ReadString(L"Number", L"-"), CString(L"-"));
}

TEST_F(RegistryTest, FailedKeyOrRootChangesNothing) {
    CRegistry registry;
    ASSERT_TRUE(registry.SetKey(kKey, true));
    // The failed calls must leave the accessor on its earlier key. The write below therefore still
    // lands in kKey, where the plain registry functions find it.
    EXPECT_FALSE(registry.SetKey(L"Software\\Missing", false));
    EXPECT_FALSE(registry.SetRootKey(tessarine::detail::Hive(0x80000005)));
    EXPECT_TRUE(registry.WriteString(L"Where", L"here"));

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kKey, &key), ERROR_SUCCESS);
    std::array<wchar_t, 8> text{};
    DWORD size = sizeof(text);
    DWORD type = REG_NONE;
    ASSERT_EQ(RegQueryValueExW(key, L"Where", &type, reinterpret_cast<BYTE*>(text.data()), &size),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(type, REG_SZ);
    // The stored size is in bytes and counts the nul: four letters and the nul make five wide
    // characters.
    EXPECT_EQ(size, 5 * sizeof(wchar_t));
    EXPECT_STREQ(text.data(), L"here");

    HKEY missing = nullptr;
    // The failed SetKey must not have created the key either.
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Missing", &missing),
              ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(registry.SetRootKey(HKEY_LOCAL_MACHINE));
    EXPECT_FALSE(registry.WriteString(L"Where", L"there"));  // no such key in that hive
}

TEST_F(RegistryTest, WithoutKeyTheHiveItselfHoldsTheValues) {
    CRegistry registry;
    // An empty path names the hive itself, so it succeeds although creation is not allowed.
    EXPECT_TRUE(registry.SetKey(L"", false));
    EXPECT_TRUE(registry.WriteInt(L"Top", 3));
    // A new accessor starts at the same hive without any SetKey, so it finds the value.
    EXPECT_EQ(CRegistry().ReadInt(L"Top", 0), 3u);
}

}  // namespace
}  // namespace tessarine::test
