/*
 * Pins down the contract between SinglePixelProcessProc and the processors it drives, then the
 * base classes built on it. RecordingProcessor and RecordingProgress merge their calls into one
 * log, so a single comparison covers which calls are made, in what order and how progress falls
 * between them. The remaining tests derive tiny processors that use the backup copy, the lookup
 * table and the convolution kernel, and compare the pixels with values worked out by hand.
 */
#include <tessarine/platform/kit/pixel_process.h>

#include "platform/kit/kit_images.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Logs each call as text and then passes it on, so the base class still does its own work.
class RecordingProgress : public FCObjProgress {
public:
    void ResetProgress() override {
        calls.push_back("reset");
        FCObjProgress::ResetProgress();
    }
    void SetProgress(int percent) override {
        calls.push_back(std::to_string(percent));
        FCObjProgress::SetProgress(percent);
    }
    std::vector<std::string> calls;
};

// Writes down every call it receives, and the progress calls between them.
class RecordingProcessor : public FCInterface_PixelProcess {
public:
    RecordingProcessor(bool accepts, int kind, RecordingProgress* progress)
        : m_accepts(accepts), m_kind(kind), m_progress(progress) {}

    // The comma operator logs the call first and then yields the flag as the result.
    bool AcceptsImage(const FCObjImage&) override { return Note("accepts"), m_accepts; }
    int ProcessKind() override { return m_kind; }
    void BeforeProcess(FCObjImage&) override { Note("before"); }
    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override {
        // The pointer must lead into the image itself; a pointer to a copied pixel would leave its
        // mark in the log.
        Note("pixel " + std::to_string(x) + "," + std::to_string(y) +
             (pixel == image.GetBits(x, y) ? "" : " at the wrong address"));
    }
    void ProcessImage(FCObjImage&, FCObjProgress* progress) override {
        // Comparing with m_progress also covers the run without progress, where both must be null.
        Note(progress == m_progress ? "image" : "image without its progress");
    }
    void AfterProcess(FCObjImage&) override { Note("after"); }

    std::vector<std::string> calls;

private:
    // Progress made since the previous call is moved into the log ahead of the new entry. Clearing
    // the source keeps an entry from appearing twice. Progress reported after the processor's last
    // call stays behind in m_progress.
    void Note(const std::string& call) {
        if (m_progress != nullptr) {
            for (const std::string& progress : m_progress->calls) {
                calls.push_back("progress " + progress);
            }
            m_progress->calls.clear();
        }
        calls.push_back(call);
    }

    bool m_accepts;
    int m_kind;
    RecordingProgress* m_progress;
};

TEST(SinglePixelProcessProc, VisitsEveryPixelRowByRowFromTheTop) {
    FCObjImage image = FlatImage(2, 3, 24, {});
    RecordingProgress progress;
    RecordingProcessor processor(true, FCInterface_PixelProcess::kEveryPixel, &progress);
    image.SinglePixelProcessProc(processor, &progress);
    // Progress follows each finished row and is cut to a whole percentage: 1 of 3 rows gives 33, 2
    // of 3 gives 66. The final 100 must come before AfterProcess.
    EXPECT_THAT(processor.calls,
                ElementsAre("accepts", "before", "progress reset", "pixel 0,0", "pixel 1,0",
                            "progress 33", "pixel 0,1", "pixel 1,1", "progress 66", "pixel 0,2",
                            "pixel 1,2", "progress 100", "after"));
}

TEST(SinglePixelProcessProc, HandsTheWholeImageOverOnce) {
    FCObjImage image = FlatImage(2, 2, 32, {});
    RecordingProgress progress;
    RecordingProcessor processor(true, FCInterface_PixelProcess::kWholeImage, &progress);
    image.SinglePixelProcessProc(processor, &progress);
    EXPECT_THAT(processor.calls,
                ElementsAre("accepts", "before", "progress reset", "image", "after"));

    RecordingProcessor withoutProgress(true, FCInterface_PixelProcess::kWholeImage, nullptr);
    image.SinglePixelProcessProc(withoutProgress);
    EXPECT_THAT(withoutProgress.calls, ElementsAre("accepts", "before", "image", "after"));
}

TEST(SinglePixelProcessProc, ARefusedImageGetsNoOtherCall) {
    FCObjImage image = FlatImage(2, 2, 24, {});
    RecordingProgress progress;
    RecordingProcessor processor(false, FCInterface_PixelProcess::kEveryPixel, &progress);
    image.SinglePixelProcessProc(processor, &progress);
    EXPECT_THAT(processor.calls, ElementsAre("accepts"));
    // Needed besides the log, because progress made after the refusal would not have been moved
    // there.
    EXPECT_TRUE(progress.calls.empty());
}

TEST(FCSinglePixelProcessBase, AcceptsValidImagesOfAtLeast24Bits) {
    FCSinglePixelProcessBase base;
    FCPixelWholeImageBase whole;
    EXPECT_EQ(base.ProcessKind(), FCInterface_PixelProcess::kEveryPixel);
    EXPECT_EQ(whole.ProcessKind(), FCInterface_PixelProcess::kWholeImage);
    EXPECT_TRUE(base.AcceptsImage(FlatImage(1, 1, 24, {})));
    EXPECT_TRUE(whole.AcceptsImage(FlatImage(1, 1, 32, {})));
    EXPECT_FALSE(base.AcceptsImage(FlatImage(1, 1, 8, {})));
    EXPECT_FALSE(base.AcceptsImage(FCObjImage()));
}

