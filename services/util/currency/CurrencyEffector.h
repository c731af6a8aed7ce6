#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Templates.h"
#include "services/util/currency/CurrencyParticle.h"
#include "services/util/math/AnimationCurve.h"

namespace Tamberlo {

/// The burst of a currency gain: icons scatter from one point of a canvas, then fly into another.
class CurrencyEffector : public engine::Component {
public:
    /// Told the shortest and the longest flight time when the flights begin; (0, 0) when no particle was free.
    using OnPlayAbsorb = std::function<void(float minAbsorbTime, float maxAbsorbTime)>;
    /// Called when the last particle of the burst has landed.
    using OnFinishAbsorb = std::function<void()>;

    bool _autoInitOnStart = false;
    int _particleCount = 100;
    bool _autoGenerate = true;
    int _autoGenerateCount = 50;
    int _autoGenerateMaxCount = 300;
    /// Its root carries a CurrencyParticle.
    const engine::Template* _particleOrigin = nullptr;
    std::vector<engine::Ref<CurrencyParticle>> _particleList;

    float _spread_MinDistance = 30;
    float _spread_MaxDistance = 130;
    float _spread_MinTimeLength = 0.2f;
    float _spread_MaxTimeLength = 0.45f;
    float _spread_StartScale = 0.7f;
    float _spread_EndScale = 0.7f;
    AnimationCurve _spread_MoveCurve = AnimationCurve::EaseOut();
    AnimationCurve _spread_ScaleCurve = AnimationCurve::EaseOut();
    engine::Ref<engine::ui::RectTransform> _spread_CenterPoint;

    float _absorb_MinTimeLength = 0.3f;
    float _absorb_MaxTimeLength = 0.7f;
    float _absorb_EndScale = 1;
    AnimationCurve _absorb_MoveCurve = AnimationCurve::EaseIn();
    AnimationCurve _absorb_ScaleCurve = AnimationCurve::Linear();
    engine::Ref<engine::ui::RectTransform> _absorb_CenterPoint;

    /// Raised once for each particle that lands.
    engine::Event<>& OnAbsorbParticle() { return _onAbsorbPartial; }

    /// Fills the pool.
    void Init();
    /// Ends every burst; nothing more lands.
    void HideAllParticle();
    void SetSpreadPoint_FromUI(engine::Vec3 worldPosition);
    void SetAbsorbPoint_FromUI(engine::Vec3 worldPosition);

    /// A count of 0 or less does nothing and answers nobody. Without a sprite the particles keep their look.
    void Play(const engine::Sprite& iconSprite, engine::Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
              OnFinishAbsorb onFinishAbsorb, const engine::Ref<engine::Node>& spreadPoint);
    void Play(const engine::Sprite& iconSprite, engine::Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
              const engine::Ref<engine::Node>& spreadPoint = {});
    void Play(int count, OnPlayAbsorb onPlayAbsorb, OnFinishAbsorb onFinishAbsorb,
              const engine::Ref<engine::Node>& spreadPoint);
    void Play(int count, OnPlayAbsorb onPlayAbsorb, const engine::Ref<engine::Node>& spreadPoint = {});

private:
    struct SpreadInfo {
        engine::Ref<CurrencyParticle> Partial;
        engine::Vec2 SpreadEndPoint;
        float SpraedTimeLength = 0;
        float AbsorbDist = 0;
        engine::Vec2 AbosrbEndPoint;
    };

    /// One leg of a particle's way.
    struct Glide {
        engine::Vec2 to;
        float seconds;
        float fromScale;
        float toScale;
        const AnimationCurve& moveCurve;
        const AnimationCurve& scaleCurve;
    };

    void OnStart() override;

    void Grow(int count);
    std::vector<engine::Ref<CurrencyParticle>> TakeParticles(int count);
    engine::Vec2 Calc_WorldToAnchoredPos(const engine::Ref<engine::ui::RectTransform>& target) const;
    std::vector<SpreadInfo> Calc_PlayInfos(const engine::Sprite& iconSprite, engine::Vec2 iconSize, int count);

    engine::Routine RoutinePlay(engine::Sprite iconSprite, engine::Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                                OnFinishAbsorb onFinishAbsorb);
    engine::Routine RoutineSpread(SpreadInfo info);
    engine::Routine RoutineAbsorb(SpreadInfo info, float seconds);
    engine::Routine RoutineGlide(engine::Ref<CurrencyParticle> particle, Glide glide);

    std::size_t _lastUsedPartialIndex = 0;
    engine::Ref<engine::ui::RectTransform> _calcSupportRTF;
    engine::Event<> _onAbsorbPartial;
};

} // namespace Tamberlo
