#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/page/scene/page_size.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>

#include "support/sandbox.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tessarine::test {
namespace {

using Gdiplus::Bitmap;

/// A picture that differs at every pixel, so that any change of the drawing shows.
std::unique_ptr<Bitmap> Picture(int width, int height, int seed) {
    PixelBuffer pixels = PixelBuffer::Create(width, height);
    const auto span = pixels.MutablePixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            span[static_cast<std::size_t>(y) * width + x] = {
                static_cast<BYTE>(x * 7 + seed), static_cast<BYTE>(y * 5 + x * x),
                static_cast<BYTE>((x ^ y) * 3 + seed), 255};
        }
    }
    return MakeBitmap(std::move(pixels));
}

bool SamePixels(const Bitmap* a, const Bitmap* b) {
    if (!a || !b) {
        return false;
    }
    const PixelBuffer left = PixelsOf(*a);
    const PixelBuffer right = PixelsOf(*b);
    return left.Size() == right.Size() &&
           std::ranges::equal(left.Pixels(), right.Pixels(), [](RGBQUAD p, RGBQUAD q) {
               return p.rgbBlue == q.rgbBlue && p.rgbGreen == q.rgbGreen && p.rgbRed == q.rgbRed &&
                      p.rgbReserved == q.rgbReserved;
           });
}

/// A display cache drawn alone, as no other texture could have drawn it.
std::unique_ptr<Bitmap> DrawnAlone(Bitmap& source, const CRect& crop, const CRect& picture,
                                   const CRect& frame) {
    return std::unique_ptr<Bitmap>(TextureObject::CropPhotoBitmap(&source, picture, frame, crop,
                                                                  Gdiplus::PixelFormat32bppARGB));
}

/// A tile that shows `source` cropped to `crop`, its picture `inset` pixels inside its frame.
struct Tile {
    Tile(Bitmap& source, const CRect& crop) {
        texture.SetLinkedRenderImage(&source);
        texture.SetCropRect(crop);
    }
    Bitmap* Refresh(const CRect& frame, int inset) {
        CRect picture = frame;
        picture.DeflateRect(inset, inset);
        texture.RefreshPhotoCache(nullptr, nullptr, picture, frame);
        return texture.GetThumbnail();
    }
    TextureObject texture;
};

TEST(SharedDrawingTest, TilesOfOnePictureShareADrawingThatIsTheirOwnToWrite) {
    const auto source = Picture(100, 75, 1);
    const CRect crop(10, 5, 90, 70);
    const CRect frame(0, 0, 37, 29);
    std::vector<std::unique_ptr<Tile>> tiles;
    for (int i = 0; i < 4; ++i) {
        tiles.push_back(std::make_unique<Tile>(*source, crop));
        tiles.back()->Refresh(frame, 3);
    }
    CRect picture = frame;
    picture.DeflateRect(3, 3);
    const auto alone = DrawnAlone(*source, crop, picture, frame);
    for (const auto& tile : tiles) {
        EXPECT_TRUE(SamePixels(tile->texture.GetThumbnail(), alone.get()));
        EXPECT_TRUE(PixelsOf(*tile->texture.GetThumbnail())
                        .SharesPixelsWith(PixelsOf(*tiles[0]->texture.GetThumbnail())));
    }

    // A border drawn on one tile stays on that tile.
    {
        Gdiplus::Graphics graphics(tiles[0]->texture.GetThumbnail());
        graphics.Clear(Gdiplus::Color(255, 0, 0, 0));
    }
    Gdiplus::Color corner;
    ASSERT_EQ(tiles[0]->texture.GetThumbnail()->GetPixel(5, 5, &corner), Gdiplus::Ok);
    EXPECT_EQ(corner.GetValue(), Gdiplus::Color(255, 0, 0, 0).GetValue());
    for (std::size_t i = 1; i < tiles.size(); ++i) {
        EXPECT_TRUE(SamePixels(tiles[i]->texture.GetThumbnail(), alone.get()));
    }
    // Nor does it reach a tile drawn after it.
    Tile late(*source, crop);
    EXPECT_TRUE(SamePixels(late.Refresh(frame, 3), alone.get()));
}

