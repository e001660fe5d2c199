/*
 * Checks that a message name gets one identifier, whatever its case and whichever thread asks, and
 * that new names are refused with 0 once the range from 0xC000 to 0xFFFF is used up.
 */
#include <tessarine/platform/desktop/messages.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(RegisterWindowMessage, GivesOneIdentifierPerNameIgnoringCase) {
    const UINT first = RegisterWindowMessageW(L"TestMessage\u00C4");
    EXPECT_GE(first, 0xC000U);
    EXPECT_EQ(RegisterWindowMessageW(L"testmessage\u00E4"), first);
    const UINT second = RegisterWindowMessageW(L"OtherMessage");
    EXPECT_NE(second, first);
    EXPECT_GE(second, 0xC000U);
    EXPECT_EQ(RegisterWindowMessageW(nullptr), 0U);
    EXPECT_EQ(RegisterWindowMessageW(L""), 0U);
}

TEST(RegisterWindowMessage, AgreesAcrossThreadsAndEndsWithItsRange) {
    std::vector<UINT> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = RegisterWindowMessageW(L"Shared"); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(std::set<UINT>(seen.begin(), seen.end()).size(), 1U);

    std::set<UINT> identifiers;
    UINT last = 1;
    // The range holds 0x4000 identifiers and "Shared" already has one of them, so a 0 must turn up
    // within this bound.
    for (int i = 0; i < 0x4000 && last != 0; ++i) {
        last = RegisterWindowMessageW((L"m" + std::to_wstring(i)).c_str());
        identifiers.insert(last);
    }
    EXPECT_EQ(last, 0U);
    EXPECT_LE(*identifiers.rbegin(), 0xFFFFU);
    // A full range still answers for a name it already knows.
    EXPECT_EQ(RegisterWindowMessageW(L"Shared"), seen[0]);
}

}  // namespace
