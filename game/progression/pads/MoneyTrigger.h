#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/characters/Fwd.h"
#include "game/core/Enums.h"
#include "game/facilities/Fwd.h"
#include "game/progression/pads/TriggerMoneyAnimation.h"

namespace VELMODEV::Component::Trigger {

/// A pad that takes money and then does something, which its subclass decides. Its node needs a BoxCollider.
class MoneyTrigger : public engine::Component {
public:
    bool isCamMove = false;
    bool isOnlyArrow = false;
    /// Where the camera and the arrow go when the pad appears; with none it just appears.
    engine::Ref<engine::Node> CamPos;
    engine::Ref<engine::ui::Image> _greenGaugeImage;
    engine::Ref<engine::ui::Image> _TriggerImage;
    engine::Ref<engine::ui::Image> _MoneyIcon;
    engine::Ref<engine::ui::Label> _text;
    VELMODEV::TriggerType TriggerType = VELMODEV::TriggerType::None;

    /// The pad's subject, by kind: on its grandparent for a facility, on its parent for the other two.
    engine::Ref<Facility> _facility;
    engine::Ref<WorkerSet> _workerSet;
    engine::Ref<AreaSet> _areaSet;

    std::string _triggerKey;
    int _prise = 0;
    /// What was left to pay when the stage was loaded.
    int _currentprise = 0;
    int _getexp = 0;
    std::unique_ptr<TriggerMoneyAnimation> _moneyAnimation;

    /// Raised once, with the pad's key, when what it sells has been delivered.
    engine::Event<const std::string&> _triggeronFullFilled;
    std::vector<std::string> _needkeys;
    /// The prerequisites paid so far.
    std::set<std::string> _currentkeys;

    void SetCost();
    void SaveDataSetCost();
    void SetCamMove();
    /// Takes note of a paid prerequisite; the last one puts this pad on offer.
    void TriggerOnFullFilledEvent(const std::string& getvalue);
    /// What a production calls to make the pad appear.
    std::function<void()> ShowAction();

    /// Whether the saved game holds what this pad sells.
    virtual bool IsBought() const;

protected:
    void RemoveArrow() const;
    void LogFunnelStep() const;
    void NotifySuccessors();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void FindSubject();
    /// The paid action. The pad is already hidden.
    virtual void Deliver() {}
};

} // namespace VELMODEV::Component::Trigger
