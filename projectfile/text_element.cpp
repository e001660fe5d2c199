/*
 * Turns a text object into attributes and back. Reading starts from the default font's record,
 * overlays the attributes that are present, then creates the object and hands it the finished
 * record. The height has two sources, lfHeight and, in formats that store it, a point size that
 * takes precedence. The text scales are applied to the object itself at the very end.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/text_object.h>
#include <tessarine/platform/graphics/cfont.h>
#include <tessarine/platform/system/numeric.h>

#include "projectfile/object_elements.h"

#include <cstdint>
#include <iterator>
#include <memory>

namespace tessarine::projectfile {

namespace {

constexpr int kTenthsPerPoint = 10;

// The height follows the resolution of the screen on which the file is read.
void ApplyPointSize(int points, LOGFONTW& font) {
    CFont pointFont;
    LOGFONTW created{};
    // Widened before multiplying: 12 points give 120 tenths, while 300000000 points would not fit
    // an int and are saturated.
    const int tenths = Saturate(std::int64_t{points} * kTenthsPerPoint);
    // Only height and width are taken over; weight, italics and the rest stay as read. If either
    // call fails, the height from lfHeight stands.
    if (pointFont.CreatePointFont(tenths, font.lfFaceName) && pointFont.GetLogFont(&created)) {
        font.lfHeight = created.lfHeight;
        font.lfWidth = created.lfWidth;
    }
}

}  // namespace

void WriteText(AttributeWriter& out, const WriteContext& context, const STextObject& text) {
    const tagCxTextInfo& info = text.m_TextInfo;
    out.Int("Type", SCENE_OBJECT_TEXT);
    out.Int("Angle", text.m_iAngle);
    WriteBoundingBox(out, text.m_rcBoundingBox);
    WriteVisibility(out, text);
    out.Real("TextScaleX", text.m_fTextScaleX);
    out.Real("TextScaleY", text.m_fTextScaleY);
    out.Text("TextString", info.text);
    out.Text("lfFaceName", info.lf.lfFaceName);
    out.Int("lfCharSet", info.lf.lfCharSet);
    // Written even when fontSize follows, because ReadText falls back on it when the point size is
    // missing or cannot be applied.
    out.Int("lfHeight", info.lf.lfHeight);
    out.Int("lfWeight", info.lf.lfWeight);
    if (context.format.storesPointSize) {
        out.Int("fontSize", info.fontSize);
    }
    out.Int("lfItalic", info.lf.lfItalic);
    out.Int("lfUnderline", info.lf.lfUnderline);
    out.Int("fcolor", static_cast<int>(info.fcolor));
    out.Int("bcolor", static_cast<int>(info.bcolor));
    out.Real("opacity", info.opacity);
    out.Int("r_radius", info.r_radius);
    out.Bool("opaque", info.opaque);
    out.Int("align", info.align);
    out.Bool("b_outline", info.b_outline);
    out.Bool("b_bold", info.b_bold);
    out.Bool("b_vertical", info.b_vertical);
    WriteShadow(out, context.format, text);
}

void ReadText(const AttributeReader& in, const ReadContext& context, SceneGraph& page) {
    CRect box = ReadBoundingBox(in);
    // The record holds a 4,096-character text: too large for the stack of a reader thread.
    const auto info = std::make_unique<tagCxTextInfo>(Preferences::m_DefaultFont);
    // A longer text is cut to kMaxTextInfoChars - 1 characters; without the attribute the default
    // record's text remains.
    in.Text("TextString", info->text, kMaxTextInfoChars);
    // Must precede ApplyPointSize, which creates its font from this face name.
    in.Text("lfFaceName", info->lf.lfFaceName, static_cast<int>(std::size(info->lf.lfFaceName)));
    in.Byte("lfCharSet", info->lf.lfCharSet);
    in.Int("lfWeight", info->lf.lfWeight);
    in.Byte("lfItalic", info->lf.lfItalic);
    in.Byte("lfUnderline", info->lf.lfUnderline);
    in.Colour("fcolor", info->fcolor);
    in.Colour("bcolor", info->bcolor);
    if (const std::optional<double> opacity = in.FindReal("opacity")) {
        info->opacity = ToStoredFloat(*opacity);
    }
    in.Byte("r_radius", info->r_radius);
    // Read before the point size, which overwrites it if usable.
    in.Int("lfHeight", info->lf.lfHeight);
    if (const std::optional<int> points = in.FindInt("fontSize");
        points && context.format.storesPointSize) {
        ApplyPointSize(*points, info->lf);
    }
    // `opaque` stands for a group: without it, align and b_outline are not looked up and keep
    // their defaults.
    if (in.Has("opaque")) {
        BYTE opaque = 0;
        BYTE outline = 0;
        in.Byte("opaque", opaque);
        in.Int("align", info->align);
        in.Byte("b_outline", outline);
        info->opaque = opaque != 0;
        info->b_outline = outline != 0;
    }
    BYTE flag = 0;
    if (in.Has("b_bold")) {
        // Byte keeps the low eight bits before the test, so 2 reads as true but 256 as false.
        in.Byte("b_bold", flag);
        info->b_bold = flag != 0;
    }
    if (in.Has("b_vertical")) {
        in.Byte("b_vertical", flag);
        info->b_vertical = flag != 0;
    }

    SSceneObject* object = page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_TEXT);
    // Null when nothing was created or the object is not a text; the record is then dropped
    // silently.
    STextObject* text = object ? object->CheckTextType() : nullptr;
    if (!text) {
        return;
    }
    ReadVisibility(in, *text);
    in.Int("Angle", text->m_iAngle);
    ReadShadow(in, context.format, *text);
    text->SetTextFormat(*info);
    text->SetBoundingBox(box);
    text->ForceUpdateRenderRect();
    // Set after the format and box calls, so the file's scales have the last word. TextScaleY
    // counts only beside TextScaleX; if it alone is missing, the object's own value stays.
    if (const std::optional<double> scaleX = in.FindReal("TextScaleX")) {
        text->m_fTextScaleX = ToStoredFloat(*scaleX);
        text->m_fTextScaleY =
            ToStoredFloat(in.FindReal("TextScaleY").value_or(text->m_fTextScaleY));
    }
}

}  // namespace tessarine::projectfile
