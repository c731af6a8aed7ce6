/*
 * Keeps a currency label in step with its amount and lets a gain count up while particles fly. The
 * settled amount and the queued gains together add up to the last value given. Refresh queues what
 * is missing as a new gain, Co_PlayFx raises that gain frame by frame and at the end moves it into
 * the settled amount, and ApplyValue_ForUI draws the sum. Counters of one concrete type share a
 * record for the run, through which RefreshAll passes one change on to the enabled ones.
 */
#include "services/util/currency/CurrencyHUD.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Label.h"
#include "services/util/currency/CurrencyEffector.h"
#include "services/util/currency/CurrencyHUDBase.h"
#include "services/util/currency/CurrencyHUDBase_BigInt.h"
#include "services/util/math/MathUtil.h"
#include "services/util/waits/RoutineUtil.h"

using namespace engine;

namespace Tamberlo {
namespace {

// Seconds. It is also the whole count-up when no particles fly or when they land together.
constexpr float kShortestCountUp = 0.25f;

// The arithmetic in which the two kinds of counter differ.
double Times(double amount, float factor) { return amount * factor; }

// Multiplies before it divides, since the fraction is dropped: 7 times 0.25 is 7 * 2500 / 10000 =
// 1, while 7 / 10000 would already be 0.
BigInteger Times(const BigInteger& amount, float factor) {
    constexpr int kScale = CurrencyHUDBase_BigInt::BIG_INTEGER_CALC_FACTOR;
    return amount * Truncate(factor * kScale) / kScale;
}

/// Halves go to the even neighbour.
int Whole(double amount) { return Truncate(std::nearbyint(amount)); }
BigInteger Whole(const BigInteger& amount) { return amount; }

std::string Digits(int value) { return std::to_string(value); }
std::string Digits(const BigInteger& value) { return value.str(); }

struct Landing {
    float first;
    float last;
};

} // namespace

template <class Value, class Partial>
struct CurrencyHUD<Value, Partial>::HUDInfos {
    std::int64_t LastRefreshFrame = 0;
    // Empty until the first refresh, so that even a first value of 0 is not taken for a repeat.
    std::optional<Value> lastValue;
    /// In the order they were enabled.
    std::vector<Ref<CurrencyHUD>> List;
};

template <class Value, class Partial>
auto CurrencyHUD<Value, Partial>::InfosOf(std::type_index key) -> HUDInfos& {
    return PerRun<std::map<std::type_index, HUDInfos>>()[key];
}

template <class Value, class Partial>
void CurrencyHUD<Value, Partial>::Refresh(const Value& value, bool useSkipAnim) {
    if (useSkipAnim) {
        // With the routines stopped and the queue empty, the difference below brings the settled
        // amount to exactly the given value.
        StopAllRoutines();
        if (_fx) _fx->HideAllParticle();
        _obtainInfos.clear();
    }
    // What neither the settled amount nor a queued gain covers yet. With 100 settled and a gain of
    // 50 queued, a value of 170 leaves 20 to queue. A value of 120 leaves -30, which settles at
    // once as 70, so that the count still ends at 120.
    Partial difference = value - _value;
    for (const auto& gain : _obtainInfos) difference -= gain->Target;

    if (!useSkipAnim && difference > 0 && GetNode().IsActive()) {
        Co_PlayFx(_obtainInfos.emplace_back(std::make_shared<ObtainInfo>(ObtainInfo{0, difference})));
    } else {
        _value += difference;
        ApplyValue_ForUI();
    }
}

template <class Value, class Partial>
void CurrencyHUD<Value, Partial>::RefreshAll(std::type_index key, const Value& value, bool force) {
    // Every counter subscribes for itself, so one change arrives here once for each of them.
    HUDInfos& infos = InfosOf(key);
    if (!force && infos.LastRefreshFrame == FrameCount() && infos.lastValue == value) return;
    infos.LastRefreshFrame = FrameCount();
    infos.lastValue = value;

    bool focusMet = false;
    // Newest first, so that only the counter in front may animate and the others jump. The list is
    // copied because a hook run by Refresh may enable or disable counters.
    for (const Ref<CurrencyHUD>& counter : std::vector(infos.List.rbegin(), infos.List.rend())) {
        if (counter) counter->Refresh(value, std::exchange(focusMet, true));
    }
}

template <class Value, class Partial>
auto CurrencyHUD<Value, Partial>::GetFocusedHUD(std::type_index key) -> Ref<CurrencyHUD> {
    const auto& counters = InfosOf(key).List;
    return counters.empty() ? nullptr : counters.back();
}

template <class Value, class Partial>
void CurrencyHUD<Value, Partial>::SetAbsorbPoint_FromUI(Vec3 worldPosition) {
    if (_fx) _fx->SetAbsorbPoint_FromUI(worldPosition);
}

template <class Value, class Partial>
void CurrencyHUD<Value, Partial>::SetSpreadPoint_FromUI(Vec3 worldPosition) {
    if (_fx) _fx->SetSpreadPoint_FromUI(worldPosition);
}

template <class Value, class Partial>
void CurrencyHUD<Value, Partial>::SetFxInfo(Sprite sprite, Vec2 size) {
    _fxIcon = std::move(sprite);
    _fxSize = size;
}

template <class Value, class Partial>
void CurrencyHUD<Value, Partial>::PlayIconAnim() {
    if (_iconAnim) _iconAnim->Play(_iconAnim->CurrentClip().name);
}

template <class Value, class Partial>
std::string CurrencyHUD<Value, Partial>::ValueToString(const Value& value) const {
    return Digits(value);
}

template <class Value, class Partial>
void CurrencyHUD<Value, Partial>::OnCreate() {
    if (_fx) {
        _fx->Init();
        _fx->OnAbsorbParticle().Subscribe(*this, [this] { OnAbsorbParticle(); });
    }
    _Awake();
}

template <class Value, class Partial>
void CurrencyHUD<Value, Partial>::OnEnable() {
    // The key is the concrete class, not this template. The refresh below skips the animation, so
    // the counter comes up at the current amount and drops gains left from before it was disabled.
    InfosOf(typeid(*this)).List.emplace_back(this);
    RegistEvent(onChanged);
    Refresh(true);
    _OnEnable();
}

template <class Value, class Partial>
void CurrencyHUD<Value, Partial>::OnDisable() {
    _OnDisable();
    std::erase(InfosOf(typeid(*this)).List, Ref<CurrencyHUD>(this));
    UnregistEvent(onChanged);
}

template <class Value, class Partial>
void CurrencyHUD<Value, Partial>::OnDestroy() {
    _obtainInfos.clear();
    _OnDestroy();
}

template <class Value, class Partial>
void CurrencyHUD<Value, Partial>::ApplyValue_ForUI() {
    Partial sum = _value;
    for (const auto& gain : _obtainInfos) sum += gain->Current;
    // A loss settles at once while gains are still part-counted, so the sum can dip below zero: 10
    // settled, a gain of 50 queued and a new value of 20 make -30 settled.
    const Value shown = std::max<Value>(Whole(sum), 0);
    if (_valueTMP) _valueTMP->SetText(ValueToString(shown));
    _ApplyValue_ForUI(shown);
}

template <class Value, class Partial>
Routine CurrencyHUD<Value, Partial>::Co_PlayFx(std::shared_ptr<ObtainInfo> gain) {
    float countUpTime = kShortestCountUp;
    // A hidden effector would never answer, and neither would one that is asked for no particles.
    if (UseAbsorbFx && _fx && _fx->GetNode().IsActive()) {
        // With the default settings a gain of 10 asks for 8 particles, and a gain of 100 asks for
        // 80, cut to 30. The clamp comes before the cast because a big amount may not fit an int.
        const Value wanted = Whole(Times(gain->Target, _fxCountPerValue));
        const auto count =
            static_cast<int>(MathUtil::Clamp<Value>(wanted, _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain));
        const bool likeIcon = !_fxIcon && _icon;
        // Shared with the callback, which then has a valid place to write even if this routine has
        // been stopped.
        const auto landing = std::make_shared<std::optional<Landing>>();
        _fx->Play(likeIcon ? _icon->sprite : _fxIcon, likeIcon ? ui::RectOf(*_icon).Size() : _fxSize,
                  std::max(count, 1), [landing](float first, float last) { *landing = Landing{first, last}; });

        co_await RoutineUtil::WaitUntil([&landing] { return landing->has_value(); });
        // The count runs from the first landing to the last: flights of 0.3 to 0.7 seconds give a
        // wait of 0.3 and a count of 0.4.
        co_await RoutineUtil::WaitForSeconds((*landing)->first);
        countUpTime = std::max(countUpTime, (*landing)->last - (*landing)->first);
    }

    for (float elapsed = 0; elapsed < countUpTime;) {
        co_await NextFrame();
        elapsed += DeltaTime();
        // The clamp makes the last step exactly the full target, however long that frame was.
        gain->Current = Times(gain->Target, Clamp01(elapsed / countUpTime));
        ApplyValue_ForUI();
        // Without an effector, each frame of the count stands in for a landing.
        if (UseAbsorbFx && !_fx) OnAbsorbParticle();
    }
    // One of the hooks may have refreshed the counter, which empties the queue.
    if (_obtainInfos.remove(gain) > 0) _value += gain->Target;
    ApplyValue_ForUI();
}

// Landings can follow each other closely, so the animation and the haptics are each held back by
// their own clock, while _OnAbsorbParticle hears of every landing.
template <class Value, class Partial>
void CurrencyHUD<Value, Partial>::OnAbsorbParticle() {
    const double now = GameTime();
    if (now - _lastAnimAt > Interval_Anim()) {
        PlayIconAnim();
        _lastAnimAt = now;
    }
    if (now - _lastHapticAt > Interval_Haptic()) {
        PlayHaptic();
        _lastHapticAt = now;
    }
    _OnAbsorbParticle();
}

// The member bodies are in this source file, so another pair of types needs its own line here to
// link.
template class CurrencyHUD<int, double>;
template class CurrencyHUD<BigInteger, BigInteger>;

} // namespace Tamberlo
