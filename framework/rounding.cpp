// Rounding to nearest with ties to even, independent of the floating-point rounding mode.
#include "framework/rounding.h"

#include <climits>
#include <cmath>

// Rounds to the nearest int, giving 0 for NaN and the nearer int limit beyond the range; both
// scaling functions compute in double and finish here.
int RoundHalfEven(double value) {
    if (std::isnan(value))
        return 0;
    double whole = std::floor(value);
    double fraction = value - whole;
    // For -2.5, whole is -3 and fraction 0.5; fmod gives -1, so whole becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    if (whole >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(whole);
}

int ScaleValue(int value, float factor) {
    return RoundHalfEven(static_cast<double>(value) * static_cast<double>(factor));
}

int UnscaleValue(int value, float factor) {
    if (factor == 0.0f)
        return value;
    return RoundHalfEven(static_cast<double>(value) / static_cast<double>(factor));
}
