/*
 * Checks that the sizes text::Measure gives and the ink text::DrawOnto leaves agree with each
 * other and with the layout asked for. The tests measure a text, draw it where its place on the
 * sheet matters, and compare the box that InkOf finds with the expected edges. Measured sizes may
 * be fractions while ink is counted in whole pixels, which is why several comparisons allow a
 * margin. Two parameterised suites run one check over a table of texts or alignments; the other
 * tests stand alone.
 */
#include "ink.h"

#include <cmath>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

using text::Align;
using text::Layout;

constexpr wchar_t kSentence[] =
    L"The quick brown fox jumps over the lazy dog while the calendar turns its pages";

struct MeasureCase {
    const char* name;
    std::wstring text;
    Layout layout;
    bool italic = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MeasureCase. A failing case is then shown by its name rather than by its bytes.
void PrintTo(const MeasureCase& c, std::ostream* out) {
    *out << c.name;
}

class MeasuredBox : public ::testing::TestWithParam<MeasureCase> {};

// Drawn into the measured size cut to whole pixels, a text keeps its lines and stays inside.
TEST_P(MeasuredBox, HoldsTheTextWhenTruncated) {
    const MeasureCase& c = GetParam();
    text::FontSpec font = Sans(17.3);
    font.italic = c.italic;
    const text::Extent measured = text::Measure(c.text, font, c.layout);
    // Stops here for a text that measures as nothing, since the box and the sheet below are built
    // from this size.
    ASSERT_GT(measured.lines, 0);

    // Copying the case's layout keeps its alignment, direction and wrapping, so only the size of
    // the box differs between the two measurements.
    Layout box = c.layout;
    // A measured width of 95.7 becomes a box of 95, so the text is up to a pixel wider than its
    // box. The second measurement must still give the same lines and exactly the same size,
    // without wrapping a word that fitted before.
    box.width = std::trunc(measured.width);
    box.height = std::trunc(measured.height);
    const text::Extent again = text::Measure(c.text, font, box);
    EXPECT_EQ(again.lines, measured.lines);
    EXPECT_EQ(again.width, measured.width);
    EXPECT_EQ(again.height, measured.height);

    // The margin leaves sheet on all four sides of the box. Ink that strays out of the box
    // therefore shows up in the edges below instead of being lost at the edge of the sheet.
    constexpr int kMargin = 20;
    const int width = static_cast<int>(box.width);
    const int height = static_cast<int>(box.height);
    const PixelBuffer sheet =
        Drawn(c.text, font, box, width + 2 * kMargin, height + 2 * kMargin, kMargin, kMargin);
    const Ink ink = InkOf(sheet);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_GE(ink.left, kMargin);
    EXPECT_GE(ink.top, kMargin);
    EXPECT_LE(ink.right, kMargin + width);
    EXPECT_LE(ink.bottom, kMargin + height);
}

Layout Wrapped(double width, Align align = Align::Near) {
    Layout layout;
    layout.width = width;
    layout.align = align;
    return layout;
}

// Vertical text runs down the sheet, so here it is the height that limits a line's length and
// makes it wrap.
Layout Vertical(double height) {
    Layout layout;
    layout.height = height;
    layout.vertical = true;
    return layout;
}

// The cases differ in what could make a truncated box too small: forced breaks, wrapping at
// fractional widths, italic letters that reach past their advance, and vertical lines. The last
// argument turns each name into part of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, MeasuredBox,
    ::testing::Values(MeasureCase{"OneLine", L"Add text here", Layout{}},
                      MeasureCase{"TwoLines", L"Add text\r\nhere, centred",
                                  Wrapped(0, Align::Center)},
                      MeasureCase{"WrappedNear", kSentence, Wrapped(143.6)},
                      MeasureCase{"WrappedFar", kSentence, Wrapped(201.2, Align::Far)},
                      MeasureCase{"ItalicOverhangs", L"fjord Jff", Layout{}, true},
                      MeasureCase{"ItalicWrapped", kSentence, Wrapped(150.5, Align::Center), true},
                      MeasureCase{"Vertical", L"日历 2011\n五月", Layout{.vertical = true}},
                      MeasureCase{"VerticalWrapped", L"一二三四五六七八九十", Vertical(70.5)}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Measure, BreaksLinesAtLineFeedsWithOrWithoutCarriageReturns) {
    const text::FontSpec font = Sans(20);
    const text::Extent one = text::Measure(L"One", font, {});
    const text::Extent lf = text::Measure(L"One\nTwo", font, {});
    const text::Extent crlf = text::Measure(L"One\r\nTwo", font, {});
    EXPECT_EQ(one.lines, 1);
    EXPECT_EQ(lf.lines, 2);
    EXPECT_EQ(crlf.lines, 2);
    // Equal heights show that the carriage return adds neither a line nor any space of its own.
    EXPECT_EQ(crlf.height, lf.height);
    EXPECT_NEAR(lf.height, 2 * text::MetricsOf(font).height, 1);
}

TEST(Measure, WrapsBetweenWordsOnlyWithinABoxThatAllowsIt) {
    const text::FontSpec font = Sans(16);
    const text::Extent free = text::Measure(kSentence, font, {});
    const text::Extent wrapped = text::Measure(kSentence, font, Wrapped(120));
    // The same 120 wide box with wrapping off, so any difference between the two results comes
    // from the flag alone.
    Layout noWrap = Wrapped(120);
    noWrap.wrap = false;
    const text::Extent kept = text::Measure(kSentence, font, noWrap);

    EXPECT_EQ(free.lines, 1);
    EXPECT_GT(wrapped.lines, 3);
    EXPECT_LE(wrapped.width, 120);
    EXPECT_EQ(kept.lines, 1);
    // With wrapping off the full width is reported, even though it is greater than the box.
    EXPECT_EQ(kept.width, free.width);
}

TEST(Measure, ShowsOnlyWholeLinesUnderALineLimit) {
    const text::FontSpec font = Sans(16);
    const double line = text::MetricsOf(font).height;
    Layout layout;
    // Room for two whole lines and half of a third. The limit drops the third, giving 2, and
    // without the limit the cut line still counts, giving 3.
    layout.height = 2.5 * line;
    layout.lineLimit = true;
    EXPECT_EQ(text::Measure(L"a\nb\nc", font, layout).lines, 2);
    layout.lineLimit = false;
    EXPECT_EQ(text::Measure(L"a\nb\nc", font, layout).lines, 3);

    // The sheet is four lines high, so a third line would leave ink below the second instead of
    // falling off the sheet.
    const PixelBuffer limited = Drawn(L"a\nb\nc", font, {.height = 2.5 * line, .lineLimit = true},
                                      60, static_cast<int>(4 * line));
    EXPECT_LE(InkOf(limited).bottom, static_cast<int>(std::ceil(2 * line)));
}

// Zero lines is how a caller can tell that nothing was measured. A size of zero, one that is not a
// number and one that is far too large all end this way, without an exception.
TEST(Measure, GivesNothingForAnEmptyTextOrAnUnusableSize) {
    const text::Extent empty = text::Measure(L"", Sans(16), {});
    EXPECT_EQ(empty.lines, 0);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 0);
    EXPECT_EQ(text::Measure(L"a", Sans(0), {}).lines, 0);
    EXPECT_EQ(text::Measure(L"a", Sans(NAN), {}).lines, 0);
    EXPECT_EQ(text::Measure(L"a", Sans(1e9), {}).lines, 0);
}

