#pragma once

#include <optional>
#include <string>

#include <boost/describe/enum.hpp>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/progression/Fwd.h"

namespace VELMODEV {

/// The boost panel over the plaza. The joystick covers the screen and takes every press, so the panel looks for its
/// own; it answers one per stay on the pad.
class MainPlaceRVHandler : public engine::Component {
public:
    /// The buttons' nodes bear these names, and block the pointer.
    enum class ButtonType { ADBTN, PassTicketBTN };
    BOOST_DESCRIBE_NESTED_ENUM(ButtonType, ADBTN, PassTicketBTN)

    engine::Ref<MainPlaceTriggerController> controller;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::Label> passTicketText;
    engine::Ref<engine::ui::Image> passTicketBTNImg;
    engine::Ref<engine::ui::Image> passTicketIconImg;
    bool isClicked = false;
    std::string RVItemName = "MainPlace";

    static engine::Layer uiLayer() { return engine::LayerNamed("UI"); }
    /// The button that a press at this point would reach.
    std::optional<ButtonType> ButtonAt(engine::Vec2 screenPoint) const;
    void RayCastOnOff(bool isOn);
    void OnClickBuffButton();
    void OnClickPassticketButton();
    engine::Routine CheckRayCast();

private:
    void OnStart() override;
    /// Ends the routing; false when no click was waiting for an answer.
    bool TakeClick();
    void StartBoost();
    /// The boost was asked for and did not start: says why and what to do now, and then, at each further press on
    /// the buttons, that only a step off and on again gives them back.
    void Refuse(const char* why);
    engine::Routine AnswerNoMore();

    int passticketCost = 0;
    engine::Routine ie;
};

} // namespace VELMODEV
