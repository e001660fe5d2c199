#pragma once

#include <tessarine/page/scene/scene_object.h>

namespace Gdiplus {
class Graphics;
}  // namespace Gdiplus

// The drawing shared by the objects that show their texture stretched to the render rectangle:
// texts, calendars and cliparts.

/// Rebuilds the display cache for `rect` unless the object is being dragged on screen, when the
/// last one is stretched instead; true when it rebuilt.
bool RefreshObjectCache(SSceneObject& object, Gdiplus::Graphics& g, const CRect& rect);

/// Draws the display cache into `rect` with the object's opacity, smoothly when `highQuality`.
void DrawObjectTexture(SSceneObject& object, Gdiplus::Graphics& g, const CRect& rect,
                       bool highQuality);

/// The position label, shown only while the page is edited.
void DrawObjectPositionText(SSceneObject& object, Gdiplus::Graphics& g, const CRect& rect);