TEST(Measure, GivesTheSameOnEveryThread) {
    const text::FontSpec font = Sans(15);
    // Measured before the threads start and only read by them, so it needs no lock.
    const text::Extent here = text::Measure(kSentence, font, Wrapped(90));
    constexpr int kThreads = 4;
    constexpr int kRounds = 30;
    // Each thread writes only its own element, which is free of data races for a vector of int.
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value because the loop goes on changing it while the thread
        // runs. The rest is captured by reference and outlives the threads, which are joined
        // below.
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                const text::Extent there = text::Measure(kSentence, font, Wrapped(90));
                const PixelBuffer sheet = Drawn(L"日历", font, {}, 40, 20);
                // Adds one for each round in which the size differs or the drawing is empty, so a
                // thread's count lies between 0 and 30.
                mismatches[t] += there.width != here.width || there.height != here.height ||
                                 InkOf(sheet).IsEmpty();
            }
        });
    }
    // The counts may be read only after every join. A thread destroyed while still joinable would
    // end the program.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(mismatches, std::vector<int>(kThreads, 0));
}

TEST(Measure, CentresOnABoxOfNoSize) {
    // Centred on a box of width 0, the text reaches equally far to both sides of the box's
    // position: a width of 80 gives an x of -40.
    const text::Extent extent = text::Measure(L"Centre", Sans(16), Wrapped(0, Align::Center));
    EXPECT_NEAR(extent.x, -extent.width / 2, 1);
    EXPECT_EQ(extent.y, 0);
}

