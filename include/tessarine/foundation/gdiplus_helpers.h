#pragma once

#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/matrix.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

/// `point` mapped by the inverse of `matrix`, rounded to whole pixels; `matrix` is left as it
/// is. A matrix without an inverse gives the point itself. Pass an inverted copy for the forward
/// mapping.
TESSARINE_API CPoint TransformPoint(Gdiplus::Matrix& matrix, CPoint point);

/// The index of the first image encoder whose MIME type is `mimeType`, letter case included, with
/// its class identifier in `clsid`; -1, with `clsid` unchanged, when there is none.
TESSARINE_API int GetEncoderClsid(const wchar_t* mimeType, CLSID* clsid);

/// A new bitmap with pixel memory of its own, which the caller owns. Null only when the object
/// cannot be allocated; a bitmap that could not be made reports it through its status.
TESSARINE_API Gdiplus::Bitmap* CreateBitmap(int width, int height, unsigned int pixelFormat);
