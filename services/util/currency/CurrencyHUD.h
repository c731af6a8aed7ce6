#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/async/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"

namespace engine {
class Animator;
}

namespace Tamberlo {

class CurrencyEffector;

/// A label and an icon for one currency, which counts a gain up while particles fly into the icon. Derive from
/// CurrencyHUDBase or CurrencyHUDBase_BigInt. Of the enabled counters of one type only the newest animates.
/// `Partial` holds sums and part-counted gains.
template <class Value, class Partial>
class CurrencyHUD : public engine::Component {
public:
    using Callback = std::function<void(const Value&)>;

    bool UseAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;
    int _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8f;
    /// Each of these may be absent.
    engine::Ref<CurrencyEffector> _fx;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::Animator> _iconAnim;
    engine::Ref<engine::ui::Label> _valueTMP;

    void Refresh(bool useSkipAnim) { Refresh(GetCurrencyValue_FromUserData(), useSkipAnim); }
    void Refresh(const Value& value, bool useSkipAnim);
    /// Refreshes every enabled counter of a type. Unless forced, a repeat of this frame's last value is skipped.
    static void RefreshAll(std::type_index key, const Value& value, bool force);
    /// The counter of that type that was enabled last, or none.
    static engine::Ref<CurrencyHUD> GetFocusedHUD(std::type_index key);

    void SetAbsorbPoint_FromUI(engine::Vec3 worldPosition);
    void SetSpreadPoint_FromUI(engine::Vec3 worldPosition);
    /// Gives the particles another look than the icon's.
    void SetFxInfo(engine::Sprite sprite, engine::Vec2 size);
    void ClearFxInfo() { SetFxInfo({}, {}); }

protected:
    /// The least seconds between two icon animations, and between two haptic ticks.
    virtual float Interval_Anim() const { return 0.1f; }
    virtual float Interval_Haptic() const { return 0.1f; }
    virtual void _Awake() {}
    virtual void _OnDestroy() = 0;
    virtual void _OnEnable() {}
    virtual void _OnDisable() {}
    virtual void _Start() = 0;
    virtual void _OnAbsorbParticle() = 0;
    virtual void PlayIconAnim();
    virtual void PlayHaptic() = 0;
    /// Subscribe to the currency's changes, and unsubscribe. Both get the very same object.
    virtual void RegistEvent(const Callback& callback) = 0;
    virtual void UnregistEvent(const Callback& callback) = 0;
    /// Draws whatever there is beyond the label.
    virtual void _ApplyValue_ForUI(const Value& value) = 0;
    virtual Value GetCurrencyValue_FromUserData() const = 0;
    virtual std::string ValueToString(const Value& value) const;

    void RefreshAll_CurrentType(const Value& value) { RefreshAll(typeid(*this), value, false); }

private:
    struct ObtainInfo {
        Partial Current;
        Partial Target;
    };
    struct HUDInfos;

    void OnCreate() final;
    void OnEnable() final;
    void OnStart() final { _Start(); }
    void OnDisable() final;
    void OnDestroy() final;

    static HUDInfos& InfosOf(std::type_index key);
    void ApplyValue_ForUI();
    engine::Routine Co_PlayFx(std::shared_ptr<ObtainInfo> gain);
    void OnAbsorbParticle();

    /// What is shown, less the gains that are still counting up.
    Partial _value = 0;
    double _lastAnimAt = 0;
    double _lastHapticAt = 0;
    engine::Sprite _fxIcon;
    engine::Vec2 _fxSize;
    std::list<std::shared_ptr<ObtainInfo>> _obtainInfos;
    Callback onChanged = [this](const Value& value) { RefreshAll_CurrentType(value); };
};

} // namespace Tamberlo
