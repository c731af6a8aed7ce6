#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

/// The developer panel of test builds.
class Cheat : public engine::Component {
public:
    /// Shown while ads are skipped.
    engine::Ref<engine::ui::Image> Adimage;
    engine::Ref<engine::ui::Button> AdBtn;
    engine::Ref<engine::ui::Label> Adtext;
    engine::Ref<engine::ui::Button> TutorialSkipBtn;
    engine::Ref<engine::ui::Button> StageMoveBtn;
    engine::Ref<engine::ui::Button> ReportBtn;
    engine::Ref<engine::ui::Button> PopUpBtn;
    engine::Ref<engine::ui::Button> PlayerCheatBtn;
    engine::Ref<engine::ui::Button> TimeCheatBtn;
    engine::Ref<LogViewer> logViewer;
    float speedMultiplier = 2;
    float originSpeed = 1;
    bool timeCheat = false;

    /// A release's version ends in ".0"; any other is a test build's.
    static bool IsReleaseBuild();
    static void GrantTickets(float tickets);

    void CheatInit();
    void CheatStart();

    static void VerCheckBTN();
    static void MoneyCheatBTN();
    static void TicketCheatBTN();
    void ADCheatBTN();
    void POPupBTN();
    void ReportBTN();
    /// Deletes every save and quits.
    static void ResetBTN();
    /// Completes the selected stage, then loads it again or, with `Jump`, the next one.
    static void StageToMoveBTN(bool Jump);
    void PlayerCheat();
    void TimeMultiplierCheat();

private:
    void OnStart() override;

    void ShowAdSwitch(bool skipping);
};

} // namespace VELMODEV