TEST(SharedDrawingTest, EachWayOfDrawingGetsItsOwnPicture) {
    const auto source = Picture(100, 75, 2);
    const auto other = Picture(100, 75, 3);
    struct Case {
        const char* name;
        Bitmap* source;
        CRect crop;
        CRect frame;
        int inset;
    };
    const Case cases[] = {
        {"first", source.get(), {10, 5, 90, 70}, {0, 0, 37, 29}, 3},
        {"another source", other.get(), {10, 5, 90, 70}, {0, 0, 37, 29}, 3},
        {"another crop", source.get(), {0, 0, 80, 65}, {0, 0, 37, 29}, 3},
        {"another frame", source.get(), {10, 5, 90, 70}, {0, 0, 38, 29}, 3},
        {"another inset", source.get(), {10, 5, 90, 70}, {0, 0, 37, 29}, 2},
        {"the frame elsewhere", source.get(), {10, 5, 90, 70}, {50, 40, 87, 69}, 3},
    };
    // Drawn twice over, so that the second round may be served from the first.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Tile tile(*c.source, c.crop);
            CRect picture = c.frame;
            picture.DeflateRect(c.inset, c.inset);
            EXPECT_TRUE(SamePixels(tile.Refresh(c.frame, c.inset),
                                   DrawnAlone(*c.source, c.crop, picture, c.frame).get()));
        }
    }
}

TEST(SharedDrawingTest, APictureChangedSinceIsDrawnAfresh) {
    const auto source = Picture(100, 75, 4);
    const CRect crop(0, 0, 100, 75);
    const CRect frame(0, 0, 41, 31);
    Tile before(*source, crop);
    const auto old = std::unique_ptr<Bitmap>(before.Refresh(frame, 2)->Clone());

    {
        Gdiplus::Graphics graphics(source.get());
        const Gdiplus::SolidBrush brush(Gdiplus::Color(255, 20, 200, 40));
        graphics.FillRectangle(&brush, 0, 0, 60, 40);
    }
    Tile after(*source, crop);
    CRect picture = frame;
    picture.DeflateRect(2, 2);
    const auto fresh = DrawnAlone(*source, crop, picture, frame);
    EXPECT_FALSE(SamePixels(fresh.get(), old.get()));
    EXPECT_TRUE(SamePixels(after.Refresh(frame, 2), fresh.get()));
    // The tile drawn before keeps what it showed until it is refreshed.
    EXPECT_TRUE(SamePixels(before.texture.GetThumbnail(), old.get()));
    before.texture.ForceUpdate();
    EXPECT_TRUE(SamePixels(before.Refresh(frame, 2), fresh.get()));
}

/// A photo whose display cache is `picture` at its own size, with the default shadow laid.
struct Shadowed {
    Shadowed(SceneGraph& page, std::unique_ptr<Bitmap> picture) : photo(&page) {
        const CRect frame(0, 0, static_cast<int>(picture->GetWidth()),
                          static_cast<int>(picture->GetHeight()));
        photo.m_Texture.SetRenderBitmap(picture.release());
        photo.m_Texture.RefreshCache(nullptr, frame);
        photo.EnableShadow(true);
        photo.PrepareShadow(frame, frame);
    }
    Bitmap* Shadow() const { return photo.m_pShadowBitmap.get(); }
    SPhotoObject photo;
};

/// `Picture` with the columns left of `clearBefore` transparent.
std::unique_ptr<Bitmap> Cut(int seed, int clearBefore) {
    auto picture = Picture(67, 54, seed);
    for (int y = 0; y < 54; ++y) {
        for (int x = 0; x < clearBefore; ++x) {
            picture->SetPixel(x, y, Gdiplus::Color(0, 0, 0, 0));
        }
    }
    return picture;
}

