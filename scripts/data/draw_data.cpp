// Draws the pictures that a host ships in its "data" folder:
//   blankphoto.jpg  the placeholder of a photo that cannot be shown
//   dragover.png    the tag drawn over a photo while something is dragged over it
//   tex_canvas.BMP  a canvas texture
// usage: draw_data OUTPUT_FOLDER

#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/graphics/pen.h>
#include <tessarine/platform/system/native_path.h>

#include <cstdio>
#include <filesystem>

namespace {

using Gdiplus::Color;

bool Save(Gdiplus::Bitmap& bitmap, const std::filesystem::path& file, const wchar_t* mimeType) {
    CLSID encoder{};
    if (GetEncoderClsid(mimeType, &encoder) < 0) {
        return false;
    }
    const CString path = tessarine::FromNativePath(file);
    return bitmap.Save(path, &encoder) == Gdiplus::Ok;
}

// A grey landscape with a sun inside a white mount: a photo, but plainly none in particular.
bool DrawBlankPhoto(const std::filesystem::path& file) {
    constexpr int kWidth = 400;
    constexpr int kHeight = 300;
    constexpr int kMount = 16;
    Gdiplus::Bitmap bitmap(kWidth, kHeight, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&bitmap);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.Clear(Color(255, 242, 242, 242));

    const Gdiplus::SolidBrush sky(Color(255, 208, 211, 214));
    graphics.FillRectangle(&sky, kMount, kMount, kWidth - 2 * kMount, kHeight - 2 * kMount);
    const Gdiplus::SolidBrush sun(Color(255, 236, 236, 230));
    graphics.FillEllipse(&sun, 270, 50, 56, 56);

    const Gdiplus::SolidBrush farHills(Color(255, 168, 172, 176));
    const Gdiplus::Point far[] = {{kMount, 220},
                                  {120, 120},
                                  {200, 190},
                                  {260, 140},
                                  {kWidth - kMount, 210},
                                  {kWidth - kMount, kHeight - kMount},
                                  {kMount, kHeight - kMount}};
    graphics.FillPolygon(&farHills, far, 7);
    const Gdiplus::SolidBrush nearHills(Color(255, 128, 132, 136));
    const Gdiplus::Point near[] = {{kMount, 250},
                                   {90, 200},
                                   {170, 245},
                                   {300, 185},
                                   {kWidth - kMount, 240},
                                   {kWidth - kMount, kHeight - kMount},
                                   {kMount, kHeight - kMount}};
    graphics.FillPolygon(&nearHills, near, 7);

    const Gdiplus::Pen edge(Color(255, 190, 190, 190), 1);
    graphics.DrawRectangle(&edge, kMount, kMount, kWidth - 2 * kMount - 1,
                           kHeight - 2 * kMount - 1);
    return Save(bitmap, file, L"image/jpeg");
}

// A translucent disc with a white plus: "drop it here".
bool DrawDragOverTag(const std::filesystem::path& file) {
    constexpr int kSize = 64;
    Gdiplus::Bitmap bitmap(kSize, kSize, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&bitmap);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    const Gdiplus::SolidBrush disc(Color(176, 40, 120, 220));
    graphics.FillEllipse(&disc, 2, 2, kSize - 4, kSize - 4);
    const Gdiplus::Pen ring(Color(230, 255, 255, 255), 3);
    graphics.DrawEllipse(&ring, 4, 4, kSize - 8, kSize - 8);
    const Gdiplus::SolidBrush plus(Color(255, 255, 255, 255));
    graphics.FillRectangle(&plus, 28, 16, 8, 32);
    graphics.FillRectangle(&plus, 16, 28, 32, 8);
    return Save(bitmap, file, L"image/png");
}

// Woven threads: every pixel from the parity of its thread and a small hash, so it tiles. The
// cloth effect darkens a photo by how far the texture lies above mid-grey and lightens it by how
// far below, so the threads average mid-grey and the photo keeps its brightness.
bool DrawCanvasTexture(const std::filesystem::path& file) {
    constexpr int kSize = 128;
    constexpr int kThread = 4;
    Gdiplus::Bitmap bitmap(kSize, kSize, Gdiplus::PixelFormat24bppRGB);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool warp = ((x / kThread) + (y / kThread)) % 2 == 0;
            const int along = warp ? y % kThread : x % kThread;
            const unsigned hash =
                (static_cast<unsigned>(x) * 73856093U) ^ (static_cast<unsigned>(y) * 19349663U);
            const int grain = static_cast<int>((hash >> 7) % 9U) - 4;
            const int shade = (warp ? 141 : 137) - (along == 0 ? 10 : 0) + grain;
            bitmap.SetPixel(x, y,
                            Color(255, static_cast<BYTE>(shade), static_cast<BYTE>(shade - 6),
                                  static_cast<BYTE>(shade - 20)));
        }
    }
    return Save(bitmap, file, L"image/bmp");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: draw_data OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(folder);
    const bool drawn = DrawBlankPhoto(folder / "blankphoto.jpg") &&
                       DrawDragOverTag(folder / "dragover.png") &&
                       DrawCanvasTexture(folder / "tex_canvas.BMP");
    if (!drawn) {
        std::fputs("draw_data: a picture could not be written\n", stderr);
        return 1;
    }
    return 0;
}
