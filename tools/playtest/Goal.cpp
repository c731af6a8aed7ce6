/*
 * Reads a goal's text once, into a kind with a pad key or a stage number, and later answers from
 * the game's current state whether it has been reached. Text in no known form is refused at once,
 * but a wrong pad key shows only when the goal is checked.
 */
#include "tools/playtest/Goal.h"

#include "game/core/save/DataManager.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "tools/playtest/Sights.h"

using namespace engine;
using namespace VELMODEV;

namespace playtest {

Goal::Goal(const std::string& text) : lastStage(User::StageCount()) {
    // Without a colon, `find` gives `npos`, and adding one wraps to zero, so the argument is the
    // whole text.
    const std::string argument = text.substr(text.find(':') + 1);
    if (text.empty()) return;

    if (text == "tutorial") {
        kind = Kind::Tutorial;
    } else if (text == "end") {
        kind = Kind::Stage;
    } else if (text.starts_with("pad:") && !argument.empty()) {
        kind = Kind::Pad;
        padKey = argument;
        // The pad is in the stage being played, whichever that is.
        lastStage = 1;
    } else if (text.starts_with("stage:") && argument.size() == 1 && argument[0] >= '1' &&
               argument[0] - '0' <= lastStage) {
        kind = Kind::Stage;
        lastStage = argument[0] - '0';
    } else {
        throw std::invalid_argument("There is no goal called " + text);
    }
}

bool Goal::IsReached() const {
    switch (kind) {
        case Kind::None: return false;
        case Kind::Tutorial: return ProductionManager::Instance().tutorialOrder == TutorialOrder::TutorialEnd;
        // Being in a later stage is enough: `stage:2` is reached once stage 2 is finished or stage
        // 3 has begun.
        case Kind::Stage: return StageNumber() > lastStage || (StageNumber() == lastStage && IsStageFinished());
        case Kind::Pad: break;
    }
    const Ref<MoneyTrigger> pad = TriggerManager::Instance().FindPad(padKey);
    if (!pad) throw std::invalid_argument("This stage has no pad called " + padKey);
    return pad->IsBought();
}

} // namespace playtest
