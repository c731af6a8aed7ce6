/*
 * Plays the burst of currency icons that spreads from one point and then flies to another, using a
 * pool of particles that grows on demand. Init fills the pool and must come before the first Play.
 * Each Play starts RoutinePlay, which plans the end points and times, runs the spreads together,
 * waits for the slowest, and then runs the flights to the goal. A particle's used flag ties it all
 * together: TakeParticles sets it, and the running routines give up on a particle once it is
 * cleared.
 */
#include "services/util/currency/CurrencyEffector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "services/util/math/MathUtil.h"
#include "services/util/waits/RoutineUtil.h"

using namespace engine;

namespace Tamberlo {
namespace {

/// The turn from one particle of the spiral to the next, in radians.
constexpr float kLeastTurn = 0.31415927f;
// About 40.5 degrees, against 18 for the least turn, so a full circle takes roughly 9 to 20
// particles.
constexpr float kMostTurn = 0.70685834f;

// Takes over the world position but then zeroes the local depth, so the point stays in its
// parent's plane. A null point is ignored.
void MoveInPlane(const Ref<ui::RectTransform>& point, Vec3 worldPosition) {
    if (!point) return;
    Node& node = point->GetNode().SetPosition(worldPosition);
    node.SetLocalPosition({Vec2{node.LocalPosition()}, 0});
}

} // namespace

void CurrencyEffector::Init() {
    // An inactive helper rectangle, which Calc_WorldToAnchoredPos moves about to turn world
    // positions into anchored ones under this node.
    Node& support = ui::AddRect(GetNode(), "CalcSupport", {});
    support.SetActive(false);
    _calcSupportRTF = ui::RectOf(support);
    if (!_particleOrigin) return;

    // Empty slots go first so that they don't count towards the total: with 3 entries, one of them
    // null, and _particleCount at 10, 8 are added. A list that is already longer gives a negative
    // count, and Grow then adds nothing.
    std::erase(_particleList, nullptr);
    Grow(_particleCount - static_cast<int>(_particleList.size()));
}

void CurrencyEffector::HideAllParticle() {
    // Stops the routines before the particles are reset, so that no glide keeps moving them
    // afterwards.
    StopAllRoutines();
    for (std::size_t i = 0; i < _particleList.size(); ++i) {
        if (_particleList[i]) {
            _particleList[i]->Init();
        } else {
            LogWarning("[CurrencyEffector - HideAllParticle] {0}'s ParticleList[{1}] is null !", GetNode().name, i);
        }
    }
}

void CurrencyEffector::SetSpreadPoint_FromUI(Vec3 worldPosition) { MoveInPlane(_spread_CenterPoint, worldPosition); }

void CurrencyEffector::SetAbsorbPoint_FromUI(Vec3 worldPosition) { MoveInPlane(_absorb_CenterPoint, worldPosition); }

void CurrencyEffector::Play(const Sprite& iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                            OnFinishAbsorb onFinishAbsorb, const Ref<Node>& spreadPoint) {
    // Neither callback runs in this case, so a caller must not wait for onFinishAbsorb after
    // asking for no particles.
    if (count <= 0) return;
    if (spreadPoint) SetSpreadPoint_FromUI(spreadPoint->Position());
    RoutinePlay(iconSprite, iconSize, count, std::move(onPlayAbsorb), std::move(onFinishAbsorb));
}

void CurrencyEffector::Play(const Sprite& iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                            const Ref<Node>& spreadPoint) {
    Play(iconSprite, iconSize, count, std::move(onPlayAbsorb), {}, spreadPoint);
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, OnFinishAbsorb onFinishAbsorb,
                            const Ref<Node>& spreadPoint) {
    // With an empty sprite, the particles keep the icon and size they already have.
    Play({}, {}, count, std::move(onPlayAbsorb), std::move(onFinishAbsorb), spreadPoint);
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, const Ref<Node>& spreadPoint) {
    Play({}, {}, count, std::move(onPlayAbsorb), {}, spreadPoint);
}

void CurrencyEffector::OnStart() {
    if (_autoInitOnStart) Init();
}

// Appends to the end of the pool, which TakeParticles relies on to find the new particles. The
// caller must have checked _particleOrigin.
void CurrencyEffector::Grow(int count) {
    for (int i = 0; i < count; ++i) {
        _particleList.push_back(_particleOrigin->Instantiate(GetNode()).Get<CurrencyParticle>());
        _particleList.back()->Init();
    }
}

// Marks up to `count` free particles as used and returns them; the result is shorter when the pool
// can't grow enough. The search goes round the list from just after the last one taken: with 5
// particles and last index 1, it tries 2, 3, 4, 0, 1.
std::vector<Ref<CurrencyParticle>> CurrencyEffector::TakeParticles(int count) {
    std::vector<Ref<CurrencyParticle>> taken;
    const auto takeFrom = [&](std::size_t first) {
        for (std::size_t step = 0; step < _particleList.size() && std::ssize(taken) < count; ++step) {
            const std::size_t index = (first + step) % _particleList.size();
            const Ref<CurrencyParticle>& particle = _particleList[index];
            if (!particle || particle->IsUsed()) continue;
            particle->Use();
            taken.push_back(particle);
            _lastUsedPartialIndex = index;
        }
    };
    takeFrom(_lastUsedPartialIndex + 1);

    const int missing = count - static_cast<int>(taken.size());
    if (missing > 0 && _autoGenerate && _autoGenerateCount > 0 && _particleOrigin) {
        const std::size_t firstNew = _particleList.size();
        // Rounds the shortage up to whole batches, then caps it by the room left: 7 missing in
        // batches of 5 gives 10, but with 24 particles and a maximum of 30 only 6 are added.
        const double wanted = std::ceil(static_cast<double>(missing) / _autoGenerateCount) * _autoGenerateCount;
        Grow(std::min(Truncate(wanted), _autoGenerateMaxCount - static_cast<int>(firstNew)));
        takeFrom(firstNew);
    }
    return taken;
}

Vec2 CurrencyEffector::Calc_WorldToAnchoredPos(const Ref<ui::RectTransform>& target) const {
    if (!_calcSupportRTF || !target) {
        LogWarning("[CurrencyEffector - Calc_WorldToAnchoredPos] {} is null!",
                   _calcSupportRTF ? "target" : "_calcSupportRTF");
        return {};
    }
    _calcSupportRTF->GetNode().SetPosition(target->GetNode().Position());
    // Adding the centre of the target's rectangle aims at its middle, wherever its node position
    // lies within it.
    return _calcSupportRTF->AnchoredPosition() + target->LocalRect().Center();
}

std::vector<CurrencyEffector::SpreadInfo> CurrencyEffector::Calc_PlayInfos(const Sprite& iconSprite, Vec2 iconSize,
                                                                           int count) {
    const Vec2 center = Calc_WorldToAnchoredPos(_spread_CenterPoint);
    const Vec2 goal = Calc_WorldToAnchoredPos(_absorb_CenterPoint);
    std::vector<SpreadInfo> plan;
    float angle = 0;
    for (const Ref<CurrencyParticle>& particle : TakeParticles(count)) {
        // The angle adds up from particle to particle, which fans them out around the centre
        // instead of scattering them at random. At angle 0.5 and distance 100, the end lies about
        // (88, 48) from the centre.
        angle += Dice().Range(kLeastTurn, kMostTurn);
        const float distance = Dice().Range(_spread_MinDistance, _spread_MaxDistance);
        const float seconds = MathUtil::Lerp_Percent_Between_A_and_B(_spread_MinDistance, _spread_MaxDistance, distance,
                                                                     _spread_MinTimeLength, _spread_MaxTimeLength);
        const Vec2 end = center + distance * Vec2{std::cos(angle), std::sin(angle)};
        if (iconSprite) {
            particle->IconSprite(iconSprite);
            particle->SizeDelta(iconSize);
        }
        particle->AnchoredPosition(center);
        // The distance to the goal is measured from the end of the spread, because that is where
        // the flight starts.
        plan.push_back({particle, end, seconds, glm::distance(end, goal), goal});
    }
    return plan;
}

// The parameters are taken by value because the coroutine outlives the call to Play, whose
// references may be gone by the time it resumes.
Routine CurrencyEffector::RoutinePlay(Sprite iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                                      OnFinishAbsorb onFinishAbsorb) {
    ui::RectOf(*this).SetSizeDelta({0, 0});
    const std::vector<SpreadInfo> plan = Calc_PlayInfos(iconSprite, iconSize, count);
    std::vector<Routine> flights;
    std::vector<float> flightTimes;
    if (!plan.empty()) {
        for (const SpreadInfo& info : plan) RoutineSpread(info);
        // All flights leave together once the slowest spread is over: with spreads of 0.2, 0.35
        // and 0.5 seconds, that is after 0.5.
        co_await RoutineUtil::WaitForSeconds(
            std::ranges::max(plan, {}, &SpreadInfo::SpraedTimeLength).SpraedTimeLength);

        const auto [nearest, farthest] = std::ranges::minmax(plan, {}, &SpreadInfo::AbsorbDist);
        for (const SpreadInfo& info : plan) {
            flightTimes.push_back(MathUtil::Lerp_Percent_Between_A_and_B(nearest.AbsorbDist, farthest.AbsorbDist,
                                                                         info.AbsorbDist, _absorb_MinTimeLength,
                                                                         _absorb_MaxTimeLength));
            flights.push_back(RoutineAbsorb(info, flightTimes.back()));
        }
    }

    // The minimum and maximum of an empty range are undefined, so an empty plan reports 0 for
    // both. The two callbacks then still run, without any flight between them.
    const auto [shortest, longest] = plan.empty() ? std::ranges::minmax({0.0f}) : std::ranges::minmax(flightTimes);
    if (onPlayAbsorb) onPlayAbsorb(shortest, longest);
    // The flights are already under way, so waiting for them in turn takes as long as the longest,
    // not their sum.
    for (const Routine& flight : flights) co_await flight;
    if (onFinishAbsorb) onFinishAbsorb();
}

Routine CurrencyEffector::RoutineSpread(SpreadInfo info) {
    info.Partial->LocalScale(Vec3{_spread_StartScale});
    info.Partial->Alpha(1);
    co_await RoutineGlide(info.Partial, {info.SpreadEndPoint, info.SpraedTimeLength, _spread_StartScale,
                                         _spread_EndScale, _spread_MoveCurve, _spread_ScaleCurve});
}

Routine CurrencyEffector::RoutineAbsorb(SpreadInfo info, float seconds) {
    co_await RoutineGlide(info.Partial, {info.AbosrbEndPoint, seconds, _spread_EndScale, _absorb_EndScale,
                                         _absorb_MoveCurve, _absorb_ScaleCurve});
    // A particle reset during its flight has not arrived, so it raises no event.
    if (!info.Partial->IsUsed()) co_return;
    info.Partial->Init();
    _onAbsorbPartial();
}

// Moves and scales the particle from where it stands now. When the time is 0 or less, the loop
// never runs and the particle stays as it is.
Routine CurrencyEffector::RoutineGlide(Ref<CurrencyParticle> particle, Glide glide) {
    const Vec2 from = particle->AnchoredPosition();
    for (float elapsed = 0; elapsed < glide.seconds;) {
        co_await NextFrame();
        elapsed += DeltaTime();
        // Checked after every wait, since the particle may have been given back in the meantime
        // and must not be moved any more.
        if (!particle->IsUsed()) co_return;
        const float t = elapsed / glide.seconds;
        // The last frame usually runs past the end, as 0.48 + 0.033 of 0.5 seconds gives t =
        // 1.026. Clamping the curve's result keeps the particle from passing its target, which
        // also cuts off curves that overshoot.
        particle->AnchoredPosition(Lerp(from, glide.to, Clamp01(glide.moveCurve.Evaluate(t))));
        particle->LocalScale(Vec3{Lerp(glide.fromScale, glide.toScale, Clamp01(glide.scaleCurve.Evaluate(t)))});
    }
}

} // namespace Tamberlo
