#include "page/scene/page_size_units.h"

#include <tessarine/page/scene/page_size.h>

namespace tessarine::scene {
namespace {

// A resolution of 0 has no pixels to divide by: what would pass through it becomes 0.
double Divide(double numerator, double denominator) {
    return denominator == 0 ? 0.0 : numerator / denominator;
}

}  // namespace

bool ExpressInAllUnits(double value, int unit, int dpi, LengthInUnits& result) {
    const double d = dpi;
    switch (unit) {
        case UNIT_PIXEL:
            result = {value, Divide(value, d * kInchPerMM), Divide(value, d)};
            return true;
        case UNIT_MM:
            result = {d * value * kInchPerMM, value, value * kInchPerMM};
            return true;
        case UNIT_INCH:
            result = {d * value, value / kInchPerMM, value};
            return true;
        default:
            return false;
    }
}

double ConvertLength(double value, int from, int to, int dpi) {
    const double d = dpi;
    if (from == UNIT_PIXEL && to == UNIT_MM) {
        return Divide(value, d * kInchPerMM);
    }
    if (from == UNIT_PIXEL && to == UNIT_INCH) {
        return Divide(value, d);
    }
    if (from == UNIT_MM && to == UNIT_PIXEL) {
        return value * kInchPerMM * d;
    }
    if (from == UNIT_MM && to == UNIT_INCH) {
        return value * kInchPerMM;
    }
    if (from == UNIT_INCH && to == UNIT_PIXEL) {
        return d * value;
    }
    if (from == UNIT_INCH && to == UNIT_MM) {
        return value / kInchPerMM;
    }
    return value;
}

double SelectUnit(const LengthInUnits& length, int unit) {
    switch (unit) {
        case UNIT_MM:
            return length.mm;
        case UNIT_INCH:
            return length.inch;
        default:
            return length.pixel;
    }
}

const wchar_t* UnitLabel(int unit) {
    switch (unit) {
        case UNIT_PIXEL:
            return L"px";
        case UNIT_MM:
            return L"mm";
        case UNIT_INCH:
            return L"\"";
        default:
            return L"";
    }
}

}  // namespace tessarine::scene
