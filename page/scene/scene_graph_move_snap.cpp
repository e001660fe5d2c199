/*
 * Pulls an object's edges onto the page's edges or onto those of neighbouring objects, either by
 * moving the object whole or by moving the one edge. Each snap works on a copy of two rectangles,
 * one in view pixels and one in page units: Begin takes the copy, Snap changes both rectangles or
 * neither, and Finish writes them back. Nearness is judged in view pixels, while the box gets a
 * page target of its own, so no rounding from the zoom gets into it.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/rectangles.h>
#include <tessarine/platform/system/numeric.h>

#include "page/scene/scene_graph_move_steps.h"

#include <array>
#include <cstdint>
#include <cstdlib>

using tessarine::scene::FreshRender;
using tessarine::scene::LockGeometry;

namespace {

/// Edges snap when they are closer than this, in view pixels.
constexpr std::int64_t kSnapDistance = 5;

using Edge = LONG RECT::*;

constexpr std::array<Edge, 2> kVerticalEdges{&RECT::top, &RECT::bottom};
constexpr std::array<Edge, 2> kHorizontalEdges{&RECT::left, &RECT::right};

/// What a snap does to the snapped object: moves it whole or moves the one edge.
enum class SnapKind { kMove, kEdge };

bool IsVertical(Edge edge) {
    return edge == &RECT::top || edge == &RECT::bottom;
}

// The test is strict: edges 4 pixels apart snap, edges 5 apart do not. The subtraction runs in 64
// bits, as two far-apart LONG values could overflow 32.
bool Near(LONG target, LONG edge) {
    return std::llabs(static_cast<std::int64_t>(target) - edge) < kSnapDistance;
}

void Shift(CRect& rect, Edge edge, LONG to) {
    const LONG by = tessarine::SaturatingSubtract(to, rect.*edge);
    if (IsVertical(edge)) {
        rect.OffsetRect(0, by);
    } else {
        rect.OffsetRect(by, 0);
    }
}

bool TakesPartInSnapping(const SSceneObject& object) {
    return object.m_iAngle == 0 && object.CanAlign();
}

/// The geometry of a snapping object while it snaps: its render rectangle R and its box B.
struct Snapping {
    CRect render;
    CRect box;

    /// Puts `edge` of R on `viewTarget` and that of B on `pageTarget` when R's edge is near.
    bool Snap(Edge edge, LONG viewTarget, LONG pageTarget, SnapKind kind) {
        if (!Near(viewTarget, render.*edge)) {
            return false;
        }
        CRect snappedRender = render;
        CRect snappedBox = box;
        if (kind == SnapKind::kMove) {
            Shift(snappedRender, edge, viewTarget);
            Shift(snappedBox, edge, pageTarget);
        } else {
            snappedRender.*edge = viewTarget;
            snappedBox.*edge = pageTarget;
            // Moving one edge can push it past the opposite one, so both sizes are checked on the
            // copies; a refusal leaves `render` and `box` as they were.
            if (!IsSizeValid(snappedRender) || !IsSizeValid(snappedBox)) {
                return false;
            }
        }
        render = snappedRender;
        box = snappedBox;
        return true;
    }
};

Snapping Begin(const SceneGraph& page, SSceneObject& object) {
    const auto lock = LockGeometry(object);
    return {FreshRender(page, object), object.m_rcBoundingBox};
}

void Finish(SSceneObject& object, const Snapping& snapping) {
    const auto lock = LockGeometry(object);
    object.m_rcRender = snapping.render;
    object.m_rcBoundingBox = snapping.box;
}

// A page shown at zoom 0 has no view distances to snap by.
bool CanSnap(const SceneGraph& page, const SSceneObject* object) {
    return object && page.GetZoomRatio() > 0.0 && Preferences::m_bAutoAlignPhoto &&
           TakesPartInSnapping(*object);
}

bool SnapToPage(SceneGraph& page, SSceneObject* object, SnapKind kind) {
    if (!CanSnap(page, object)) {
        return false;
    }
    const CRect view = page.GetBackGroundDrawRect();
    const CRect whole = page.GetBackGroundActualRect();
    Snapping snapping = Begin(page, *object);
    bool snapped = false;
    // Edges are tried in turn on the rectangle as the last snap left it. In a move both edges of
    // an axis can fire and the later one wins: on a view from 0 to 100, an object from 3 to 101
    // first moves to 0 and 98, then to 2 and 100.
    for (const Edge edge : {&RECT::top, &RECT::bottom, &RECT::left, &RECT::right}) {
        snapped |= snapping.Snap(edge, view.*edge, whole.*edge, kind);
    }
    Finish(*object, snapping);
    return snapped;
}

bool SnapToObjects(SceneGraph& page, SSceneObject* object, SnapKind kind) {
    if (!CanSnap(page, object)) {
        return false;
    }
    Snapping snapping = Begin(page, *object);
    bool snapped = false;
    for (int index = 0; index < page.GetSceneObjectCount(); ++index) {
        SSceneObject* other = page.GetSceneObject(index);
        if (other == object || !TakesPartInSnapping(*other)) {
            continue;
        }
        const Snapping target = Begin(page, *other);
        const auto snapAxis = [&](const std::array<Edge, 2>& edges, bool adjacent) {
            for (const Edge edge : edges) {
                for (const Edge targetEdge : edges) {
                    // The left side of && decides whether Snap runs at all, while |= goes on
                    // trying the other pairs after a first hit.
                    snapped |= adjacent && snapping.Snap(edge, target.render.*targetEdge,
                                                         target.box.*targetEdge, kind);
                }
            }
        };
        // Adjacency is asked of the object itself, whose snapped rectangles are stored only in
        // Finish, so snaps made earlier in this loop do not count in it.
        snapAxis(kVerticalEdges, page.IsAdjacentV(object, other));
        snapAxis(kHorizontalEdges, page.IsAdjacentH(object, other));
    }
    Finish(*object, snapping);
    return snapped;
}

}  // namespace

void SceneGraph::AlignToPage(SSceneObject* object) {
    SnapToPage(*this, object, SnapKind::kMove);
}

bool SceneGraph::ResizeAlignToPage(SSceneObject* object) {
    return SnapToPage(*this, object, SnapKind::kEdge);
}

void SceneGraph::AlignToObject(SSceneObject* object) {
    SnapToObjects(*this, object, SnapKind::kMove);
}

bool SceneGraph::ResizeAlignToObject(SSceneObject* object) {
    return SnapToObjects(*this, object, SnapKind::kEdge);
}
