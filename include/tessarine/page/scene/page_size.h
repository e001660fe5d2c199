#pragma once

#include <tessarine/platform/graphics/gdiplus_types.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>

#include <vector>

// Lengths of a page in one of three units at a resolution. Each class keeps its values in its own
// unit and caches them converted into all three. A resolution of 0 or below converts every length
// that passes through it to 0.

/// The length units, as the interface passes them.
enum ECollageUnit : int {
    UNIT_PIXEL = 0,
    UNIT_MM = 1,
    UNIT_INCH = 2,
};

/// The size of a page: width, height, orientation, resolution and name, and the process-wide list
/// of predefined page sizes that the host fills.
/// A size is a plain value, copied whole. The list holds its own copies of the sizes added; a
/// pointer into it stays valid until the list next changes, as by `AddPredefinedPage`.
class TESSARINE_API SCollagePageSize {
public:
    SCollagePageSize();
    SCollagePageSize(const SCollagePageSize&) = default;
    SCollagePageSize& operator=(const SCollagePageSize&) = default;
    ~SCollagePageSize() = default;

    void SetSize(float width, float height);
    void SetDPI(int dpi);
    /// Swaps width and height when the flag changes.
    void SetLandscape(bool landscape);
    /// A pixel page named "Desktop Wallpaper" with the landscape flag set; the DPI stays.
    void SetWallpaperSize(int width, int height);
    /// Converts width and height into `unit`, which becomes the own unit.
    void ConvertSizeUnit(int unit);
    /// Recomputes the cached sizes; an unknown own unit leaves them as they were.
    void RefreshActualSize();

    /// The cached size in the own unit (pixels for an unknown unit).
    Gdiplus::SizeF GetSizeByUnit() const;
    /// "px", "mm" or the inch mark; "" for an unknown unit.
    CString GetPageUnitString() const;
    /// The size in the own unit, as the sheet information shows it; "" for an unknown unit.
    CString GetPageSizeInfoString() const;
    /// The cached size in `unit`, with that unit's format and label; "" for an unknown unit.
    CString GetPageSizeInfoString(int unit) const;

    /// Appends a copy of the size described to the predefined list.
    static void AddPredefinedPage(float width, float height, int dpi, int unit, const wchar_t* name,
                                  int editWidth, int editHeight, bool landscape);
    /// The entry at `index`, which the list owns; null outside the list.
    static SCollagePageSize* GetPredefinedPage(int index);
    static int GetPredefinedPageCount();
    /// The host fills the list itself; there is nothing to do.
    static void InitPredefinedPage() {}

    Gdiplus::SizeF m_EditSize;
    Gdiplus::SizeF m_PixelSize;
    Gdiplus::SizeF m_MMSize;
    Gdiplus::SizeF m_InchSize;
    bool m_bLandscape = true;
    float m_fWidth = 600;
    float m_fHeight = 800;
    int m_iDPI = 300;
    int m_iUnit = UNIT_PIXEL;
    CString m_strName;

    static std::vector<SCollagePageSize> s_PredefinedPageArray;
};

/// Four page margins, for the host's page set-up.
class TESSARINE_API SBackMargin {
public:
    SBackMargin();
    SBackMargin(const SBackMargin&) = default;
    SBackMargin& operator=(const SBackMargin&) = default;

    void SetMargin(float left, float top, float right, float bottom);
    void ConvertSizeUnit(int unit);
    void RefreshActualSize();
    /// The cached (left, top) or (right, bottom) pair in the own unit.
    Gdiplus::PointF GetMarginLTByUnit() const;
    Gdiplus::PointF GetMarginRBByUnit() const;

    Gdiplus::PointF m_PixelLT;
    Gdiplus::PointF m_PixelRB;
    Gdiplus::PointF m_MMLT;
    Gdiplus::PointF m_MMRB;
    Gdiplus::PointF m_InchLT;
    Gdiplus::PointF m_InchRB;
    double m_dLeft = 0.25;
    double m_dRight = 0.25;
    double m_dTop = 0.25;
    double m_dBottom = 0.25;
    int m_iDPI = 300;
    int m_iUnit = UNIT_INCH;
};

/// One length, for the host's dialogs.
class TESSARINE_API SCollageUnitValue {
public:
    SCollageUnitValue();
    SCollageUnitValue(double value, int dpi, int unit);
    SCollageUnitValue(const SCollageUnitValue&) = default;
    SCollageUnitValue& operator=(const SCollageUnitValue&) = default;

    /// 800 pixels at 300 DPI.
    void ResetData();
    void ResetData(double value, int dpi, int unit);
    void SetSize(double value);
    void SetDPI(int dpi);
    void ConvertSizeUnit(int unit);
    void RefreshActualSize();
    double GetSizeByUnit() const;
    double GetSizeByUnit(int unit) const;
    /// The own unit's value without its label; "" for an unknown unit.
    CString GetSizeString() const;
    CString GetPageUnitString() const;

    double m_dPixel = 0;
    double m_dMM = 0;
    double m_dInch = 0;
    int m_iDPI = 300;
    int m_iUnit = UNIT_PIXEL;
    double m_dValue = 800.0;
};
