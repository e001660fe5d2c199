#pragma once

#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>

/// An image file on a page, drawn through its texture stretched to its bounding box, without
/// crop, frame, mask or shadow. The page owns the object and the object its texture; a clipart of
/// the library is only named by its path. An image that does not load leaves the placeholder
/// photo showing.
class TESSARINE_API SClipartObject : public SSceneObject {
public:
    SClipartObject();
    explicit SClipartObject(SceneGraph* page);
    /// An object constructed for `other`'s page and assigned from it.
    SClipartObject(const SClipartObject& other);
    /// The base's assignment, which copies the image, and the path.
    SClipartObject& operator=(const SClipartObject& other);
    ~SClipartObject() override;

    SClipartObject* CheckClipartType() override { return this; }
    int GetObjectType() const override { return SCENE_OBJECT_CLIPART; }
    /// Draws the image stretched into `rect`, turned by the angle.
    void RenderGdiPlus(Gdiplus::Graphics& g, const CRect& rect, bool highQuality) override;

    /// Does nothing: a clipart has nothing of its own to reset.
    void ResetData(SceneGraph* page);

    /// Loads the image of `path` at full size. A path whose extension is no image type, or a file
    /// that does not load, gives false, and the placeholder photo then shows, its path stored.
    bool LoadImageW(const wchar_t* path);
    /// Sets the path alone.
    void SetImagePath(const wchar_t* path) { m_strImagePath = path; }
    /// The bounding box's width over the image's; 0 without an image.
    float GetImageZoomRatio() const;

    CString m_strImagePath;
};