struct AlignCase {
    Align align;
    Align lineAlign;
    double centreX;  ///< of the ink, in a box of 300 by 200
    double centreY;
};

void PrintTo(const AlignCase& c, std::ostream* out) {
    *out << "align " << static_cast<int>(c.align) << ", lines " << static_cast<int>(c.lineAlign);
}

class Alignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(Alignment, PlacesTheInkInTheBox) {
    const AlignCase& c = GetParam();
    const text::FontSpec font = Sans(24);
    // Measured without a box, this is the text's own size, and half of it is the tolerance. With a
    // width of 20, near text fills 0 to 20 and has its centre 10 from the expected 0, while far
    // text fills 280 to 300 and has it 10 from 300.
    const text::Extent extent = text::Measure(L"Hi", font, {});
    const PixelBuffer sheet =
        Drawn(L"Hi", font,
              {.width = 300, .height = 200, .align = c.align, .lineAlign = c.lineAlign}, 300, 200);
    const Ink ink = InkOf(sheet);
    // The ink lies within the measured box, which is what these centres are worked out from.
    EXPECT_NEAR(ink.CentreX(), c.centreX, extent.width / 2);
    EXPECT_NEAR(ink.CentreY(), c.centreY, extent.height / 2);
}

INSTANTIATE_TEST_SUITE_P(Boxes, Alignment,
                         ::testing::Values(AlignCase{Align::Near, Align::Near, 0, 0},
                                           AlignCase{Align::Center, Align::Center, 150, 100},
                                           AlignCase{Align::Far, Align::Far, 300, 200},
                                           AlignCase{Align::Far, Align::Near, 300, 0},
                                           AlignCase{Align::Near, Align::Far, 0, 200}));

TEST(Alignment, PutsNearOnTheRightForRightToLeftReading) {
    // The alignment is left at its default, so the reading direction alone moves the text. An
    // empty sheet would give a left of 0 and fail as well.
    const PixelBuffer sheet = Drawn(L"Hi", Sans(24), {.width = 300, .rightToLeft = true}, 300, 60);
    EXPECT_GT(InkOf(sheet).left, 250);
}