// Reads its backup while it writes the image: each pixel takes its left neighbour's blue.
class ShiftRight : public FCSinglePixelProcessBase {
public:
    // The copy has to be taken before the first pixel is written. Reading from the image itself
    // would carry the 0 written at x 0 along the row and turn all four pixels to 0.
    void BeforeProcess(FCObjImage& image) override { SetBackup(image); }
    void ProcessPixel(FCObjImage&, int x, int y, BYTE* pixel) override {
        pixel[0] = x == 0 ? 0 : GetBackup()->GetBits(x - 1, y)[0];
    }
};

TEST(FCSinglePixelProcessBase, TheBackupKeepsTheSource) {
    FCObjImage image = PaintedImage(4, 1, 24, [](int x, int) { return Pixel{BYTE(x + 1)}; });
    ShiftRight shift;
    image.SinglePixelProcessProc(shift);
    EXPECT_THAT(AllPixels(image), ElementsAre(Pixel{0}, Pixel{1}, Pixel{2}, Pixel{3}));
}

class Halve : public FCPixelLUTRoutine {
public:
    explicit Halve(int channels) : FCPixelLUTRoutine(channels) {}
    // Results may leave the range of a BYTE, as the table is expected to clamp them: 100 gives 40
    // and 255 gives 117, while 6 gives -7 and 0 gives -10, both stored as 0.
    int LutValue(int value) override { return value / 2 - 10; }
};

TEST(FCPixelLUTRoutine, MapsTheFlaggedChannelsThroughItsClampedTable) {
    struct Case {
        int channels;
        Pixel expected;
    };
    // All four bytes start at 100, so a byte that becomes 40 shows exactly which channel was
    // mapped. Alpha stays at 100 even with CHANNEL_RGB.
    for (const Case& c : {Case{CHANNEL_RED, {100, 100, 40, 100}},
                          Case{CHANNEL_GREEN | CHANNEL_BLUE, {40, 40, 100, 100}},
                          Case{CHANNEL_RGB, {40, 40, 40, 100}}}) {
        FCObjImage image = FlatImage(2, 2, 32, {100, 100, 100, 100});
        Halve halve(c.channels);
        image.SinglePixelProcessProc(halve);
        EXPECT_EQ(PixelAt(image, 1, 1), c.expected) << c.channels;
    }
    FCObjImage dark = FlatImage(1, 1, 24, {6, 0, 255});
    Halve halve(CHANNEL_RGB);
    dark.SinglePixelProcessProc(halve);
    EXPECT_EQ(PixelAt(dark, 0, 0), (Pixel{0, 0, 117}));
}

TEST(FCPixelConvolute, WeighsTheNeighbourhoodWithTheEdgeRepeated) {
    // Blue along the row: 10, 20, 40; green 0; red 200.
    FCObjImage image = PaintedImage(3, 1, 32, [](int x, int) {
        return Pixel{BYTE(10 << x), 0, 200, 77};
    });
    class LeftMinusRight : public FCPixelConvolute {
    public:
        LeftMinusRight() {
            // Three rows of three weights. Only the middle row counts: 3 for the left neighbour, 1
            // for the pixel, -1 for the right neighbour.
            const int kernel[] = {0, 0, 0, 3, 1, -1, 0, 0, 0};
            // The arguments after the kernel are its side length, the divisor and the offset added
            // at the end.
            EXPECT_TRUE(SetKernel(kernel, 3, 2, 5));
            // An even side has no centre and is refused. The sums below also show that the refused
            // call leaves the earlier kernel, divisor and offset in force.
            EXPECT_FALSE(SetKernel(kernel, 2, 1, 0));
        }
    } convolute;
    // Neighbours must be read from the source, not from pixels already written: at x 1 the left
    // blue is still 10 and not the new 15.
    image.SinglePixelProcessProc(convolute);
    // x 0: (3*10 + 10 - 20) / 2 + 5 = 15; x 1: (30 + 20 - 40) / 2 + 5 = 10;
    // x 2: (60 + 40 - 40) / 2 + 5 = 35. Red: (600 + 200 - 200) / 2 + 5 clamps to 255; green 5.
    EXPECT_THAT(AllPixels(image),
                ElementsAre(Pixel{15, 5, 255, 77}, Pixel{10, 5, 255, 77}, Pixel{35, 5, 255, 77}));

    FCObjImage unchanged = FlatImage(2, 2, 24, {1, 2, 3});
    // Without a kernel the filter leaves the image as it is.
    FCPixelConvolute empty;
    unchanged.SinglePixelProcessProc(empty);
    EXPECT_EQ(PixelAt(unchanged, 1, 1), (Pixel{1, 2, 3}));
}

}  // namespace
}  // namespace tessarine::test
