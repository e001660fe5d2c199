// INI files: the private-profile functions and the typed accessor over one file.

#include <tessarine/foundation/ini.h>
#include <tessarine/platform/system/profile.h>

#include "fuzz/scratch.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwchar>

namespace {

constexpr DWORD kListSize = 512;
// Far smaller than the 512-character array, so a longer result has to be cut to fit. Calls that
// pass it exercise truncation.
constexpr DWORD kSmallBuffer = 7;

// Aborting is what makes libFuzzer record the input as a finding; a plain return would let the run
// go on.
void Fail() {
    std::abort();
}

}  // namespace

// First reads whatever the input holds through both interfaces, ignoring the results since only a
// crash matters there. The write checks come last, so the reads see the untouched input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessarine::fuzz;
    const CString path = TheScratch().Write("profile.ini", data, size);
    CIni ini(path);

    CStringArray sections;
    ini.GetSectionNames(&sections);
    std::array<wchar_t, kListSize> list{};
    GetPrivateProfileSectionNamesW(list.data(), kSmallBuffer, path);
    // At most 4 sections with 4 keys each, so 16 keys per input, keeps a run short however large
    // the file is.
    for (int s = 0; s < sections.GetSize() && s < 4; ++s) {
        const CString section = sections[s];
        GetPrivateProfileSectionW(section, list.data(), kListSize, path);
        GetPrivateProfileSectionW(section, list.data(), kSmallBuffer, path);
        CStringArray keys;
        ini.GetKeyNames(section, &keys);
        for (int k = 0; k < keys.GetSize() && k < 4; ++k) {
            const CString key = keys[k];
            GetPrivateProfileStringW(section, key, L"", list.data(), kSmallBuffer, path);
            GetPrivateProfileIntW(section, key, 0, path);
            ini.GetInt(section, key, 0, 16);
            ini.GetDouble(section, key, 0.0);
            ini.GetRect(section, key, RECT{});
            std::array<BYTE, 16> block{};
            ini.GetDataBlock(section, key, block.data(), block.size(), 1);
            ini.GetArray(section, key, list.data(), kSmallBuffer);
            CStringArray pieces;
            ini.GetArray(section, key, &pieces, L";");
        }
    }

    // A key written is read back as it was written, whatever the file held before.
    constexpr const wchar_t* kValue = L"written value";
    if (!WritePrivateProfileStringW(L"Fuzz", L"Key", kValue, path)) {
        Fail();
    }
    // Written by the profile function and read by the accessor, so the two must agree on the same
    // file.
    if (ini.GetString(L"Fuzz", L"Key") != CString(kValue)) {
        Fail();
    }
    // This time the section name comes from the input. The default 0 differs from the 7 written,
    // so a lost write cannot pass.
    for (int s = 0; s < sections.GetSize() && s < 1; ++s) {
        ini.WriteInt(sections[s], L"Count", 7);
        if (ini.GetInt(sections[s], L"Count", 0) != 7) {
            Fail();
        }
    }
    return 0;
}
