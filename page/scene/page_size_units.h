#pragma once

namespace tessarine::scene {

/// Millimetres to inches, at the single precision that the stored sizes were made with.
inline constexpr double kInchPerMM = static_cast<double>(static_cast<float>(1.0 / 25.4));

/// One length in the three units.
struct LengthInUnits {
    double pixel = 0;
    double mm = 0;
    double inch = 0;
};

/// `value`, given in `unit` at `dpi`, in all three units; false for an unknown unit.
bool ExpressInAllUnits(double value, int unit, int dpi, LengthInUnits& result);

/// `value` converted from unit `from` into unit `to`; unchanged for an unknown pair.
double ConvertLength(double value, int from, int to, int dpi);

/// The member of `length` that holds `unit`; pixels for an unknown unit.
double SelectUnit(const LengthInUnits& length, int unit);

/// "px", "mm" or the inch mark; "" for an unknown unit.
const wchar_t* UnitLabel(int unit);

}  // namespace tessarine::scene
