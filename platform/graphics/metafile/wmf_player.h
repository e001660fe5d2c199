#pragma once

#include "platform/graphics/metafile/device.h"
#include "platform/graphics/metafile/params.h"

#include <optional>
#include <span>
#include <vector>

// Plays the records of a Windows metafile into a device.

namespace tessarine::metafile::wmf {

enum Function : WORD {
    kEof = 0x0000,
    kSaveDc = 0x001E,
    kCreatePalette = 0x00F7,
    kSetBkMode = 0x0102,
    kSetMapMode = 0x0103,
    kSetPolyFillMode = 0x0106,
    kRestoreDc = 0x0127,
    kSetTextAlign = 0x012E,
    kSelectObject = 0x012D,
    kDibCreatePatternBrush = 0x0142,
    kDeleteObject = 0x01F0,
    kCreatePatternBrush = 0x01F9,
    kSetBkColor = 0x0201,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kSetViewportOrg = 0x020D,
    kSetViewportExt = 0x020E,
    kOffsetWindowOrg = 0x020F,
    kOffsetViewportOrg = 0x0211,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kOffsetClipRgn = 0x0220,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kScaleWindowExt = 0x0410,
    kScaleViewportExt = 0x0412,
    kExcludeClipRect = 0x0415,
    kIntersectClipRect = 0x0416,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kSetPixel = 0x041F,
    kTextOut = 0x0521,
    kPolyPolygon = 0x0538,
    kPatBlt = 0x061D,
    kRoundRect = 0x061C,
    kCreateRegion = 0x06FF,
    kArc = 0x0817,
    kPie = 0x081A,
    kChord = 0x0830,
    kDibBitBlt = 0x0940,
    kExtTextOut = 0x0A32,
    kDibStretchBlt = 0x0B41,
    kStretchDib = 0x0F43,
};

/// A rectangle of 16-bit bottom, right, top and left, as the records store it.
Gdiplus::RectF BoxBottomUp(Params& params);
/// A point of 16-bit y and x, as the records store it.
Gdiplus::PointF PointYX(Params& params);

class WmfPlayer {
public:
    WmfPlayer(Device& device, WORD objects) : m_device(device), m_objects(objects) {}

    /// Plays the parameters of one record. A record that is cut short or that is not known leaves
    /// the device as it was.
    void Play(WORD function, Params& p);

private:
    void PlayObject(WORD function, Params& p);
    void Create(GdiObject object);
    void Text(Gdiplus::PointF at, std::span<const BYTE> bytes,
              std::span<const Gdiplus::REAL> advances, const Gdiplus::RectF* box, WORD options);

    Device& m_device;
    std::vector<std::optional<GdiObject>> m_objects;
};

}  // namespace tessarine::metafile::wmf
