/*
 * Decides when the social offer comes up by itself, and shows it. SetSpawnSnsUI compares today
 * with the stored day and, if they differ, waits for a delay and then for the popup's go-ahead.
 * The cancel token and that go-ahead belong to the SnsPopUp singleton, with which the button
 * registers on creation.
 */
#include "game/ui/settings/SnsBtn.h"

#include "engine/async/Wait.h"
#include "engine/storage/Preferences.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/ObjectPool.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/settings/SnsPopUp.h"
#include "services/util/text/DateTime.h"

using namespace engine;

namespace VELMODEV {

namespace {

/// The day of the month of the last offer, or of the first launch.
constexpr const char* kDateKey = "Date";
constexpr int kOfferAfterMs = 90'000;

} // namespace

void SnsBtn::OnCreate() { SnsPopUp::Instance().BtnInit(*this, *reddotIcon); }

Task SnsBtn::SetSpawnSnsUI() {
    SnsPopUp::Instance().SnsPopUpcancellationtoken.Renew();
    // Taken after Renew, which ends any earlier wait; a token taken before it would already be
    // cancelled.
    const CancelToken leaving = SnsPopUp::Instance().SnsPopUpcancellationtoken.Token();
    const int today = Tamberlo::DateTime::Now().DayOfMonth();
    const int lastDay = Prefs().GetInt(kDateKey);
    if (lastDay == 0) Prefs().SetInt(kDateKey, today);
    // Days run from 1 to 31, so 0 means none is stored yet. A first launch stores its day and
    // offers nothing; with 14 stored, the 14th ends here and the 15th goes on.
    if (lastDay == 0 || lastDay == today) co_return;

    co_await DelayMs(kOfferAfterMs, leaving);
    co_await Until([] { return SnsPopUp::Instance().isSnsPopupwait; }, leaving);
    UIIndicator::Instance().MapBtn_OnOff(false);
    // Stored only once the offer is due to show, so a cancelled wait leaves it open for a later
    // try.
    Prefs().SetInt(kDateKey, today);
    SetSnspopup();
}

void SnsBtn::SetSnspopup() {
    Node& popup = ObjectPool::Instance().GetObjectFromPool("UI_SNSPopUp");
    popup.SetLocalScale(1).Get<SnsPopUp>()->SetSnsPopupUI_Init();
    Player::Instance().PlayerMove(true);
}

} // namespace VELMODEV
