#pragma once

#include "platform/graphics/metafile/device.h"
#include "platform/graphics/metafile/dib.h"
#include "platform/graphics/metafile/params.h"

#include <map>
#include <span>

// Plays the records of an enhanced metafile into a device.

namespace tessarine::metafile::emf {

enum Record : DWORD {
    kHeader = 1,
    kPolyBezier = 2,
    kPolygon = 3,
    kPolyline = 4,
    kPolyBezierTo = 5,
    kPolylineTo = 6,
    kPolyPolyline = 7,
    kPolyPolygon = 8,
    kSetWindowExtEx = 9,
    kSetWindowOrgEx = 10,
    kSetViewportExtEx = 11,
    kSetViewportOrgEx = 12,
    kEof = 14,
    kSetPixelV = 15,
    kSetMapMode = 17,
    kSetBkMode = 18,
    kSetPolyFillMode = 19,
    kSetTextAlign = 22,
    kSetTextColor = 24,
    kSetBkColor = 25,
    kOffsetClipRgn = 26,
    kMoveToEx = 27,
    kExcludeClipRect = 29,
    kIntersectClipRect = 30,
    kScaleViewportExtEx = 31,
    kScaleWindowExtEx = 32,
    kSaveDc = 33,
    kRestoreDc = 34,
    kSetWorldTransform = 35,
    kModifyWorldTransform = 36,
    kSelectObject = 37,
    kCreatePen = 38,
    kCreateBrushIndirect = 39,
    kDeleteObject = 40,
    kAngleArc = 41,
    kEllipse = 42,
    kRectangle = 43,
    kRoundRect = 44,
    kArc = 45,
    kChord = 46,
    kPie = 47,
    kCreatePalette = 49,
    kLineTo = 54,
    kArcTo = 55,
    kSetArcDirection = 57,
    kBeginPath = 59,
    kEndPath = 60,
    kCloseFigure = 61,
    kFillPath = 62,
    kStrokeAndFillPath = 63,
    kStrokePath = 64,
    kSelectClipPath = 67,
    kAbortPath = 68,
    kExtSelectClipRgn = 75,
    kBitBlt = 76,
    kStretchBlt = 77,
    kSetDiBitsToDevice = 80,
    kStretchDiBits = 81,
    kExtCreateFontIndirectW = 82,
    kExtTextOutA = 83,
    kExtTextOutW = 84,
    kPolyBezier16 = 85,
    kPolygon16 = 86,
    kPolyline16 = 87,
    kPolyBezierTo16 = 88,
    kPolylineTo16 = 89,
    kPolyPolyline16 = 90,
    kPolyPolygon16 = 91,
    kCreateMonoBrush = 93,
    kCreateDibPatternBrushPt = 94,
    kExtCreatePen = 95,
    kAlphaBlend = 114,
};

inline constexpr std::size_t kRecordHeaderBytes = 8;

/// A part of a record at an offset from its start; empty when it does not fit.
std::span<const BYTE> Part(std::span<const BYTE> record, DWORD offset, DWORD bytes);

/// The bitmap that a record holds at the offsets given; empty for one of palette indices.
Dib ReadDib(std::span<const BYTE> record, DWORD usage, DWORD infoOffset, DWORD infoBytes,
            DWORD bitsOffset, DWORD bitsBytes);

class EmfPlayer {
public:
    explicit EmfPlayer(Device& device) : m_device(device) {}

    /// Plays one whole record, its type and size included. A record that is cut short or that
    /// is not known leaves the device as it was.
    void Play(DWORD type, std::span<const BYTE> record);

private:
    void PlayObject(DWORD type, std::span<const BYTE> record, Params& p);
    void Create(DWORD index, GdiObject object);
    void Poly(DWORD type, Params& p, bool wide);
    void PolyPoly(DWORD type, Params& p, bool wide);
    void Text(std::span<const BYTE> record, Params& p, bool wide);
    void ClipRegion(Params& p);
    void Blt(DWORD type, std::span<const BYTE> record, Params& p);

    Device& m_device;
    std::map<DWORD, GdiObject> m_objects;
};

}  // namespace tessarine::metafile::emf