TEST(Vertical, RunsLinesDownwardsFromRightToLeft) {
    const text::FontSpec font = Sans(24);
    const text::Extent column = text::Measure(L"Calendar", font, {.vertical = true});
    EXPECT_GT(column.height, 2 * column.width);

    // The first line is one character at the right; the second, longer, comes to its left.
    const text::Extent columns = text::Measure(L"一\n二三四", font, {.vertical = true});
    EXPECT_EQ(columns.lines, 2);
    const Layout layout{.width = 100, .height = 200, .vertical = true};
    const PixelBuffer sheet = Drawn(L"一\n二三四", font, layout, 100, 200);
    // Vertical lines start at the right edge of the 100 wide box, and both columns are taken as
    // equally wide. With a measured width of 56 the split is at 72: the first line lies right of
    // it, the second between 44 and 72.
    const int split = 100 - static_cast<int>(columns.width / 2);
    const Ink right = InkOf(sheet, CRect(split, 0, 100, 200));
    // Rows from 30 down lie below the first line's single character of 24 pixels, so only the
    // longer second line can leave ink there.
    const Ink below = InkOf(sheet, CRect(0, 30, 100, 200));
    ASSERT_FALSE(right.IsEmpty());
    ASSERT_FALSE(below.IsEmpty());
    EXPECT_LE(right.bottom, 30);
    EXPECT_LE(below.right, split);
    EXPECT_GE(below.left, 100 - columns.width);
}

TEST(Draw, CutsAtTheBoxOnlyWhenClipping) {
    const text::FontSpec font = Sans(40);
    // Five letters at 40 pixels are both wider and higher than this box, and without wrapping they
    // stay on one line that runs out at the right.
    Layout layout{.width = 50, .height = 20, .wrap = false};
    const Ink loose = InkOf(Drawn(L"WWWWW", font, layout, 300, 100, 10, 10));
    layout.clip = true;
    const Ink clipped = InkOf(Drawn(L"WWWWW", font, layout, 300, 100, 10, 10));
    EXPECT_GT(loose.right, 100);
    EXPECT_GT(loose.bottom, 40);
    // The box is drawn at (10, 10), so its edges are at 10 + 50 = 60 and 10 + 20 = 30.
    EXPECT_LE(clipped.right, 60);
    EXPECT_LE(clipped.bottom, 30);
    EXPECT_GE(clipped.left, 10);
}

TEST(Draw, TakesCharactersThatNoTextMayHoldAsReplacements) {
    const text::FontSpec font = Sans(20);
    // Built from single characters because a literal read up to its terminator would end at the
    // null. It holds a lone surrogate, a null and a value outside Unicode between the two letters.
    const std::wstring odd{L'a', static_cast<wchar_t>(0xD800), L'\0', static_cast<wchar_t>(-5),
                           L'b'};
    const text::Extent measured = text::Measure(odd, font, {});
    // Only two replacement characters stand against three odd ones, so one of the three must take
    // up no width.
    const text::Extent replaced = text::Measure(L"a\uFFFD\uFFFDb", font, {});
    EXPECT_EQ(measured.width, replaced.width);
    EXPECT_EQ(measured.lines, 1);
}

TEST(Draw, IgnoresPositionsAndBoxesThatAreNotNumbers) {
    const text::FontSpec font = Sans(20);
    EXPECT_TRUE(InkOf(Drawn(L"Hi", font, {}, 40, 40, NAN, 0)).IsEmpty());
    EXPECT_TRUE(InkOf(Drawn(L"Hi", font, {}, 40, 40, 0, INFINITY)).IsEmpty());
    // Neither size of this box is a usable number. The text is then laid out as from a box without
    // width, and since vertical lines start at the right edge, it lies wholly left of its
    // position, at minus its own width.
    const Layout endless{.width = INFINITY, .height = NAN, .vertical = true, .clip = true};
    const text::Extent extent = text::Measure(L"Hi", font, endless);
    EXPECT_EQ(extent.x, -extent.width);
    // Drawn at x = 30 so that text reaching to the left still falls on the sheet. Clipping to such
    // a box must not remove everything.
    EXPECT_FALSE(InkOf(Drawn(L"Hi", font, endless, 40, 60, 30, 0)).IsEmpty());
}

TEST(Draw, LeavesTheSheetAsItWasForAnEmptyText) {
    const PixelBuffer sheet = Drawn(L"", Sans(20), {}, 40, 40);
    EXPECT_TRUE(InkOf(sheet).IsEmpty());
}

}  // namespace
}  // namespace tessarine::test
