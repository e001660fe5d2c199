#pragma once

#include <tessarine/platform/system/numeric.h>
#include <tessarine/platform/system/types.h>

#include <algorithm>

// Integer points, sizes and rectangles. Coordinates come from files and from the mouse, so all
// arithmetic here saturates instead of overflowing.

struct tagPOINT {
    LONG x;
    LONG y;

    bool operator==(const tagPOINT&) const = default;
};
using POINT = tagPOINT;

struct tagSIZE {
    LONG cx;
    LONG cy;

    bool operator==(const tagSIZE&) const = default;
};
using SIZE = tagSIZE;

struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;

    bool operator==(const tagRECT&) const = default;
};
using RECT = tagRECT;

/// A width and a height, or the distance between two points.
class CSize : public SIZE {
public:
    constexpr CSize() : SIZE{} {}
    constexpr CSize(int width, int height) : SIZE{width, height} {}
    constexpr CSize(SIZE size) : SIZE(size) {}
};

class CPoint : public POINT {
public:
    constexpr CPoint() : POINT{} {}
    constexpr CPoint(int atX, int atY) : POINT{atX, atY} {}
    constexpr CPoint(POINT point) : POINT(point) {}

    constexpr void Offset(int dx, int dy) {
        x = tessarine::SaturatingAdd(x, dx);
        y = tessarine::SaturatingAdd(y, dy);
    }

    constexpr CPoint operator+(SIZE distance) const {
        CPoint moved = *this;
        moved.Offset(distance.cx, distance.cy);
        return moved;
    }

    constexpr CPoint operator-(SIZE distance) const {
        return {tessarine::SaturatingSubtract(x, distance.cx),
                tessarine::SaturatingSubtract(y, distance.cy)};
    }

    constexpr CSize operator-(POINT origin) const {
        return {tessarine::SaturatingSubtract(x, origin.x),
                tessarine::SaturatingSubtract(y, origin.y)};
    }
};

/// A rectangle that includes its left and top edges and excludes its right and bottom ones.
class CRect : public RECT {
public:
    constexpr CRect() : RECT{} {}
    constexpr CRect(int x0, int y0, int x1, int y1) : RECT{x0, y0, x1, y1} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    constexpr CRect(POINT from, POINT to) : RECT{from.x, from.y, to.x, to.y} {}
    constexpr CRect(POINT corner, SIZE size) : CRect(corner, CPoint(corner) + size) {}

    constexpr int Width() const { return tessarine::SaturatingSubtract(right, left); }
    constexpr int Height() const { return tessarine::SaturatingSubtract(bottom, top); }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }

    /// The top-left corner plus half the size, the halves truncated.
    constexpr CPoint CenterPoint() const { return TopLeft() + CSize(Width() / 2, Height() / 2); }

    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }

    constexpr bool PtInRect(POINT point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    constexpr void SetRect(int x0, int y0, int x1, int y1) { *this = {x0, y0, x1, y1}; }
    constexpr void SetRectEmpty() { *this = {}; }

    constexpr void OffsetRect(SIZE distance) {
        *this = {TopLeft() + distance, BottomRight() + distance};
    }
    constexpr void OffsetRect(int dx, int dy) { OffsetRect(CSize(dx, dy)); }

    constexpr void MoveToXY(POINT corner) { *this = {corner, Size()}; }
    constexpr void MoveToXY(int x, int y) { MoveToXY(CPoint(x, y)); }
    constexpr void MoveToX(int x) { MoveToXY(x, top); }
    constexpr void MoveToY(int y) { MoveToXY(left, y); }

    /// Moves each edge outward by its own amount.
    constexpr void InflateRect(int byLeft, int byTop, int byRight, int byBottom) {
        *this = {TopLeft() - CSize(byLeft, byTop), BottomRight() + CSize(byRight, byBottom)};
    }
    constexpr void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }

    /// Moves each edge inward by its own amount.
    constexpr void DeflateRect(int byLeft, int byTop, int byRight, int byBottom) {
        *this = {TopLeft() + CSize(byLeft, byTop), BottomRight() - CSize(byRight, byBottom)};
    }
    constexpr void DeflateRect(int dx, int dy) { DeflateRect(dx, dy, dx, dy); }

    /// Swaps edges so that the width and the height are not negative.
    constexpr void NormalizeRect() {
        *this = {std::min(left, right), std::min(top, bottom), std::max(left, right),
                 std::max(top, bottom)};
    }

    /// The common area; (0, 0, 0, 0) when there is none.
    constexpr CRect operator&(const RECT& other) const {
        const CRect common(std::max(left, other.left), std::max(top, other.top),
                           std::min(right, other.right), std::min(bottom, other.bottom));
        return common.IsRectEmpty() ? CRect() : common;
    }

    /// The smallest rectangle that holds both; an empty one adds nothing.
    constexpr CRect operator|(const CRect& other) const {
        if (IsRectEmpty() || other.IsRectEmpty()) {
            return IsRectEmpty() ? other : *this;
        }
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};
