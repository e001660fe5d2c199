#pragma once

#include <tessarine/foundation/text_info.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>

namespace Gdiplus {
class GraphicsPath;
}  // namespace Gdiplus

/// A piece of text on a page. Setting its description renders the text once, at the view's
/// resolution, into the texture at its natural size; the object then draws that image stretched
/// to its bounding box. The two scales are the bounding box's size over the natural size: a
/// resize changes them, and a new rendering sizes the bounding box from them.
///
/// Until `SetTextFormat` is called the description holds the defaults of a new text.
///
/// The object keeps its own copy of the description, and the rendered text lives in its texture.
/// A rendering whose texture cannot get its memory leaves the bounding box as it was.
class TESSARINE_API STextObject : public SSceneObject {
public:
    STextObject();
    explicit STextObject(SceneGraph* page);
    /// An object constructed for `other`'s page and assigned from it.
    STextObject(const STextObject& other);
    STextObject& operator=(const STextObject& other);
    ~STextObject() override;

    STextObject* CheckTextType() override { return this; }
    int GetObjectType() const override { return SCENE_OBJECT_TEXT; }
    /// Draws the shadow and the rendered text stretched into `rect`, turned by the angle.
    void RenderGdiPlus(Gdiplus::Graphics& g, const CRect& rect, bool highQuality) override;
    /// The scales from the bounding box over the natural size; a natural side of 0 keeps its
    /// scale.
    void OnResizing() override;

    /// Scales 1, natural size (0, 0, 20, 20) and the shadow defaults of texts; `page` is not used.
    void ResetData(SceneGraph* page);

    const wchar_t* GetText() const { return m_TextInfo.text; }
    /// Copies at most 4,095 characters of `text`; nothing is rendered.
    void SetText(const wchar_t* text);
    /// Stores `info` and renders it at the resolution of the page's view.
    void SetTextFormat(tagCxTextInfo& info);
    /// Stores `info` and renders it as measured on `dc`: the texture gets the text at its natural
    /// size and the bounding box keeps its top-left corner and the scales. A text that measures
    /// nothing leaves an empty texture and the bounding box as it was.
    void SetGdiplusTextFormat(tagCxTextInfo& info, CDC& dc);
    /// Enlarges the text, through its scales, until a line of the original font would be a
    /// twentieth of the page high; a text on a page lower than that, or with an empty bounding
    /// box, is left alone. Nothing is rendered anew.
    void AutoAdjustTextScale();

    /// A new path, which the caller deletes, that filled is the rectangle between the two corners
    /// with corners rounded by quarter ellipses of `percent` per cent of its width and height.
    static Gdiplus::GraphicsPath* CreateRoundRectPath(CPoint topLeft, CPoint bottomRight,
                                                      int percent);

    tagCxTextInfo m_TextInfo;
    float m_fTextScaleX = 1.0f;
    float m_fTextScaleY = 1.0f;
    /// The natural text rectangle of the last rendering, in view pixels of that rendering.
    CRect m_rcText{0, 0, 20, 20};
};
