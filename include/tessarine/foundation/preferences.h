#pragma once

#include <tessarine/foundation/fill_kinds.h>
#include <tessarine/foundation/text_info.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

class Background;

/// How the host saves images; its values are the host's.
enum EImageSavingOption : int {};

/// The settings of the library and of its host, read anywhere as static members. Before `Init`
/// each holds its start-up value. `Init` reads a common configuration file, which is never
/// written, and the user's profile, which `Save` writes back; both keep their keys in the section
/// "General". A missing file or key gives the key's default.
///
/// The settings are static members that live as long as the process; no file stays open between
/// calls. A `Save` that fails, or comes before `Init`, writes nothing and reports nothing.
///
/// The arrays of two hold one entry for photos and every other kind of object, and one for texts.
class TESSARINE_API Preferences {
public:
    enum ObjectKind { kPhoto = 0, kText = 1, kObjectKinds = 2 };

    Preferences() = default;
    Preferences(const Preferences&) = default;
    Preferences& operator=(const Preferences&) = default;
    ~Preferences() = default;

    /// Keeps both paths, loads them and logs the call.
    static void Init(const wchar_t* commonConfig, const wchar_t* profile);

    /// Reads both files; every key that is missing takes its default, and the two text records
    /// their defaults.
    static void Load();

    /// Writes the profile's keys in one replacement of the file: after a failure the file is as
    /// it was. Keys of the profile that are not settings stay.
    static void Save();

    static void Destroy() { Save(); }

    /// Copy the background settings into a page background and back.
    static void ConstructBackground(Background* background);
    static void FromBackground(Background* background);

    static CString m_strCommonConfigFullPath;
    static CString m_strProfilePath;
    static tagCxTextInfo m_DefaultFont;
    static tagCxTextInfo m_OriginalFont;

    // The common configuration.
    static CString m_strMainWebsiteLink;
    static CString m_strCommunityLink;
    static CString m_strCheckUpdateLink;
    static CString m_strDownloadResourceLink;
    static CString m_strDownloadResourceName;
    static CString m_strTutorialLink;
    static CString m_strFacebookShareLink;
    static CString m_strSubmitFeedbackLink;

    // The profile.
    static bool m_bBackupProjectResource;
    static bool m_bAlwaysShowStartTour;  ///< false after every `Load`
    static bool m_bAlwaysShowNewDocDialog;
    static bool m_bAlwaysSaveJpegDialog;
    static bool m_bDontShowOpacityShadowMessage;
    static bool m_bDontShowAddTemplateMessage;
    static bool m_bDontShowApplyTemplateWarning;
    static bool m_bDontShowExportSuccessDialog;
    static CString m_strDefaultBackGndImage;
    static CString m_strLastPath;
    static CString m_strLastSerializePath;
    static CString m_strLastSavePicturePath;
    static DWORD m_dwBKWidth;
    static DWORD m_dwBKHeight;
    static bool m_bMatchDesktopSize;
    static bool m_bKeepRatioWhenResize;
    static bool m_bAutoCropPhoto;
    static bool m_bAutoAdjustLayer;
    static bool m_bAutoApplyTemplateFitCurSize;
    static int m_iAddTemplateMethod;
    static float m_fViewRatio;
    static DWORD m_dwZoomMode;
    static bool m_bSmoothMode;
    static bool m_bAutoAlignPhoto;
    static bool m_bAutoRotatePhoto;
    static bool m_bNormalResizeWhenNoRotation;
    static int m_iJPEGQualityValue;
    static int m_iJPEGCompressMode;
    static int m_iSendMailSizeIndex;
    static bool m_bSendMailOriginalSize;
    static int m_iShareZazzleSizeIndex;
    static bool m_iShareZazzleOriginalSize;
    static bool m_bShadowRatioFix;
    static bool m_bShowPositionText;
    static bool m_bShowDropPhotoText;
    static int m_iSelectTrackerType;
    static int m_iFileFormatIndex;
    static CString m_strPrefix;
    static EImageSavingOption m_SavingOption;
    static bool m_bShowAlignLine;
    static bool m_bShowPageShadow;
    static CString m_strWizardSelPhotoPath;
    static int m_iDefaultGridCountX;
    static int m_iDefaultGridCountY;
    static int m_iDefaultGridSpaceX;
    static int m_iDefaultGridSpaceY;
    static int m_iDefaultGridMarginX;
    static int m_iDefaultGridMarginY;
    static bool m_bAutoCollage_EnableShadow;
    static bool m_bAutoCollage_EnableFrame;
    static bool m_bAutoCollage_AutoCalcGridCount;
    static bool m_bSetDefaultShadowSwitch[kObjectKinds];
    static bool m_bDefaultEnableShadow[kObjectKinds];
    static COLORREF m_DefaultShadowColor[kObjectKinds];
    static int m_iDefaultShadowAlpha[kObjectKinds];
    static int m_iDefaultShadowSmooth[kObjectKinds];
    static int m_iDefaultShadowOffsetX[kObjectKinds];
    static int m_iDefaultShadowOffsetY[kObjectKinds];
    static bool m_bDefaultEnableBoarder;
    static CString m_strDefaultBoarderName;
    static int m_iDefaultBorderType;  ///< 0 a colour border, otherwise the named frame
    static COLORREF m_DefaultColorBorderColor;
    static int m_DefaultColorBorderWidth;
    static int m_DefaultColorBorderUnit;
    static bool m_bAutoResizeLargePhoto;
    static int m_iAutoResizeLargePhoto_Width;
    static int m_iAutoResizeLargePhoto_Height;
    static bool m_bAutoResizeLargeThumbnail;
    static bool m_bReloadPhotoWhenRelease;
    static CString m_strMaskCategory;
    static CString m_strClipartCategory;
    static CString m_strFrameCategory;
    static CString m_strBackPatternCategory;
    static CString m_strTemplateCategory;
    static EFillType m_BackgroundType;
    static EFillImageType m_BackgroundImageType;
    static EFillColorType m_BackgroundColorFillType;
    static float m_fTextureBrushZoomFactor;
    static float m_BackgroundWidth;
    static float m_BackgroundHeight;
    static bool m_bBackgroundLandscape;
    static int m_iBackDPI;
    static int m_iBackUnitType;
    static CString m_strBackDescription;
    static int m_FillColorR;
    static int m_FillColorG;
    static int m_FillColorB;
    static int m_FillColor2R;
    static int m_FillColor2G;
    static int m_FillColor2B;
    static CString m_BackgroundImagePath;  ///< absolute; stored relative below the executable
};
