#pragma once

#include "platform/graphics/raster/premultiplied.h"
#include "platform/graphics/raster/raster.h"

namespace tessarine::raster {

/// Reads a source through a filter at any point, in premultiplied form. Points are in source
/// pixels; pixels outside `pixels` repeat its nearest edge pixel. The source must outlive it.
class Sampler {
public:
    Sampler(const PixelBuffer& source, const CRect& pixels, Filter filter);

    Premultiplied At(double u, double v) const;

private:
    template <int kTaps>
    Premultiplied Filtered(int column, int line, const float (&columnWeights)[kTaps],
                           const float (&rowWeights)[kTaps]) const;
    Premultiplied Nearest(double u, double v) const;
    Premultiplied Bilinear(double u, double v) const;
    Premultiplied Bicubic(double u, double v) const;
    Premultiplied Pixel(const RGBQUAD& pixel) const;
    int Column(int x) const;
    int Line(int y) const;

    const PixelBuffer& m_source;
    CRect m_pixels;
    Filter m_filter;
    bool m_opaque;
};

}  // namespace tessarine::raster
