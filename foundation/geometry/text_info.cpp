#include <tessarine/foundation/text_info.h>
#include <tessarine/platform/system/cstring.h>

#include <cstring>

namespace {

constexpr LONG kDefaultFontHeight = -35;
constexpr BYTE kStrokeOutputPrecision = 3;
constexpr BYTE kClipPrecisionStroke = 2;
constexpr BYTE kDraftQuality = 1;
constexpr BYTE kVariablePitch = 2;
constexpr int kAlignCentre = 1;
constexpr COLORREF kLightGrey = RGB(0xC0, 0xC0, 0xC0);

}  // namespace

void InitTextInfo(tagCxTextInfo* info) {
    if (!info) {
        return;
    }
    std::memset(info, 0, sizeof *info);
    tessarine::CopyToField(info->text, L"Add text here");
    info->lf.lfHeight = kDefaultFontHeight;
    info->lf.lfWeight = FW_NORMAL;
    info->lf.lfOutPrecision = kStrokeOutputPrecision;
    info->lf.lfClipPrecision = kClipPrecisionStroke;
    info->lf.lfQuality = kDraftQuality;
    info->lf.lfPitchAndFamily = kVariablePitch;
    tessarine::CopyToField(info->lf.lfFaceName, L"Tahoma");
    info->align = kAlignCentre;
    info->bcolor = kLightGrey;
}
