/*
 * Links tokens and timings to the running system: a token asks UpdateService about its job id, and
 * a timing reads the clock that its time type selects.
 */
#include "services/util/tween/Params.h"

#include <array>
#include <cmath>

#include "engine/core/Clock.h"
#include "services/util/jobs/UpdateService.h"

using namespace engine;

namespace Tamberlo::TweenUtil {
namespace {

template <Params::Timer now>
double InWholeSteps() {
    return std::floor(now() / Clock::kFixedStep) * Clock::kFixedStep;
}

/// In the order of TimeType.
constexpr std::array<Params::Timer, 5> TIME{GameTime, UnscaledTime, InWholeSteps<GameTime>, InWholeSteps<UnscaledTime>,
                                            RealTime};

} // namespace

bool Token::IsValid() const { return UpdateService::ContainsJob(value); }

bool Token::Stop() const { return UpdateService::RemoveJob(value); }

Params::Params(bool isYoyo, double secDuration) : isYoyo(isYoyo), secBegin(GameTime()), secDuration(secDuration) {}

// GetTimer reads timeType, which is set by then because it is declared before secBegin. Keep that
// order in the struct.
Params::Params(TimeType timeType) : timeType(timeType), secBegin(GetTimer()()) {}

// Counts from the present time on the token's clock, not from the token's own beginning.
Params::Params(const Token& token, double secOffset) : Params(token.TypeTime()) { secBegin += secOffset; }

Params::Timer Params::GetTimer() const { return TIME.at(static_cast<std::size_t>(timeType)); }

// Changes this object and returns a copy, so further calls in a chain act on the copy.
Params Params::SetBeginNow() {
    secBegin = GetTimer()();
    return *this;
}

Params Params::SetCurve(AnimationCurve curve) {
    // The keys are counted before the curve is moved into the closure, which then owns it.
    secDuration = static_cast<double>(curve.keys.size());
    timeModular = [curve = std::move(curve)](float ratio) { return curve.Evaluate(ratio); };
    return *this;
}

} // namespace Tamberlo::TweenUtil
