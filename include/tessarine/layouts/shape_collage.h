#pragma once

#include <tessarine/platform/kit/pixel_process.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

#include <vector>

class SceneGraph;

/// What a shape collage is asked for. The mask's dark pixels (a grey level below 170) are to hold
/// `m_iPhotoCount` square cells of `m_iCellSize` page pixels, set `m_iSpacingPercent` of a cell
/// apart.
struct TESSARINE_API SShapeCollageData {
    SShapeCollageData() { ResetData(); }
    void ResetData();

    /// Distance between neighbouring cells, in per cent of the cell size.
    int m_iSpacingPercent;
    /// The largest tilt of `GenerateShapeCollage`, in per cent of 90 degrees.
    int m_iRotatePercent;
    int m_iCellSize;
    /// The number of cells wanted; it sets the scale of the mask.
    int m_iPhotoCount;
};

/// Counts the pixels of a 32-bit image whose (red + green + blue) / 3 is below the threshold.
/// It only reads the caller's image; the count starts again at each run, and an image it refuses
/// leaves the count as it was.
class TESSARINE_API FCPixelCalcArea : public FCSinglePixelProcessBase {
public:
    explicit FCPixelCalcArea(unsigned char threshold);

    bool AcceptsImage(const FCObjImage& image) override;
    int ProcessKind() override;
    void BeforeProcess(FCObjImage& image) override;
    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override;

    unsigned char m_byThreshold;
    int m_iPixelCount = 0;
};

/// Finds the cells of a shape collage on a grey 32-bit mask: on a grid of the cell pitch in mask
/// pixels, a cell whose window averages darker than 170 becomes a square of the cell size at the
/// grid point scaled to the page. Cells come out row by row from the top, left to right.
/// It reads the mask through a backup copy of its own and never writes the caller's image. Cells
/// add up over runs, so each mask wants a new finder; an image it refuses adds none.
class TESSARINE_API FCPixelShapeCollage : public FCSinglePixelProcessBase {
public:
    /// The cell size and the spacing are taken as at least 2.
    FCPixelShapeCollage(int cellSize, int spacingPercent, float scale);

    bool AcceptsImage(const FCObjImage& image) override;
    int ProcessKind() override;
    void BeforeProcess(FCObjImage& image) override;
    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override;

    /// The alpha-weighted average colour of the window at mask pixel (x, y): one cell of the page
    /// seen at the mask's scale, at least one pixel. Its colour is black where the window is all
    /// transparent; its alpha is 255 for a window off the image.
    RGBQUAD CalcCellAverage(int x, int y) const;

    /// The grid step in mask pixels, at least 1.
    int Step() const;

    std::vector<CRect> m_Cells;
    int m_iCellSize;
    int m_iSpacingPercent;
    float m_fScale;
};

/// Empties the page, sizes it to the mask and creates one empty photo per cell, in a random
/// order and tilted at random, for the host to fill. The number of photos created; 0 for a null
/// page, an empty path, a mask that does not load or one without a dark pixel, which leave the
/// page untouched.
TESSARINE_API int GenerateShapeCollage(SceneGraph* page, CString maskPath, SShapeCollageData& data);

/// Only computes the cells, in row-major order of the mask, and the page size. The number of
/// cells; 0, with the outputs untouched, on the failures of `GenerateShapeCollage`.
TESSARINE_API int GenerateShapeCollageBounding(CString maskPath, SShapeCollageData& data,
                                               std::vector<CRect>& cells, int& width, int& height);

/// 0 to n - 1 mixed by n swaps of two `gRandGen` draws each; empty, with no draw, for n below 1.
TESSARINE_API void GenRandomIndexArray(std::vector<int>& indices, int n);
