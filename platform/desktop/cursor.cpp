/*
 * Keeps the current cursor of the process and draws the one cursor that has a picture of its own.
 * LoadCursorW turns an identifier into a handle, SetCursor stores that handle under a mutex and
 * passes it to the host, and GetCursorPicture supplies the pixels for the rotate cursor. The
 * picture is computed from a few geometric tests, sampled several times per pixel for smooth
 * edges.
 */
#include <tessarine/platform/desktop/cursor.h>

#include <array>
#include <cmath>
#include <mutex>
#include <numbers>

namespace tessarine {

namespace {

constexpr std::array kStandardCursors = {IDC_ARROW,    IDC_IBEAM,    IDC_WAIT,   IDC_CROSS,
                                         IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS,
                                         IDC_SIZEALL,  IDC_NO,       IDC_HAND};

// The library's module, as far as its resources go.
HINSTANCE__* const kLibraryInstance = reinterpret_cast<HINSTANCE__*>(std::uintptr_t{1});

struct CursorState {
    std::mutex mutex;
    HCURSOR current{IDC_ARROW};
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
CursorState& State() {
    static CursorState state;
    return state;
}

// The rotate cursor: a circular arrow, black with a white rim, open at the upper right where its
// head points on round.
constexpr int kRotateSize = 32;
constexpr double kCentre = 16.0;
constexpr double kRadius = 9.0;
constexpr double kStroke = 1.25;
constexpr double kRim = 2.5;
constexpr double kGapDegrees = 70.0;
constexpr double kHeadHalfWidth = 4.5;
constexpr double kHeadLength = 5.5;
constexpr double kRimGrowth = 1.45;
constexpr int kSubsamples = 4;
constexpr int kOpaque = 255;

// Counter-clockwise from the right, in 0 to 360. Rows grow downwards, so y is subtracted from the
// centre: (25, 16) gives 0 and (16, 7), above the centre, gives 90.
double AngleDegrees(double x, double y) {
    const double degrees = std::atan2(kCentre - y, x - kCentre) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// A band around the radius without the sector from 0 to gapDegrees. With kStroke it spans radii
// 7.75 to 10.25.
bool InRing(double x, double y, double halfWidth, double gapDegrees) {
    const double r = std::hypot(x - kCentre, y - kCentre);
    return std::abs(r - kRadius) <= halfWidth && AngleDegrees(x, y) >= gapDegrees;
}

// The head sits on the open end at the right and points up, the way the arc runs.
bool InHead(double x, double y, double growth) {
    const double baseX = kCentre + kRadius;
    const double baseY = kCentre + 0.5;
    const double halfWidth = kHeadHalfWidth * growth;
    const double length = kHeadLength * growth;
    const double up = baseY - y;
    // A grown head also reaches a little below its base, so that the rim shows there too: with
    // growth 1.45 the limit is about -1.24, with 1.0 it is 0.
    if (up < -0.5 * (growth - 1.0) * kHeadLength || up > length) {
        return false;
    }
    // Half the width at this height: full at the base, zero at the tip. Below the base it stays
    // full.
    const double reach = halfWidth * (1.0 - std::max(up, 0.0) / length);
    return std::abs(x - baseX) <= reach;
}

CursorPicture RotatePicture() {
    CursorPicture picture;
    picture.width = kRotateSize;
    picture.height = kRotateSize;
    picture.hotSpot = POINT{static_cast<LONG>(kCentre), static_cast<LONG>(kCentre)};
    picture.pixels.assign(static_cast<std::size_t>(kRotateSize * kRotateSize * 4), 0);
    for (int py = 0; py < kRotateSize; ++py) {
        for (int px = 0; px < kRotateSize; ++px) {
            int black = 0;
            int white = 0;
            for (int sy = 0; sy < kSubsamples; ++sy) {
                for (int sx = 0; sx < kSubsamples; ++sx) {
                    const double x = px + (sx + 0.5) / kSubsamples;
                    const double y = py + (sy + 0.5) / kSubsamples;
                    // Black is tested first, so the wider rim shapes colour only what the arrow
                    // leaves. The rim's gap is 8 degrees smaller, which puts white at the open end
                    // of the arc as well.
                    if (InRing(x, y, kStroke, kGapDegrees) || InHead(x, y, 1.0)) {
                        ++black;
                    } else if (InRing(x, y, kRim, kGapDegrees - 8.0) || InHead(x, y, kRimGrowth)) {
                        ++white;
                    }
                }
            }
            const int covered = black + white;
            // Leaves the pixel at its transparent zeros and keeps the division below from dividing
            // by zero.
            if (covered == 0) {
                continue;
            }
            // Straight colour: the share of white among what is covered; alpha the coverage.
            const auto grey = static_cast<BYTE>(kOpaque * white / covered);
            BYTE* pixel = &picture.pixels[static_cast<std::size_t>((py * kRotateSize + px) * 4)];
            pixel[0] = grey;
            pixel[1] = grey;
            pixel[2] = grey;
            // With 2 black and 2 white samples of 16, grey is 255 * 2 / 4 = 127 and alpha is 255 *
            // 4 / 16 = 63.
            pixel[3] = static_cast<BYTE>(kOpaque * covered / (kSubsamples * kSubsamples));
        }
    }
    return picture;
}

}  // namespace

bool GetCursorPicture(HCURSOR cursor, CursorPicture& picture) {
    if (cursor.id != IDC_ROTATE) {
        return false;
    }
    // Drawn once, on the first request, then copied for each caller. For other cursors `picture`
    // is left untouched.
    static const CursorPicture rotate = RotatePicture();
    picture = rotate;
    return true;
}

}  // namespace tessarine

HINSTANCE AfxGetResourceHandle() {
    return tessarine::kLibraryInstance;
}

// No instance means the standard cursors, the library's instance means IDC_ROTATE. Other pairs
// give an empty handle, among them IDC_ROTATE without an instance.
HCURSOR LoadCursorW(HINSTANCE instance, int id) {
    if (!instance) {
        for (const int standard : tessarine::kStandardCursors) {
            if (standard == id) {
                return HCURSOR{id};
            }
        }
        return HCURSOR{};
    }
    return instance == tessarine::kLibraryInstance && id == IDC_ROTATE ? HCURSOR{id} : HCURSOR{};
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR previous;
    {
        const std::scoped_lock lock(tessarine::State().mutex);
        previous = std::exchange(tessarine::State().current, cursor);
    }
    // Called after the lock is released, so a host that asks for GetCursor meanwhile does not lock
    // the mutex twice.
    tessarine::GetHost().SetCursor(cursor);
    return previous;
}

HCURSOR GetCursor() {
    const std::scoped_lock lock(tessarine::State().mutex);
    return tessarine::State().current;
}
