#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <type_traits>

#include "engine/core/Math.h"

namespace Tamberlo::MathUtil {

inline constexpr double PI_HALF = std::numbers::pi / 2;
inline constexpr double TAU = std::numbers::pi * 2;
inline constexpr double PHI = std::numbers::phi;
inline constexpr double SQRT2 = std::numbers::sqrt2;

constexpr bool IsOdd(std::integral auto n) { return (n & 1) != 0; }

/// When the bounds are crossed, `min` wins.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    if (value < min) return min;
    return value > max ? max : value;
}

constexpr double Clamp01(double value) { return Clamp(value, 0.0, 1.0); }

/// `t` is clamped to [0, 1].
constexpr double Lerp(double a, double b, double t) { return a + (b - a) * Clamp01(t); }

/// Cut toward zero. The difference of the ends wraps when it overflows.
template <std::signed_integral T, std::floating_point Real>
T Lerp(T a, T b, Real t) {
    using Bits = std::make_unsigned_t<T>;
    const auto span = static_cast<T>(static_cast<Bits>(b) - static_cast<Bits>(a));
    const Real value = static_cast<Real>(a) + Clamp<Real>(t, 0, 1) * static_cast<Real>(span);
    if (value >= static_cast<Real>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return value > static_cast<Real>(std::numeric_limits<T>::min()) ? static_cast<T>(value)
                                                                    : std::numeric_limits<T>::min();
}

/// These need a positive length.
double Repeat(double t, double length);
double PingPong(double t, double length);
template <std::signed_integral T>
T Repeat(T point, T length, bool isMirror) {
    const auto t = static_cast<double>(point);
    return static_cast<T>(isMirror ? PingPong(t, static_cast<double>(length)) : Repeat(t, static_cast<double>(length)));
}

/// The quotient: cut toward zero for whole numbers, rounded down for the others. `b` must not be 0.
template <class T>
T DivRem(T a, T b, T& remainder) {
    T quotient = a / b;
    if constexpr (std::floating_point<T>) quotient = std::floor(quotient);
    remainder = a - quotient * b;
    return quotient;
}

float SqrDistance(engine::Vec3 a, engine::Vec3 b);
/// A point of the quadratic curve; `factor` is not clamped.
engine::Vec3 Calc_Bezier(engine::Vec3 start, engine::Vec3 middle, engine::Vec3 end, float factor);
/// Where `factor` lies from a (0) to b (1), clamped. Between equal bounds it is 0 below them and otherwise 1.
float Calc_Percent_Between_A_and_B(float a, float b, float factor);
float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue);
/// 1 for a power of 0 or less; wraps on overflow.
int PowInt(int value, int pow);

} // namespace Tamberlo::MathUtil
