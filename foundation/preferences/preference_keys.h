/*
 * Lists the stored settings once, each as a call that gives key, member and default, so that
 * reading and writing cannot drift apart. The walker handed to the templates decides what a call
 * does: in preferences.cpp a Reader fills the member from the file, and a Writer turns it into a
 * line of text. WalkProfile serves both directions and calls WalkShadowDefaults once for photos
 * and once for texts, while WalkCommonConfig is used for reading only. A new setting needs just
 * one line here, provided its member exists.
 */
#pragma once

#include <tessarine/foundation/preferences.h>

// The keys of the two files, in the order in which they are read and written, each with its
// member and its default. A walker has one operation per kind of value:
//
//   Text(key, CString&, default)     Path(key, CString&, default)   Bool(key, bool&, default)
//   Int(key, int&, default)          Number(key, DWORD&, default)   Real(key, float&, default)
//   Enum(key, E&, default)           Color(keys, COLORREF&, red, green, blue)

namespace tessarine::preferences {

// Load and Save both use this name, so changing it would cut off the values in existing files.
inline constexpr const wchar_t* kSection = L"General";

/// The names of the keys of a colour: red, green and blue.
struct ColorKeys {
    // The file holds a colour as three separate numbers, while the member is a single COLORREF.
    // The walkers split and join it in this order.
    const wchar_t* red;
    const wchar_t* green;
    const wchar_t* blue;
};

// The defaults of the common configuration, which are also the start-up values.
inline constexpr const wchar_t* kMainWebsiteLink = L"https://www.corvana.example/";
inline constexpr const wchar_t* kCommunityLink = L"https://photos.example/groups/corvana/";
inline constexpr const wchar_t* kCheckUpdateLink =
    L"https://www.corvana.example/Downloads/download.html";
inline constexpr const wchar_t* kDownloadResourceLink =
    L"https://www.corvana.example/resources/addon-resources.html";
inline constexpr const wchar_t* kDownloadResourceName = L"AdditionalResources";
inline constexpr const wchar_t* kTutorialLink = L"https://www.corvana.example/";
inline constexpr const wchar_t* kFacebookShareLink = L"https://short.example/corvana-page";
inline constexpr const wchar_t* kSubmitFeedbackLink = L"https://short.example/corvana-feedback";

// Load runs this with a Reader, and Save does not run it at all, so changes made to these members
// while the program runs are not kept.
template <typename Walker>
void WalkCommonConfig(Walker& walk) {
    using P = Preferences;
    walk.Text(L"MainWebsiteLink", P::m_strMainWebsiteLink, kMainWebsiteLink);
    walk.Text(L"CommunityLink", P::m_strCommunityLink, kCommunityLink);
    walk.Text(L"CheckUpdateLink", P::m_strCheckUpdateLink, kCheckUpdateLink);
    walk.Text(L"DownloadResourceLink", P::m_strDownloadResourceLink, kDownloadResourceLink);
    walk.Text(L"DownloadResourceName", P::m_strDownloadResourceName, kDownloadResourceName);
    walk.Text(L"TutorialLink", P::m_strTutorialLink, kTutorialLink);
    walk.Text(L"FacebookShareLink", P::m_strFacebookShareLink, kFacebookShareLink);
    walk.Text(L"SubmitFeedbackLink", P::m_strSubmitFeedbackLink, kSubmitFeedbackLink);
}

// `kind` is the index into the member arrays, P::kPhoto or P::kText, and both kinds share the
// defaults below. The order of `keys` is fixed by position: switch, enable, red, green, blue,
// alpha, smooth, offset X, offset Y. A list of more than nine keys does not compile, but a shorter
// one does, with null pointers in the last places, so count the keys when you change a list.
template <typename Walker>
void WalkShadowDefaults(Walker& walk, int kind, const wchar_t* const (&keys)[9]) {
    using P = Preferences;
    walk.Bool(keys[0], P::m_bSetDefaultShadowSwitch[kind], true);
    walk.Bool(keys[1], P::m_bDefaultEnableShadow[kind], true);
    // Three keys go into one member. The default 0, 0, 0 is black.
    walk.Color(ColorKeys{keys[2], keys[3], keys[4]}, P::m_DefaultShadowColor[kind], 0, 0, 0);
    walk.Int(keys[5], P::m_iDefaultShadowAlpha[kind], 37);
    walk.Int(keys[6], P::m_iDefaultShadowSmooth[kind], 5);
    walk.Int(keys[7], P::m_iDefaultShadowOffsetX[kind], 12);
    walk.Int(keys[8], P::m_iDefaultShadowOffsetY[kind], 12);
}

// The key texts are the file format. If one is renamed, the value under the old key is no longer
// read, the default takes its place, and the old line stays in the file as a key that is not a
// setting. The order here only decides where missing keys are appended, because Save leaves
// existing lines in their place. The member's type picks the operation, since Reader takes the
// members by reference: a DWORD cannot be passed to Int, nor an int to Bool.
template <typename Walker>
void WalkProfile(Walker& walk) {
    using P = Preferences;
    walk.Bool(L"BackupProjectResource", P::m_bBackupProjectResource, true);
    // Load sets this member to false after the walk, so neither the stored value nor this default
    // lasts. Save still writes what the member holds at that time.
    walk.Bool(L"AlwaysShowStartTour", P::m_bAlwaysShowStartTour, true);
    walk.Bool(L"AlwaysShowNewDocDialog", P::m_bAlwaysShowNewDocDialog, true);
    walk.Bool(L"AlwaysSaveJpegDialog", P::m_bAlwaysSaveJpegDialog, true);
    walk.Bool(L"DontShowOpacityShadowMessage", P::m_bDontShowOpacityShadowMessage, false);
    walk.Bool(L"DontShowAddTemplateMessage", P::m_bDontShowAddTemplateMessage, false);
    walk.Bool(L"DontShowApplyTemplateWarning", P::m_bDontShowApplyTemplateWarning, false);
    walk.Bool(L"DontShowExportSuccessDialog", P::m_bDontShowExportSuccessDialog, false);
    // Read as Text, so a relative path reaches the member just as it is written.
    // BackgroundImagePath at the end goes through Path instead and is made full.
    walk.Text(L"DefaultBackGndImage", P::m_strDefaultBackGndImage, L"background\\Tile_01.gif");
    walk.Text(L"LastPath", P::m_strLastPath, L"c:\\");
    walk.Text(L"LastSerializePath", P::m_strLastSerializePath, L"C:\\");
    walk.Text(L"LastSavePicturePath", P::m_strLastSavePicturePath, L"C:\\");
    // The member is a DWORD and passes through an int on its way to and from the file.
    walk.Number(L"BKWidth", P::m_dwBKWidth, 1024);
    walk.Number(L"BKHeight", P::m_dwBKHeight, 768);
    walk.Bool(L"MatchDesktopSize", P::m_bMatchDesktopSize, true);
    walk.Bool(L"KeepRatioWhenResize", P::m_bKeepRatioWhenResize, false);
    walk.Bool(L"AutoCropPhoto", P::m_bAutoCropPhoto, true);
    walk.Bool(L"AutoAdjustLayer", P::m_bAutoAdjustLayer, true);
    walk.Bool(L"AutoApplyTemplateFitCurSize", P::m_bAutoApplyTemplateFitCurSize, true);
    walk.Int(L"AddTemplateMethod", P::m_iAddTemplateMethod, 1);
    walk.Real(L"ViewRatio", P::m_fViewRatio, 1.0F);
    walk.Number(L"ZoomMode", P::m_dwZoomMode, 1);
    walk.Bool(L"SmoothMode", P::m_bSmoothMode, false);
    walk.Bool(L"AutoAlignPhoto", P::m_bAutoAlignPhoto, true);
    walk.Bool(L"AutoRotatePhoto", P::m_bAutoRotatePhoto, false);
    walk.Bool(L"NormalResizeWhenNoRotation", P::m_bNormalResizeWhenNoRotation, false);
    walk.Int(L"JPEGQualityValue", P::m_iJPEGQualityValue, 80);
    walk.Int(L"JPEGCompressMode", P::m_iJPEGCompressMode, 0);
    walk.Int(L"SendMailSizeIndex", P::m_iSendMailSizeIndex, 1);
    walk.Bool(L"SendMailOriginalSize", P::m_bSendMailOriginalSize, false);
    walk.Int(L"ShareZazzleSizeIndex", P::m_iShareZazzleSizeIndex, 0);
    // The member is a bool in spite of its prefix, as Reader's Bool takes a bool reference.
    walk.Bool(L"ShareZazzleOriginalSize", P::m_iShareZazzleOriginalSize, false);
    walk.Bool(L"ShadowRatioFix", P::m_bShadowRatioFix, false);
    walk.Bool(L"ShowPositionText", P::m_bShowPositionText, true);
    walk.Bool(L"ShowDropPhotoText", P::m_bShowDropPhotoText, true);
    walk.Int(L"SelectTrackerType", P::m_iSelectTrackerType, 0);
    walk.Int(L"FileFormatIndex", P::m_iFileFormatIndex, 0);
    walk.Text(L"Prefix", P::m_strPrefix, L"Page");
    // Member and default must have the same enumeration type, or the template argument cannot be
    // deduced. The empty braces give the value 0.
    walk.Enum(L"SavingOption", P::m_SavingOption, EImageSavingOption{});
    walk.Bool(L"ShowAlignLine", P::m_bShowAlignLine, true);
    walk.Bool(L"ShowPageShadow", P::m_bShowPageShadow, false);
    walk.Text(L"WizardSelPhotoPath", P::m_strWizardSelPhotoPath, L"c:\\");
    // Key and member differ in name here and in several lines below. The key is what existing
    // profiles contain, so it must not be adjusted to the member.
    walk.Int(L"GridCountX", P::m_iDefaultGridCountX, 3);
    walk.Int(L"GridCountY", P::m_iDefaultGridCountY, 3);
    walk.Int(L"GridSpaceX", P::m_iDefaultGridSpaceX, 0);
    walk.Int(L"GridSpaceY", P::m_iDefaultGridSpaceY, 0);
    walk.Int(L"GridMarginX", P::m_iDefaultGridMarginX, 0);
    walk.Int(L"GridMarginY", P::m_iDefaultGridMarginY, 0);
    // The spelling of the key is part of the format too. With any other spelling, a stored
    // "AutoCollage_EnabelShadow=1" would not be found and the shadow would fall back to false.
    walk.Bool(L"AutoCollage_EnabelShadow", P::m_bAutoCollage_EnableShadow, false);
    walk.Bool(L"AutoCollage_EnabelFrame", P::m_bAutoCollage_EnableFrame, false);
    walk.Bool(L"AutoCollage_AutoGridCount", P::m_bAutoCollage_AutoCalcGridCount, false);
    // The photo keys have no prefix, while the text keys below start with "Text_". Without that
    // the two kinds would overwrite each other in the one section.
    WalkShadowDefaults(walk, P::kPhoto,
                       {L"SetDefaultShadowSwitch", L"DefaultEnableShadow", L"DefaultShadowColorR",
                        L"DefaultShadowColorG", L"DefaultShadowColorB", L"DefaultShadowAlpha",
                        L"DefaultShadowSmooth", L"DefaultShadowOffsetX", L"DefaultShadowOffsetY"});
    WalkShadowDefaults(
        walk, P::kText,
        {L"Text_SetDefaultShadowSwitch", L"Text_DefaultEnableShadow", L"Text_DefaultShadowColorR",
         L"Text_DefaultShadowColorG", L"Text_DefaultShadowColorB", L"Text_DefaultShadowAlpha",
         L"Text_DefaultShadowSmooth", L"Text_DefaultShadowOffsetX", L"Text_DefaultShadowOffsetY"});
    walk.Bool(L"DefaultEnableBoarder", P::m_bDefaultEnableBoarder, true);
    walk.Text(L"DefaultBoarderName", P::m_strDefaultBoarderName, L"SZ078_L");
    walk.Int(L"DefaultBorderType", P::m_iDefaultBorderType, 0);
    // The default is white, unlike the black of the shadows.
    walk.Color(ColorKeys{L"DefaultBorderColorR", L"DefaultBorderColorG", L"DefaultBorderColorB"},
               P::m_DefaultColorBorderColor, 255, 255, 255);
    walk.Int(L"DefaultColorBorderWidth", P::m_DefaultColorBorderWidth, 2);
    walk.Int(L"DefaultColorBorderUnit", P::m_DefaultColorBorderUnit, 0);
    // This key is also the beginning of the next two. They stay apart because Writer compares
    // whole key names when it merges, not their beginnings.
    walk.Bool(L"AutoResizeLargePhoto", P::m_bAutoResizeLargePhoto, true);
    walk.Int(L"AutoResizeLargePhoto_Width", P::m_iAutoResizeLargePhoto_Width, 800);
    walk.Int(L"AutoResizeLargePhoto_Height", P::m_iAutoResizeLargePhoto_Height, 800);
    walk.Bool(L"AutoResizeLargeThumbnail", P::m_bAutoResizeLargeThumbnail, true);
    walk.Bool(L"ReloadPhotoWhenRelease", P::m_bReloadPhotoWhenRelease, true);
    walk.Text(L"MaskCategory", P::m_strMaskCategory, L"all");
    walk.Text(L"ClipartCategory", P::m_strClipartCategory, L"all");
    walk.Text(L"FrameCategory", P::m_strFrameCategory, L"all");
    walk.Text(L"BackPatternCategory", P::m_strBackPatternCategory, L"all");
    walk.Text(L"TemplateCategory", P::m_strTemplateCategory, L"all");
    // The enumerators here and in the next two lines go into the file as plain numbers, so
    // changing their values would change the meaning of profiles already saved.
    walk.Enum(L"BackgroundType", P::m_BackgroundType, FILL_COLOR);
    walk.Enum(L"BackgroundImageType", P::m_BackgroundImageType, FILL_IMAGE_TILE);
    walk.Enum(L"BackgroundColorType", P::m_BackgroundColorFillType, FILL_COLOR_SOLID);
    walk.Real(L"BackTextureBrushZoomFactor", P::m_fTextureBrushZoomFactor, 1.0F);
    walk.Real(L"BackgroundWidth", P::m_BackgroundWidth, 800.0F);
    walk.Real(L"BackgroundHeight", P::m_BackgroundHeight, 600.0F);
    walk.Bool(L"BackgroundLandscape", P::m_bBackgroundLandscape, true);
    walk.Int(L"BackgroundDPI", P::m_iBackDPI, 300);
    walk.Int(L"BackgroundUnitType", P::m_iBackUnitType, 0);
    // This text repeats the default width and height above, 800 and 600. Nothing derives it from
    // them, so a change to those defaults has to be made here as well.
    walk.Text(L"BackgroundDescription", P::m_strBackDescription, L"800 x 600");
    // Each part of the two fill colours has an int member of its own, hence six calls of Int and
    // not two of Color. The numbers pass through as they are, whereas Color would pack them into
    // bytes. The defaults are white for the first colour and black for the second.
    walk.Int(L"BackgroundFillColorR", P::m_FillColorR, 255);
    walk.Int(L"BackgroundFillColorG", P::m_FillColorG, 255);
    walk.Int(L"BackgroundFillColorB", P::m_FillColorB, 255);
    walk.Int(L"BackgroundFillColor2R", P::m_FillColor2R, 0);
    walk.Int(L"BackgroundFillColor2G", P::m_FillColor2G, 0);
    walk.Int(L"BackgroundFillColor2B", P::m_FillColor2B, 0);
    // The one setting that uses Path. With the program in "C:\App\", the member "C:\App\bg\a.jpg"
    // is saved as "bg\a.jpg" and made full again on loading, so the setting survives a move of the
    // program's folder. A path outside that folder is saved unchanged.
    walk.Path(L"BackgroundImagePath", P::m_BackgroundImagePath, L"");
}

}  // namespace tessarine::preferences
