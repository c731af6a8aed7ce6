#pragma once

#include <array>

#include "engine/tween/EaseFormula.h"
#include "services/util/math/AnimationCurve.h"

/// Easings in the shape that Params::timeModular takes. They neither clamp nor pin their ends: ExpoIn(0) is 1/1024.
namespace Tamberlo::EaseUtil {

// clang-format off
enum class EaseType {
    Linear,
    SineIn, SineOut, QuadIn, QuadOut, CubicIn, CubicOut, QuartIn, QuartOut, QuintIn, QuintOut,
    ExpoIn, ExpoOut, CircIn, CircOut, BackIn, BackOut, ElasticIn, ElasticOut, BounceIn, BounceOut,
};
// clang-format on

inline float Linear(float t) { return EaseFormula(engine::Ease::Linear, t); }
inline float SineIn(float t) { return EaseFormula(engine::Ease::InSine, t); }
inline float SineOut(float t) { return EaseFormula(engine::Ease::OutSine, t); }
inline float QuadIn(float t) { return EaseFormula(engine::Ease::InQuad, t); }
inline float QuadOut(float t) { return EaseFormula(engine::Ease::OutQuad, t); }
inline float CubicIn(float t) { return EaseFormula(engine::Ease::InCubic, t); }
inline float CubicOut(float t) { return EaseFormula(engine::Ease::OutCubic, t); }
inline float QuartIn(float t) { return EaseFormula(engine::Ease::InQuart, t); }
inline float QuartOut(float t) { return EaseFormula(engine::Ease::OutQuart, t); }
inline float QuintIn(float t) { return EaseFormula(engine::Ease::InQuint, t); }
inline float QuintOut(float t) { return EaseFormula(engine::Ease::OutQuint, t); }
inline float ExpoIn(float t) { return EaseFormula(engine::Ease::InExpo, t); }
inline float ExpoOut(float t) { return EaseFormula(engine::Ease::OutExpo, t); }
inline float CircIn(float t) { return EaseFormula(engine::Ease::InCirc, t); }
inline float CircOut(float t) { return EaseFormula(engine::Ease::OutCirc, t); }
inline float BackIn(float t) { return EaseFormula(engine::Ease::InBack, t); }
inline float BackOut(float t) { return EaseFormula(engine::Ease::OutBack, t); }
inline float ElasticIn(float t) { return EaseFormula(engine::Ease::InElastic, t); }
inline float ElasticOut(float t) { return EaseFormula(engine::Ease::OutElastic, t); }
inline float BounceIn(float t) { return EaseFormula(engine::Ease::InBounce, t); }
inline float BounceOut(float t) { return EaseFormula(engine::Ease::OutBounce, t); }

/// In the order of EaseType.
inline constexpr std::array Functions{Linear,  SineIn,   SineOut, QuadIn,    QuadOut,    CubicIn,  CubicOut,
                                      QuartIn, QuartOut, QuintIn, QuintOut,  ExpoIn,     ExpoOut,  CircIn,
                                      CircOut, BackIn,   BackOut, ElasticIn, ElasticOut, BounceIn, BounceOut};

float Interpolate(EaseType type, float t);
/// Eased by `typeA` up to `p`, and by `typeB` from there on.
float Interpolate(EaseType typeA, EaseType typeB, float t, float p = 0.5f);

using WeightedMode = AnimationCurve::WeightedMode;

/// These replace the keys of a curve, if there is one, with samples that lie 1 / keyCount apart, but for a last one at
/// 1. There are two at least.
void ToAnimationCurve(AnimationCurve* curve, EaseType type, int keyCount,
                      WeightedMode weightedMode = WeightedMode::Both);
void ToAnimationCurve(AnimationCurve* curve, EaseType typeA, EaseType typeB, int keyCount,
                      WeightedMode weightedMode = WeightedMode::Both);
void ToAnimationCurve(AnimationCurve* curve, EaseType typeA, EaseType typeB, float p, int keyCount,
                      WeightedMode weightedMode = WeightedMode::Both);

} // namespace Tamberlo::EaseUtil
