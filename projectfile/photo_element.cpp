/*
 * Writes a photo object as attributes and rebuilds it from them. Writing settles a pending
 * automatic crop and converts the crop to the bitmap size that reopening will give. Reading
 * creates the photo through the page, then turns it, crops it and finally applies border and mask,
 * in that order. Templates carry neither image path nor crop. Both directions hold the photo's
 * resource lock while they work on it.
 */
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/projectfile/xml_loader.h>

#include "projectfile/image_paths.h"
#include "projectfile/object_elements.h"

#include <cstdint>
#include <mutex>

namespace tessarine::projectfile {

namespace {

constexpr int kQuarterTurn = 90;
constexpr int kThreeQuarterTurns = 270;
constexpr ByteColourNames kBorderColour{"ColorBorderColorR", "ColorBorderColorG",
                                        "ColorBorderColorB"};

// Only the exact values 90 and 270 swap width and height.
bool TurnsSideways(int angle) {
    return angle == kQuarterTurn || angle == kThreeQuarterTurns;
}

// The product is formed in 64 bits, so a large edge cannot overflow before the division. The
// result is cut towards zero: edge 101 from width 200 to width 100 gives 50. `from` must not be
// zero.
int ScaleEdge(int edge, int to, int from) {
    return static_cast<int>(static_cast<std::int64_t>(edge) * to / from);
}

// The crop is kept in working-bitmap pixels, but the working bitmap may be a generator's
// thumbnail or hold a capped load of another page: the crop is stored for the bitmap that
// opening the file will load.
CRect CropForReopening(SPhotoObject& photo) {
    const CRect crop = photo.m_rcCrop;
    const int width = photo.m_Texture.GetBitmapWidth();
    const int height = photo.m_Texture.GetBitmapHeight();
    // An empty slot has no file to measure, and a zero size would be a divisor in ScaleEdge.
    if (photo.IsNullPhoto() || width <= 0 || height <= 0) {
        return crop;
    }
    // A temporary photo on the same page loads the file, only to learn the size of the bitmap it
    // gets. If that fails, the crop is kept as it is.
    SPhotoObject probe(photo.m_pSceneGraph);
    if (!probe.LoadImageW(photo.m_strImagePath, true)) {
        return crop;
    }
    int loadedWidth = probe.m_Texture.GetBitmapWidth();
    int loadedHeight = probe.m_Texture.GetBitmapHeight();
    // The probe's bitmap is not turned, while the photo's is. A probe of 4000 by 3000 must count
    // as 3000 by 4000 for a photo turned by 90 before the sizes can be compared.
    if (TurnsSideways(photo.m_iRotateAngle)) {
        std::swap(loadedWidth, loadedHeight);
    }
    if (loadedWidth == width && loadedHeight == height) {
        return crop;
    }
    // With a working bitmap of 400 by 300 and a loaded one of 1600 by 1200, a left edge of 100
    // becomes 400 and a top edge of 30 becomes 120.
    return CRect(
        ScaleEdge(crop.left, loadedWidth, width), ScaleEdge(crop.top, loadedHeight, height),
        ScaleEdge(crop.right, loadedWidth, width), ScaleEdge(crop.bottom, loadedHeight, height));
}

void WriteDecoration(AttributeWriter& out, const FormatTraits& format, const SPhotoObject& photo) {
    out.Bool("EnableMask", photo.m_bAlphaMaskEnabled);
    out.Text("MaskName", photo.m_strAlphaMaskName);
    out.Bool("EnableFrame", photo.m_bBorderEnabled);
    out.Text("FrameName", photo.m_strBorderName);
    out.Int("BorderType", photo.m_iBorderType);
    if (format.wholeDecorationColours) {
        out.Int("ColorBorderColor", static_cast<int>(photo.m_ColorBorder.m_crBorderColor));
    } else {
        out.ColourBytes(kBorderColour, photo.m_ColorBorder.m_crBorderColor);
    }
    out.Int("ColorBorderWidth", photo.m_ColorBorder.m_iBorderWidth);
    out.Int("ColorBorderUnit", photo.m_ColorBorder.m_iBorderUnit);
}

void ReadDecoration(const AttributeReader& in, const FormatTraits& format, SPhotoObject& photo) {
    in.Bool("EnableMask", photo.m_bAlphaMaskEnabled);
    photo.m_strAlphaMaskName = in.FindText("MaskName").value_or(photo.m_strAlphaMaskName);
    in.Bool("EnableFrame", photo.m_bBorderEnabled);
    photo.m_strBorderName = in.FindText("FrameName").value_or(photo.m_strBorderName);
    // In a format with guarded attributes, a missing type means a frame border, and the colour
    // border keeps its present values. In other formats the colour attributes are read even
    // without a type.
    const bool hasType = in.Has("BorderType");
    in.Int("BorderType", photo.m_iBorderType);
    if (!hasType && format.guardedAttributes) {
        photo.m_iBorderType = SPhotoObject::BORDER_FRAME;
        return;
    }
    SColorBorderProp& border = photo.m_ColorBorder;
    if (format.wholeDecorationColours) {
        in.Colour("ColorBorderColor", border.m_crBorderColor);
    } else {
        border.m_crBorderColor = in.ColourBytes(kBorderColour);
    }
    in.Int("ColorBorderWidth", border.m_iBorderWidth);
    in.Int("ColorBorderUnit", border.m_iBorderUnit);
}

// Carries out what ReadDecoration only stored. A border or mask that is off has its dirty flag
// cleared, so it does not stay marked as waiting to be applied.
void ApplyDecoration(SPhotoObject& photo) {
    if (photo.m_bBorderEnabled) {
        if (photo.IsColorBorderEnabled()) {
            photo.ApplyColorBorder(photo.m_ColorBorder, false);
        } else {
            photo.ApplyBorder(photo.m_strBorderName, false);
        }
    } else {
        photo.m_bBorderDirty = false;
    }
    if (photo.AlphaMaskEnabled()) {
        photo.EnalbeAlphaMask(true, photo.m_strAlphaMaskName);
    } else {
        photo.m_bAlphaMaskDirty = false;
    }
}

// The angle is stored even when there is no bitmap to turn. If no turned bitmap comes back, the
// working one stays in place.
void TurnPicture(SPhotoObject& photo, int angle) {
    photo.m_iRotateAngle = angle;
    Gdiplus::Bitmap* working = photo.m_Texture.GetRenderBitmap();
    if (angle == 0 || !working) {
        return;
    }
    if (Gdiplus::Bitmap* turned = TextureObject::ApplyRotation(angle, working)) {
        photo.m_Texture.SetRenderBitmap(turned);
    }
}

}  // namespace

void WritePhoto(AttributeWriter& out, WriteContext& context, SPhotoObject& photo) {
    const std::lock_guard lock(photo.m_ResourceLock);
    // A crop still pending is worked out first, because the crop rectangle is written further down
    // and would otherwise be out of date.
    if (photo.m_bPendingAutoCrop) {
        photo.AutoCropRect();
        photo.m_bPendingAutoCrop = false;
    }
    out.Int("Type", SCENE_OBJECT_PHOTO);
    if (context.isTemplate) {
        out.Text("Image", L"");
    } else {
        // An empty slot shows the placeholder, which is no image of the project.
        const CString path = photo.IsNullPhoto() ? CString() : photo.m_strImagePath;
        WriteImagePath(out, context, "Image", path, XMLLoader::IMAGE_PHOTO,
                       OutsidePath::SaveRelative, context.format.photoPathEncoding);
    }
    out.Int("Angle", photo.m_iAngle);
    WriteDecoration(out, context.format, photo);
    WriteBoundingBox(out, photo.m_rcBoundingBox);
    if (context.format.photoRotation) {
        out.Int("PhotoRotation", photo.m_iRotateAngle);
    }
    WriteVisibility(out, photo);
    if (!context.isTemplate) {
        const CRect crop = CropForReopening(photo);
        out.Int("CropLeft", crop.left);
        out.Int("CropTop", crop.top);
        out.Int("CropRight", crop.right);
        out.Int("CropBottom", crop.bottom);
    }
    WriteShadow(out, context.format, photo);
}

void ReadPhoto(const AttributeReader& in, const ReadContext& context, SceneGraph& page) {
    CString path;
    if (!context.isTemplate) {
        path = ReadImagePath(in, context, "Image", context.format.photoPathEncoding)
                   .value_or(CString());
    }
    CRect box = ReadBoundingBox(in);
    SSceneObject* object = page.CreateSceneObject(path, box, SCENE_OBJECT_PHOTO);
    // Without a photo from the page there is nothing to fill in, and the element's other
    // attributes are dropped.
    SPhotoObject* photo = object ? object->CheckPhotoType() : nullptr;
    if (!photo) {
        return;
    }
    const std::lock_guard lock(photo->m_ResourceLock);
    // The turn must come before the crop, since the stored crop is measured in pixels of the
    // turned bitmap.
    if (const std::optional<int> angle = in.FindInt("PhotoRotation");
        angle && context.format.photoRotation) {
        TurnPicture(*photo, *angle);
    }
    ReadVisibility(in, *photo);
    in.Int("Angle", photo->m_iAngle);
    ReadDecoration(in, context.format, *photo);
    // CropLeft alone decides whether a crop is stored; any other missing edge counts as 0.
    if (in.Has("CropLeft") && !context.isTemplate) {
        const CRect crop(in.FindInt("CropLeft").value_or(0), in.FindInt("CropTop").value_or(0),
                         in.FindInt("CropRight").value_or(0), in.FindInt("CropBottom").value_or(0));
        if (!photo->IsNullPhoto()) {
            photo->SetCropRect(crop);
        }
    }
    ReadShadow(in, context.format, *photo);
    // Comes last, when the picture is turned and cropped and the decoration attributes are known.
    ApplyDecoration(*photo);
}

}  // namespace tessarine::projectfile
