/*
 * Runs the developer panel, whose buttons grant money and tickets, skip ads, boost the player or
 * the clock, show the log, wipe the saves and move between stages. DataManager::cheat() decides
 * whether the panel shows at start: CheatInit hides it while the flag is off, and CheatStart sets
 * the flag, shows the panel and matches its buttons to the current state. The toggles flip a
 * stored state, apply it and then recolour their button to match.
 */
#include "game/ui/developer/Cheat.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/LocalDatabase.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/developer/LogViewer.h"
#include "game/ui/developer/StageCompletion.h"
#include "game/ui/map/StageTravel.h"
#include "game/ui/map/UIMap.h"
#include "game/ui/settings/SnsBtn.h"
#include "game/ui/settings/SnsPopUp.h"
#include "services/app/ads/AdsHelper.h"
#include "services/sdk/GameStats.h"

using namespace engine;

namespace VELMODEV {

using Tamberlo::AdsHelper;

namespace {

constexpr Color kYellow = Rgb(0xFFEB04);
constexpr Color kGreen = Rgb(0x00FF00);
constexpr Color kCyan = Rgb(0x00FFFF);

constexpr int kMoneyGrant = 100'000;
constexpr float kTicketGrant = 10;
constexpr int kBoostedSpeed = 6;
constexpr int kBoostedCapacity = 15;

void Paint(const ui::Button& button, Color color) { button.GetNode().GetInChildren<ui::Image>()->color = color; }

const std::string& AppVersion() { return Runtime::Current().Options().appVersion; }

} // namespace

// The ending alone decides: 2.3.0 is a release, while 2.3.1 and 2.10 are not.
bool Cheat::IsReleaseBuild() { return AppVersion().ends_with(".0"); }

void Cheat::CheatInit() {
    logViewer->SetEnabled(false);
    if (!DataManager::cheat()) GetNode().SetActive(false);
}

void Cheat::OnStart() {
    if (DataManager::cheat()) CheatStart();
}

void Cheat::CheatStart() {
    DataManager::cheat() = true;
    GetNode().SetActive(true);
    // CheatStart runs again each time the panel is reopened, so the old handler goes first.
    // Otherwise one tap would call the skip several times.
    TutorialSkipBtn->onClick.Clear();
    if (ProductionManager::Instance().tutorialOrder >= TutorialOrder::TutorialEnd) {
        TutorialSkipBtn->GetNode().SetActive(false);
    } else {
        TutorialSkipBtn->onClick.Subscribe([] { ProductionManager::Instance().TutorialSkipBtn(); });
    }
    ShowAdSwitch(AdsHelper::Interstitial::IsOnSkippedCheat());
}

void Cheat::ShowAdSwitch(bool skipping) {
    Adtext->SetText(skipping ? "광고OFF" : "광고ON");
    Paint(*AdBtn, skipping ? kWhite : kYellow);
    Adimage->GetNode().SetActive(skipping);
}

void Cheat::VerCheckBTN() {
    Use<Tamberlo::Sdk::GameStats>().SetBuild(AppVersion());
    Log("{}", AppVersion());
}

void Cheat::MoneyCheatBTN() { DataManager::user().AddMoney(kMoneyGrant); }

void Cheat::TicketCheatBTN() { GrantTickets(kTicketGrant); }

// PassTicket with an argument sets the balance, so the grant is added to the current one: 3
// tickets and a grant of 10 make 13.
void Cheat::GrantTickets(float tickets) { DataManager::user().PassTicket(DataManager::user().PassTicket() + tickets); }

void Cheat::ADCheatBTN() {
    // Skipping turns on when both flags are off. If just one is on, the tap clears both, so the
    // two kinds of ad leave here in the same state.
    const bool skip = !AdsHelper::Interstitial::IsOnSkippedCheat() && !AdsHelper::RewardedVideo::IsOnSkippedCheat();
    AdsHelper::Interstitial::IsOnSkippedCheat(skip);
    AdsHelper::RewardedVideo::IsOnSkippedCheat(skip);
    ShowAdSwitch(skip);
    if (skip) {
        AdsHelper::Banner::Hide();
    } else {
        AdsHelper::Banner::Show();
    }
}

void Cheat::POPupBTN() {
    if (SnsPopUp::AllFollowBoolCheck()) {
        PopUpBtn->GetNode().SetActive(false);
    } else {
        SnsBtn::SetSnspopup();
    }
}

void Cheat::ReportBTN() {
    logViewer->SetEnabled(!logViewer->IsEnabled());
    Paint(*ReportBtn, logViewer->IsEnabled() ? kCyan : kWhite);
}

void Cheat::ResetBTN() {
    Log("리셋");
    LocalDatabase::DeleteAllData();
    Runtime::Current().RequestQuit();
}

void Cheat::StageToMoveBTN(bool Jump) {
    if (StageTravel::IsUnderWay()) return;
    // Completes the stage before the move, because the move is what loads the new state.
    CompleteSelectedStage();
    // The remainder wraps the last stage round to the first: with six stages, index 5 and `Jump`
    // give 6 % 6 = 0. Without `Jump` the index stays as it is and the same stage loads again.
    const int next = (IntOf(DataManager::user().SelectedStage) + (Jump ? 1 : 0)) % User::StageCount();
    ObjectPool::Instance().GetObjectFromPool("UI_Map").Get<UIMap>()->MoveStage(Stage{next}, true);
}

void Cheat::PlayerCheat() {
    // A reference, so the flip below is stored in ProductionManager and not in a local copy.
    bool& boosted = ProductionManager::Instance().cheat;
    boosted = !boosted;
    Player& player = Player::Instance();
    if (boosted) {
        player.PlayerCheat(kBoostedSpeed, kBoostedCapacity);
    } else {
        player.PlayerPowerSetting();
        player.PlayerSpeedSetting();
    }
    Paint(*PlayerCheatBtn, boosted ? kGreen : kWhite);
}

void Cheat::TimeMultiplierCheat() {
    timeCheat = !timeCheat;
    // Sets the scale outright instead of multiplying it, so repeated taps switch between 2 and 1
    // with the default fields and never add up.
    PerRun<Clock>().timeScale = timeCheat ? speedMultiplier : originSpeed;
    Paint(*TimeCheatBtn, timeCheat ? kGreen : kWhite);
}

} // namespace VELMODEV
