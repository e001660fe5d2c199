#pragma once

#include <tessarine/platform/kit/pixel_process.h>
#include <tessarine/platform/system/export.h>

// Tone curves of one table lookup per channel. The setting runs from 0 to 200 (clamped), and 100
// leaves the image as it is. Both work in place on the image they are given, and an image they
// do not accept (not a valid one of 24 or 32 bits) is left as it was.

/// Moves each level towards white (above 100) or black (below 100) by a share of its distance
/// from there: 200 halves the distance to white, 0 halves every level.
class TESSARINE_API FCPixelBrightness : public FCPixelLUTRoutine {
public:
    /// `channels`: `FCChannel` flags.
    FCPixelBrightness(int value, int channels);

    int LutValue(int value) override;

private:
    int m_parameter;  ///< -100..100
};

/// Bends the levels away from mid-grey (above 100) or towards it (below 100) by a power curve that
/// is symmetric about the middle: 0 makes every level 127, 200 splits them into black and white.
class TESSARINE_API FCPixelContrast : public FCPixelLUTRoutine {
public:
    /// `channels`: `FCChannel` flags.
    FCPixelContrast(int value, int channels);

    int LutValue(int value) override;

private:
    int m_parameter;  ///< -100..100
};