TEST(SharedDrawingTest, ObjectsOfTheSamePixelsShareTheirShadowAndNoOthers) {
    SceneGraph page;
    const Shadowed first(page, Cut(5, 0));
    ASSERT_NE(first.Shadow(), nullptr);
    // The same pixels in a bitmap of their own.
    const Shadowed same(page, Cut(5, 0));
    EXPECT_TRUE(SamePixels(same.Shadow(), first.Shadow()));
    EXPECT_TRUE(PixelsOf(*same.Shadow()).SharesPixelsWith(PixelsOf(*first.Shadow())));
    EXPECT_EQ(same.photo.m_ShadowMargin, first.photo.m_ShadowMargin);

    // A picture with a transparent part casts a shadow of its own, each time.
    const Shadowed cut(page, Cut(5, 30));
    ASSERT_NE(cut.Shadow(), nullptr);
    EXPECT_FALSE(SamePixels(cut.Shadow(), first.Shadow()));
    const Shadowed cutAgain(page, Cut(5, 30));
    EXPECT_TRUE(SamePixels(cutAgain.Shadow(), cut.Shadow()));

    // Another shadow colour is another drawing.
    Shadowed red(page, Cut(5, 0));
    red.photo.m_dwShadowColor = RGB(200, 0, 0);
    red.photo.PrepareShadow(CRect(0, 0, 67, 54), CRect(0, 0, 67, 54));
    EXPECT_FALSE(SamePixels(red.Shadow(), first.Shadow()));
}

// A large photo is not held for the sake of a small drawing; its tiles are drawn each time.
TEST(SharedDrawingTest, TilesOfALargePhotoAreDrawnEachTime) {
    const auto source = Picture(2100, 1000, 7);
    const CRect crop(0, 0, 2100, 1000);
    const CRect frame(0, 0, 42, 20);
    Tile first(*source, crop);
    Tile second(*source, crop);
    first.Refresh(frame, 1);
    second.Refresh(frame, 1);
    EXPECT_FALSE(PixelsOf(*first.texture.GetThumbnail())
                     .SharesPixelsWith(PixelsOf(*second.texture.GetThumbnail())));
    CRect picture = frame;
    picture.DeflateRect(1, 1);
    EXPECT_TRUE(
        SamePixels(second.texture.GetThumbnail(), DrawnAlone(*source, crop, picture, frame).get()));
}

// The first tile of a page is drawn afresh, the others from what it left: all show the same.
TEST(SharedDrawingTest, APageOfRepeatedTilesShowsEachTileAsTheFirst) {
    const auto source = Picture(90, 70, 6);
    SceneGraph page;
    SCollagePageSize* size = page.GetPageObject();
    size->m_iUnit = UNIT_PIXEL;
    size->SetSize(400.0f, 400.0f);
    const CPoint corners[] = {{40, 40}, {240, 40}, {40, 240}, {240, 240}};
    for (const CPoint corner : corners) {
        CRect tile(corner, CSize(81, 63));
        SSceneObject* object = page.CreateSceneObject(L"", tile, SCENE_OBJECT_PHOTO);
        ASSERT_NE(object, nullptr);
        SPhotoObject* photo = object->CheckPhotoType();
        ASSERT_NE(photo, nullptr);
        photo->SetLinkedImage(source.get(), false);
        photo->m_bPendingAutoCrop = true;
    }
    const std::unique_ptr<Bitmap> shown(page.FastSaveToJPG(nullptr, CRect()));
    ASSERT_NE(shown, nullptr);
    const PixelBuffer pixels = PixelsOf(*shown);
    ASSERT_EQ(pixels.Size(), CSize(400, 400));
    // Each tile with room for its border and shadow around it.
    const CRect around(-30, -30, 81 + 30, 63 + 30);
    bool differs = false;
    for (int y = around.top; y < around.bottom; ++y) {
        for (int x = around.left; x < around.right; ++x) {
            const RGBQUAD first = pixels.Row(corners[0].y + y)[corners[0].x + x];
            differs = differs || first.rgbReserved != 0;
            for (const CPoint corner : corners) {
                const RGBQUAD here = pixels.Row(corner.y + y)[corner.x + x];
                ASSERT_TRUE(here.rgbBlue == first.rgbBlue && here.rgbGreen == first.rgbGreen &&
                            here.rgbRed == first.rgbRed && here.rgbReserved == first.rgbReserved)
                    << "at " << x << ", " << y << " of the tile at " << corner.x << ", "
                    << corner.y;
            }
        }
    }
    EXPECT_TRUE(differs);  // the tiles do show something
}

}  // namespace
}  // namespace tessarine::test
