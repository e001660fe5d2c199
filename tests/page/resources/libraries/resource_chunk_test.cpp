/*
 * Checks the bitmaps held by the shared ResourceChunk: the drag-over tag, decoded when the
 * singleton is created, and the drop label, drawn as text once a device context is supplied. A
 * test therefore has to write the tag's file before its first GetInstance call. The fixture sets
 * the default font that the label is measured with, then destroys the singleton and restores the
 * font.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/text_info.h>
#include <tessarine/page/resources/resource_chunk.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/font.h>
#include <tessarine/platform/graphics/graphics.h>

#include "images.h"
#include "support/sandbox.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

class ResourceChunkTest : public Sandbox {
protected:
    ResourceChunkTest() {
        InitTextInfo(&Preferences::m_DefaultFont);
        m_dc.CreateCompatibleDC(nullptr);
    }
    ~ResourceChunkTest() override {
        ResourceChunk::StaticDestroy();
        Preferences::m_DefaultFont = m_savedFont;
    }

    // The size that the label's text measures in the default font, worked out on its own.
    Gdiplus::SizeF MeasuredLabel() {
        const Gdiplus::Font font(m_dc.GetSafeHdc(), &Preferences::m_DefaultFont.lf);
        Gdiplus::StringFormat format;
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
        Gdiplus::Bitmap scratch(1, 1);
        const Gdiplus::Graphics graphics(&scratch);
        Gdiplus::RectF bounds;
        // 15 is the length of "Drop Photo Here" without a terminator.
        graphics.MeasureString(L"Drop Photo Here", 15, &font, Gdiplus::PointF(0, 0), &format,
                               &bounds);
        return {bounds.Width, bounds.Height};
    }

    CDC m_dc;

private:
    // Members are initialised before the constructor body, so this holds the font from before
    // InitTextInfo.
    tagCxTextInfo m_savedFont = Preferences::m_DefaultFont;
};

TEST_F(ResourceChunkTest, DecodesTheDragOverTagAtCreation) {
    WriteImage(Path("app/data/dragover.png"), 5, 3, Gdiplus::Color(255, 0, 128, 0));
    const Gdiplus::Bitmap* tag = ResourceChunk::GetInstance()->GetDragOverBitmap();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->GetWidth(), 5U);
    EXPECT_EQ(tag->GetHeight(), 3U);
    // The label stays null until CreateBitmapResource is called.
    EXPECT_EQ(ResourceChunk::GetInstance()->GetDropPhotoBitmap(), nullptr);
}

TEST_F(ResourceChunkTest, AMissingTagGivesAnEmptyBitmap) {
    const Gdiplus::Bitmap* tag = ResourceChunk::GetInstance()->GetDragOverBitmap();
    // A missing file gives a bitmap of zero width rather than null, so a null check alone does not
    // tell whether there is a picture.
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->GetWidth(), 0U);
}

TEST_F(ResourceChunkTest, TheLabelIsTheTextOnTranslucentGreyAtItsMeasuredSize) {
    ResourceChunk& chunk = *ResourceChunk::GetInstance();
    chunk.CreateBitmapResource(&m_dc);
    const Gdiplus::Bitmap* label = chunk.GetDropPhotoBitmap();
    ASSERT_NE(label, nullptr);
    const Gdiplus::SizeF measured = MeasuredLabel();
    ASSERT_GT(measured.Width, 1.0F);
    // The size is truncated, not rounded: a measured width of 92.8 gives 92 pixels.
    EXPECT_EQ(label->GetWidth(), static_cast<UINT>(std::trunc(measured.Width)));
    EXPECT_EQ(label->GetHeight(), static_cast<UINT>(std::trunc(measured.Height)));

    Gdiplus::Color corner;
    label->GetPixel(0, 0, &corner);
    // Drawing composites premultiplied, so a translucent colour comes back within one step.
    EXPECT_EQ(corner.GetA(), 100);
    // With alpha 100, a channel of 100 is held as 100 * 100 / 255, about 39, and comes back as 39
    // * 255 / 100, about 99.
    EXPECT_NEAR(corner.GetR(), 100, 1);
    EXPECT_EQ(corner.GetR(), corner.GetG());
    EXPECT_EQ(corner.GetR(), corner.GetB());
    int inked = 0;
    for (UINT y = 0; y < label->GetHeight(); ++y) {
        for (UINT x = 0; x < label->GetWidth(); ++x) {
            Gdiplus::Color pixel;
            label->GetPixel(static_cast<int>(x), static_cast<int>(y), &pixel);
            // The background, at alpha 100 and grey 100, fails both conditions, so only dark and
            // nearly opaque text pixels are counted.
            inked += pixel.GetA() > 200 && pixel.GetR() < 50 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 20);

    CDC other;
    other.CreateCompatibleDC(nullptr);
    // Once the label exists, further calls keep it, whether they bring another device context or
    // null.
    chunk.CreateBitmapResource(&other);
    chunk.CreateBitmapResource(nullptr);
    EXPECT_EQ(chunk.GetDropPhotoBitmap(), label);
}

TEST_F(ResourceChunkTest, GeneratingReplacesTheBitmapHeld) {
    auto* held = new Gdiplus::Bitmap(2, 2);
    Gdiplus::Bitmap* bitmap = held;
    // The pointer is taken by reference and refers to a new bitmap afterwards, so the test deletes
    // through `bitmap`, not `held`.
    ResourceChunk::GetInstance()->GenerateBitmapResource(m_dc, bitmap, L"Hi");
    ASSERT_NE(bitmap, nullptr);
    EXPECT_GT(bitmap->GetWidth(), 2U);
    delete bitmap;
}

}  // namespace
}  // namespace tessarine::test
