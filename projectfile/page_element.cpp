/*
 * Stores a page's fill, size and description as attributes and reads them back by the same names.
 * The format decides whether a colour is one integer or three byte attributes, and both directions
 * must branch alike. Reading hands the fill's image path back to the caller, who passes it to
 * ResetFillImage to show it.
 */
#include "projectfile/page_element.h"

#include <tessarine/page/scene/background.h>
#include <tessarine/projectfile/xml_loader.h>

#include "projectfile/image_paths.h"

namespace tessarine::projectfile {

namespace {

constexpr ByteColourNames kFillColour{"FillColorR", "FillColorG", "FillColorB"};
constexpr ByteColourNames kFillColour2{"FillColor2R", "FillColor2G", "FillColor2B"};

}  // namespace

void WritePageAttributes(AttributeWriter& out, WriteContext& context, const Background& page) {
    const FillPattern& fill = page.m_Fill;
    WriteImagePath(out, context, "Image", fill.m_strImagePath, XMLLoader::IMAGE_BACKGROUND,
                   OutsidePath::SaveRelative, context.format.textEncoding);
    out.Int("Type", fill.m_eFillType);
    out.Int("ImageType", fill.m_eImageType);
    out.Int("ColorFillType", fill.m_eColorFillType);
    out.Factor("BackTextureBrushZoomFactor", fill.m_fTextureBrushZoomFactor);
    out.Real("TextureTransparent", fill.m_dTextureTransparent);
    // Only one of the two colour forms is written: whole integers here, or split bytes after the
    // description.
    if (!context.format.splitFillColours) {
        out.Int("FillColor", static_cast<int>(fill.m_crSolidColor));
        out.Int("FillColor2", static_cast<int>(fill.m_crSolidColor2));
    }
    out.Real("ImageSizeX", page.m_fWidth);
    out.Real("ImageSizeY", page.m_fHeight);
    out.Bool("Landscape", page.m_bLandscape);
    out.Int("BackDPI", page.m_iDPI);
    out.Int("BackUnitType", page.m_iUnit);
    out.Text("BackDescription", page.m_strName);
    if (context.format.splitFillColours) {
        out.ColourBytes(kFillColour, fill.m_crSolidColor);
        out.ColourBytes(kFillColour2, fill.m_crSolidColor2);
    }
}

std::optional<CString> ReadPageAttributes(const AttributeReader& in, const ReadContext& context,
                                          Background& page) {
    std::optional<CString> image = ReadImagePath(in, context, "Image", context.format.textEncoding);
    FillPattern& fill = page.m_Fill;
    // An absent attribute keeps the value the fill already has, so the defaults come from the page
    // passed in.
    fill.m_eFillType = static_cast<EFillType>(in.FindInt("Type").value_or(fill.m_eFillType));
    fill.m_eImageType =
        static_cast<EFillImageType>(in.FindInt("ImageType").value_or(fill.m_eImageType));
    fill.m_eColorFillType =
        static_cast<EFillColorType>(in.FindInt("ColorFillType").value_or(fill.m_eColorFillType));
    in.Factor("BackTextureBrushZoomFactor", fill.m_fTextureBrushZoomFactor);
    fill.m_dTextureTransparent =
        in.FindReal("TextureTransparent").value_or(fill.m_dTextureTransparent);

    if (const std::optional<double> width = in.FindReal("ImageSizeX")) {
        page.m_fWidth = ToStoredFloat(*width);
    }
    if (const std::optional<double> height = in.FindReal("ImageSizeY")) {
        page.m_fHeight = ToStoredFloat(*height);
    }
    in.Bool("Landscape", page.m_bLandscape);
    in.Int("BackDPI", page.m_iDPI);
    in.Int("BackUnitType", page.m_iUnit);
    page.m_strName = in.FindText("BackDescription").value_or(page.m_strName);
    // Runs after size, orientation, DPI and unit have been read, so the refresh sees the new
    // values and not a mix of old and new.
    page.RefreshActualSize();

    if (context.format.splitFillColours) {
        fill.m_crSolidColor = in.ColourBytes(kFillColour);
        fill.m_crSolidColor2 = in.ColourBytes(kFillColour2);
    } else {
        in.Colour("FillColor", fill.m_crSolidColor);
        in.Colour("FillColor2", fill.m_crSolidColor2);
    }
    // An empty optional means that the element stores no image, which callers tell apart from a
    // stored path.
    return image;
}

void ResetFillImage(FillPattern& fill, const CString& path) {
    // The old texture, tile brush and path go first, so nothing of the former image is left if the
    // new one does not load.
    fill.m_Texture.Clear();
    fill.m_pTileBrush.reset();
    fill.m_strImagePath.Empty();
    fill.SetBitmap(path);
}

}  // namespace tessarine::projectfile
