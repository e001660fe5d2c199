/*
 * Rebuilds a target picture out of photos: the picture is cut into a grid of equal tiles, and each
 * tile takes the photo whose stored colour lies nearest to the tile's mean. Generate runs the
 * whole path, with CalcBlockColor measuring a tile and MatchPhoto turning that colour into an
 * index. The index serves both m_PhotoList and m_PhotoCache, so the two must stay in step, entry
 * by entry. Photos need their colour stored before Generate is called, as those without one are
 * passed over.
 */
#include <tessarine/layouts/mosaic_collage.h>
#include <tessarine/page/imaging/exif.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/graphics/bitmap.h>

#include "layouts/mosaic_deal.h"
#include "layouts/photo_cache.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Lies outside every list, so it must be tested for before it is used as an index.
constexpr int kNoPhoto = -1;
/// Farther than any two colours lie: three byte differences add up to 765 at most.
constexpr int kFarthest = 1024;

/// The colour's bytes from the low one up, handed over as red, green and blue.
hsv_color ToHsv(DWORD colour) {
    return rgb_to_hsv(static_cast<unsigned char>(colour & 0xFF),
                      static_cast<unsigned char>((colour >> 8) & 0xFF),
                      static_cast<unsigned char>((colour >> 16) & 0xFF));
}

int Distance(const hsv_color& a, const hsv_color& b) {
    return std::abs(a.hue - b.hue) + std::abs(a.saturation - b.saturation) +
           std::abs(a.value - b.value);
}

}  // namespace

// Averages one block. The colour comes back with blue in the lowest byte, green above it and red
// in bits 16 to 23; brightness is the mean of each pixel's largest channel, from 0 to 1. Two
// pixels whose largest channels are 255 and 51 give 306 / 255 / 2 = 0.6. A null bitmap or an empty
// block gives false and leaves both results untouched.
bool MosaicCollage::CalcBlockColor(Gdiplus::Bitmap* bitmap, int x, int y, int width, int height,
                                   DWORD& colour, float& brightness) {
    if (!bitmap || width <= 0 || height <= 0) {
        return false;
    }
    // 64-bit sums: a bitmap of 2^28 pixels adds up to 2^36 per channel.
    std::uint64_t blue = 0;
    std::uint64_t green = 0;
    std::uint64_t red = 0;
    std::uint64_t brightest = 0;
    const Gdiplus::Rect part(x, y, width, height);
    Gdiplus::BitmapData locked;
    // Asking for 32-bit ARGB makes GDI+ convert other formats, so the loop can count on four bytes
    // a pixel: blue, green, red, alpha.
    if (bitmap->LockBits(&part, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat32bppARGB,
                         &locked) == Gdiplus::Ok) {
        const auto* scan0 = static_cast<const BYTE*>(locked.Scan0);
        for (UINT row = 0; row < locked.Height; ++row) {
            // Rows lie Stride bytes apart, which can be negative for a bottom-up image, hence the
            // signed offset.
            const BYTE* pixel = scan0 + static_cast<std::ptrdiff_t>(locked.Stride) * row;
            for (UINT column = 0; column < locked.Width; ++column, pixel += 4) {
                blue += pixel[0];
                green += pixel[1];
                red += pixel[2];
                BYTE most = pixel[0] > pixel[1] ? pixel[0] : pixel[1];
                most = most > pixel[2] ? most : pixel[2];
                brightest += most;
            }
        }
        bitmap->UnlockBits(&locked);
    }
    const std::uint64_t area =
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    colour = static_cast<DWORD>((blue / area) & 0xFF) |
             (static_cast<DWORD>((green / area) & 0xFF) << 8) |
             (static_cast<DWORD>((red / area) & 0xFF) << 16);
    brightness =
        static_cast<float>(static_cast<double>(brightest) / 255.0 / static_cast<double>(area));
    return true;
}

// Linear search over the list. Equal distances keep the lower index, and nothing marks a photo as
// used, so one photo can fill many tiles.
int MosaicCollage::MatchPhoto(DWORD colour, float /*brightness*/) {
    const hsv_color wanted = ToHsv(colour);
    int best = kFarthest;
    int found = kNoPhoto;
    for (int i = 0; i < GetPhotoListCount(); ++i) {
        const SMosaicPhotoInfo& info = m_PhotoList[static_cast<std::size_t>(i)];
        if (!info.m_bHasColor || !tessarine::layouts::ShowableAt(m_PhotoCache, i)) {
            continue;
        }
        const int distance = Distance(wanted, ToHsv(info.m_dwColor));
        if (distance < best) {
            best = distance;
            found = i;
        }
    }
    return found;
}

bool MosaicCollage::Generate(Gdiplus::Bitmap* target, SceneGraph* page) {
    if (!page || !target) {
        return false;
    }
    m_pSceneGraph = page;
    const int width = static_cast<int>(target->GetWidth());
    const int height = static_cast<int>(target->GetHeight());
    // A smaller target would give tiles of zero pixels in the divisions below.
    if (width < kTilesPerSide || height < kTilesPerSide) {
        return false;
    }
    SCollagePageSize* size = page->GetPageObject();
    size->m_iUnit = UNIT_PIXEL;
    size->SetSize(static_cast<float>(width), static_cast<float>(height));
    // Any photo will do to find out whether one can be matched at all.
    if (MatchPhoto(0, 0.0f) == kNoPhoto) {
        return false;
    }
    const int tileWidth = width / kTilesPerSide;
    const int tileHeight = height / kTilesPerSide;
    ClearProgressValue();
    const tessarine::layouts::EagerLoading eager(*page);
    for (int k = 0; k < kTileCount; ++k) {
        const int left = (k % kTilesPerSide) * tileWidth;
        const int top = (k / kTilesPerSide) * tileHeight;
        DWORD colour = 0;
        float brightness = 0.0f;
        CalcBlockColor(target, left, top, tileWidth, tileHeight, colour, brightness);
        CRect tile(left, top, left + tileWidth, top + tileHeight);
        // Objects already on the page are moved and refilled; a new one is made only where index k
        // has none.
        SSceneObject* object = page->GetSceneObject(k);
        if (object) {
            object->SetBoundingBox(tile);
            object->UpdateRenderRectByBoundingBox();
        } else {
            object = page->CreateSceneObject(L"", tile, SCENE_OBJECT_PHOTO);
        }
        page->SetObjectVisible(k, true);
        if (SPhotoObject* photo = object ? object->CheckPhotoType() : nullptr) {
            const int i = MatchPhoto(colour, brightness);
            photo->SetImagePath(m_PhotoList[static_cast<std::size_t>(i)].m_strPath);
            photo->SetLinkedImage(m_PhotoCache[static_cast<std::size_t>(i)], false);
            photo->m_bPendingAutoCrop = true;
        }
        SetProgressValue(static_cast<int>((k + 1) / static_cast<double>(kTileCount) * 100.0));
    }
    // Surplus objects of a fuller page are hidden, not deleted.
    for (int k = kTileCount; k < page->GetSceneObjectCount(); ++k) {
        page->SetObjectVisible(k, false);
    }
    SetProgressValue(100);
    return true;
}
