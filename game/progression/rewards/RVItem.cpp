#include "game/progression/rewards/RVItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Roster.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/characters/carrying/ObjShaker.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/Looks.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/areas/AreaManager.h"
#include "game/progression/areas/AreaSet.h"
#include "game/progression/areas/AreaUnlockTrigger.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/ConfirmUI.h"
#include "game/progression/rewards/DancingMascotManager.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/ui/hud/UIIndicator.h"

namespace VELMODEV {

using namespace engine;

void RVItem::OnEnable() { PerRun<Roster<RVItem>>().Add(*this); }
void RVItem::OnDisable() { PerRun<Roster<RVItem>>().Remove(*this); }

void RVItem::ForEachShownMascot(const std::function<void(const Node&)>& visit) {
    PerRun<Roster<RVItem>>().ForEach([&visit](const RVItem& pickup) {
        if (!pickup.dollStaffModelingParent || !pickup.dollStaffModelingParent->IsActive()) return;
        for (const Ref<Node>& figure : pickup.dollStaffModelingParent->Children())
            if (figure->IsActiveSelf()) visit(*figure);
    });
}

void RVItem::Init(RVItemType type, RVCreatePoint& spawner, int randomNum, int loopId) {
    isClaimed = isOffered = isOne = isReached = false;
    getRandomNum = randomNum;
    rvManager = spawner;
    rvID = loopId;
    rvItemType = type;
    for (const Ref<Node>& models : {rideModelingParent, moneyModelingParent, dollStaffModelingParent})
        ShowOnlyChild(models, -1);
    GetNode().SetRotation(kNoRotation);

    switch (type) {
        case RVItemType::Mascot:
            mascotState = static_cast<DollState>(DataManager::user().SelectedStage);
            ShowStageLook(dollStaffModelingParent);
            mascotNameKey = NameOf(mascotState);
            UIIndicator::Instance().CreateBuff(mascotNameKey, MainPlaceRvList::None);
            GetNode().FaceTowards(Camera::Main()->GetNode().Position());
            break;
        case RVItemType::Speed:
            rideState =
                static_cast<RideState>(Dice().Range(IntOf(RideState::KickScooter), IntOf(RideState::Broom) + 1));
            ShowOnlyChild(rideModelingParent, IntOf(rideState) - IntOf(RideState::KickScooter));
            break;
        case RVItemType::Money:
            moneyState = static_cast<MoneyState>(Dice().Range(0, 2));
            ShowOnlyChild(moneyModelingParent, IntOf(moneyState));
            ShowStageLook(moneyModelingParent->Child(IntOf(moneyState)));
            break;
        default: break;
    }

    // The spawner puts a pickup on the free point nearest the player, which can be right where they stand, or where
    // they stood when its card was closed and it then went and came back. They did not stop for it there: it offers
    // itself once they have stepped off and on again, as a pad that appears under them waits to be paid.
    // Its volume takes its shape from the look shown as it is enabled, which for one from the pool was the last look:
    // enabled again, it takes this one's, before it looks for the player in it.
    if (GetNode().IsActiveSelf()) {
        GetNode().SetActive(false);
        GetNode().SetActive(true);
    }
    isOne = PlayerStandsOnIt();
}

bool RVItem::PlayerStandsOnIt() const {
    const Ref<Collider> volume = Sibling<Collider>();
    return volume && Player::StandsIn(*volume);
}

std::string RVItem::GetState(RVItemType type) const {
    switch (type) {
        case RVItemType::Money: return NameOf(moneyState);
        case RVItemType::Speed: return NameOf(rideState);
        case RVItemType::Mascot: return NameOf(mascotState);
        default: return {};
    }
}

const RvItemSettingData& RVItem::Row() const { return GameInfo::RvItemSetting().at(GetState(rvItemType)); }

void RVItem::OnTriggerStay(Collider& other) {
    // Nothing more once claimed, and the rewards keep `isOne`: clearing it would reopen the popup under the coins.
    if (!Player::Owns(other) || isOne || isClaimed) return;
    isReached = true;
    // A player who has been stopped by a show has not stopped for the pickup. Nor has one whose drag was let go in
    // this frame: these steps come before the frame's walk, which still takes them on for the time it was held, and
    // past the pickup if they were only crossing it. Nor one whom a step found only along the way they came.
    if (!Player::StoppedIn(*Sibling<Collider>())) return;
    isOne = true;
    isReached = false;

    UIIndicator& hud = UIIndicator::Instance();
    switch (rvItemType) {
        case RVItemType::Money: {
            const int money = Truncate(std::nearbyint(Row().GetMoneyPercent * static_cast<float>(MoneyBase())));
            hud.PopUpConfirmUI([this, money] { GiveMoney(money); }, *this, Row(), money, 0);
            break;
        }
        case RVItemType::Speed: hud.PopUpConfirmUI([this] { GiveRide(); }, *this, Row(), 0, IntOf(rideState)); break;
        case RVItemType::Mascot: hud.PopUpConfirmUI([this] { GiveMascot(); }, *this, Row(), 0, 0); break;
        default: break;
    }
}

void RVItem::OnTriggerExit(Collider& other) {
    if (Player::Owns(other)) isOne = isReached = false;
}

int RVItem::MoneyBase() {
    constexpr int kWithNothingOnOffer = 200;
    const AreaManager& areas = AreaManager::Instance();
    const TriggerManager& pads = TriggerManager::Instance();
    const auto& table = TriggerManager::TriggerSettingDic();
    int dearest = 0;

    const auto nextArea = static_cast<Area>(areas.lastArea + 1);
    if (areas._areaSetsDict.contains(nextArea) && areas.IsOpen(PadOf(nextArea))) {
        dearest = areas._areaSetsDict.at(nextArea)->areaTrigger->_prise;
    }
    for (const auto& [key, remaining] : pads._triggerSaveData._savetriggerdata) {
        // The last pad is never on offer: its row's cost is a placeholder, and the pad itself is free.
        if (key != kEndTriggerKey) {
            dearest = std::max(dearest, table.at(key).cost);
            continue;
        }
        for (const std::string& last : table.at(key).needkey) {
            if (table.at(last).exp > 0) dearest = std::max(dearest, table.at(last).cost);
        }
        break;
    }
    return dearest > 0 ? dearest : kWithNothingOnOffer;
}

Task RVItem::GiveMoney(int money) {
    UIIndicator& hud = UIIndicator::Instance();
    SoundManager::PlaySFXOneShot(SFX::SE_CollectMoney);
    DataManager::user().AddMoney(money);
    co_await hud.MoneyMoveToUI(money, hud.confirmUI->valueImg->GetNode());
    ReturnObject();
}

void RVItem::GiveRide() {
    SoundManager::PlaySFXOneShot(SFX::SE_Upgrade);
    UIIndicator::Instance().CreateBuff(Row().nameKey, MainPlaceRvList::None);
    Player& player = Player::Instance();
    player.rideState = rideState;
    player.SetAnimState();
    player.objShaker->HolderSet();
    ReturnObject();
}

void RVItem::GiveMascot() {
    SoundManager::PlaySFXOneShot(SFX::SE_Upgrade);
    DancingMascotManager::Instance().Init(GetNode().Position(), rvManager);
    ReturnObject();
    UIIndicator::Instance().RemoveBuff(Row());
}

void RVItem::ReturnObject() {
    rvManager->ReturnRvItemToPool(this);
    rvManager->postUseInterval.push_back(rvID);
}

} // namespace VELMODEV
