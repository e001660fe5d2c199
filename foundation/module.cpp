// The static objects of the library, in the order in which loading constructs them; unloading
// destroys them in the reverse order.

#include <tessarine/foundation/log_file.h>
#include <tessarine/foundation/module.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/progress.h>
#include <tessarine/foundation/random.h>
#include <tessarine/platform/desktop/messages.h>

#include "foundation/preferences/preference_keys.h"
#include "foundation/random/seed_source.h"

namespace keys = tessarine::preferences;

CFrameWnd* g_pMainFrame = nullptr;
int g_bAlwaysOverwrite = 0;
int g_bAlwaysSkip = 0;
bool g_BackupProjectRes = false;

void (*UpdateProgressCtrlFunc)() = nullptr;
ProgressDialogManager* g_pProgressDialogManager = nullptr;
int g_iProgressValue = 0;
EProgressType g_ProgressType = PROGRESS_HOST_0;

unsigned int gRandGenSeed = kBuiltInRandSeed;

const UINT WM_DD_DRAGENTER = RegisterWindowMessageW(L"WM_DD_DRAGENTER");
const UINT WM_DD_DRAGOVER = RegisterWindowMessageW(L"WM_DD_DRAGOVER");
const UINT WM_DD_DRAGDROP = RegisterWindowMessageW(L"WM_DD_DRAGDROP");
const UINT WM_DD_DRAGABORT = RegisterWindowMessageW(L"WM_DD_DRAGABORT");

CLogFile LogFile;

CString Preferences::m_strCommonConfigFullPath;
CString Preferences::m_strProfilePath;
tagCxTextInfo Preferences::m_DefaultFont = {};
tagCxTextInfo Preferences::m_OriginalFont = {};

CString Preferences::m_strMainWebsiteLink = keys::kMainWebsiteLink;
CString Preferences::m_strCommunityLink = keys::kCommunityLink;
CString Preferences::m_strCheckUpdateLink = keys::kCheckUpdateLink;
CString Preferences::m_strDownloadResourceLink = keys::kDownloadResourceLink;
CString Preferences::m_strDownloadResourceName = keys::kDownloadResourceName;
CString Preferences::m_strTutorialLink = keys::kTutorialLink;
CString Preferences::m_strFacebookShareLink = keys::kFacebookShareLink;
CString Preferences::m_strSubmitFeedbackLink = keys::kSubmitFeedbackLink;

bool Preferences::m_bBackupProjectResource = false;
bool Preferences::m_bAlwaysShowStartTour = true;
bool Preferences::m_bAlwaysShowNewDocDialog = true;
bool Preferences::m_bAlwaysSaveJpegDialog = true;
bool Preferences::m_bDontShowOpacityShadowMessage = false;
bool Preferences::m_bDontShowAddTemplateMessage = false;
bool Preferences::m_bDontShowApplyTemplateWarning = false;
bool Preferences::m_bDontShowExportSuccessDialog = false;
CString Preferences::m_strDefaultBackGndImage = L"background\\Tile_01.gif";
CString Preferences::m_strLastPath;
CString Preferences::m_strLastSerializePath;
CString Preferences::m_strLastSavePicturePath;
DWORD Preferences::m_dwBKWidth = 1024;
DWORD Preferences::m_dwBKHeight = 768;
bool Preferences::m_bMatchDesktopSize = true;
bool Preferences::m_bKeepRatioWhenResize = true;
bool Preferences::m_bAutoCropPhoto = true;
bool Preferences::m_bAutoAdjustLayer = true;
bool Preferences::m_bAutoApplyTemplateFitCurSize = true;
int Preferences::m_iAddTemplateMethod = 1;
float Preferences::m_fViewRatio = 1.0F;
DWORD Preferences::m_dwZoomMode = 1;
bool Preferences::m_bSmoothMode = false;
bool Preferences::m_bAutoAlignPhoto = true;
bool Preferences::m_bAutoRotatePhoto = false;
bool Preferences::m_bNormalResizeWhenNoRotation = false;
int Preferences::m_iJPEGQualityValue = 80;
int Preferences::m_iJPEGCompressMode = 0;
int Preferences::m_iSendMailSizeIndex = 0;
bool Preferences::m_bSendMailOriginalSize = false;
int Preferences::m_iShareZazzleSizeIndex = 0;
bool Preferences::m_iShareZazzleOriginalSize = false;
bool Preferences::m_bShadowRatioFix = false;
bool Preferences::m_bShowPositionText = true;
bool Preferences::m_bShowDropPhotoText = true;
int Preferences::m_iSelectTrackerType = 0;
int Preferences::m_iFileFormatIndex = 0;
CString Preferences::m_strPrefix = L"Page";
EImageSavingOption Preferences::m_SavingOption{};
bool Preferences::m_bShowAlignLine = true;
bool Preferences::m_bShowPageShadow = true;
CString Preferences::m_strWizardSelPhotoPath = L"C:\\";
int Preferences::m_iDefaultGridCountX = 3;
int Preferences::m_iDefaultGridCountY = 3;
int Preferences::m_iDefaultGridSpaceX = 0;
int Preferences::m_iDefaultGridSpaceY = 0;
int Preferences::m_iDefaultGridMarginX = 0;
int Preferences::m_iDefaultGridMarginY = 0;
bool Preferences::m_bAutoCollage_EnableShadow = false;
bool Preferences::m_bAutoCollage_EnableFrame = false;
bool Preferences::m_bAutoCollage_AutoCalcGridCount = true;
bool Preferences::m_bSetDefaultShadowSwitch[kObjectKinds] = {true, true};
bool Preferences::m_bDefaultEnableShadow[kObjectKinds] = {true, true};
COLORREF Preferences::m_DefaultShadowColor[kObjectKinds] = {RGB(0, 0, 0), RGB(0, 0, 0)};
int Preferences::m_iDefaultShadowAlpha[kObjectKinds] = {37, 37};
int Preferences::m_iDefaultShadowSmooth[kObjectKinds] = {5, 5};
int Preferences::m_iDefaultShadowOffsetX[kObjectKinds] = {12, 12};
int Preferences::m_iDefaultShadowOffsetY[kObjectKinds] = {12, 12};
bool Preferences::m_bDefaultEnableBoarder = true;
CString Preferences::m_strDefaultBoarderName = L"SZ078_L";
int Preferences::m_iDefaultBorderType = 0;
COLORREF Preferences::m_DefaultColorBorderColor = RGB(255, 255, 255);
int Preferences::m_DefaultColorBorderWidth = 1;
int Preferences::m_DefaultColorBorderUnit = 0;
bool Preferences::m_bAutoResizeLargePhoto = true;
int Preferences::m_iAutoResizeLargePhoto_Width = 1024;
int Preferences::m_iAutoResizeLargePhoto_Height = 1024;
bool Preferences::m_bAutoResizeLargeThumbnail = true;
bool Preferences::m_bReloadPhotoWhenRelease = true;
CString Preferences::m_strMaskCategory = L"all";
CString Preferences::m_strClipartCategory = L"all";
CString Preferences::m_strFrameCategory = L"all";
CString Preferences::m_strBackPatternCategory = L"all";
CString Preferences::m_strTemplateCategory = L"all";
EFillType Preferences::m_BackgroundType = FILL_COLOR;
EFillImageType Preferences::m_BackgroundImageType = FILL_IMAGE_TILE;
EFillColorType Preferences::m_BackgroundColorFillType = FILL_COLOR_SOLID;
float Preferences::m_fTextureBrushZoomFactor = 1.0F;
float Preferences::m_BackgroundWidth = 800.0F;
float Preferences::m_BackgroundHeight = 600.0F;
bool Preferences::m_bBackgroundLandscape = true;
int Preferences::m_iBackDPI = 300;
int Preferences::m_iBackUnitType = 0;
CString Preferences::m_strBackDescription = L"800 x 600";
int Preferences::m_FillColorR = 255;
int Preferences::m_FillColorG = 255;
int Preferences::m_FillColorB = 255;
int Preferences::m_FillColor2R = 0;
int Preferences::m_FillColor2G = 0;
int Preferences::m_FillColor2B = 0;
CString Preferences::m_BackgroundImagePath;

MRandomLCG gRandGen;
