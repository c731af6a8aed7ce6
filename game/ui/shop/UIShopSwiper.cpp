/*
 * Moves the shop's carousel and lists the bonuses of the centred card. InitializePosArray gives
 * each card a scroll position from 0 to 1, and OnUpdate follows the finger while it is held and
 * otherwise eases to the nearest card. Select acts when the centred index changes: it informs the
 * shop, rescales the cards and rebuilds the list. WhichBtnClicked jumps straight to a card
 * instead. Card indices double as skin ids here, so the two must match.
 */
#include "game/ui/shop/UIShopSwiper.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/ScrollView.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/NumberText.h"
#include "game/core/text/TextRebuilder.h"
#include "game/ui/shop/UIShop.h"
#include "game/ui/shop/UISkinShopShowingText.h"
#include "game/ui/shop/UserSkinStat.h"

using namespace engine;

namespace VELMODEV {

namespace {

using Category = UIShopSwiper::SkillCategory;
using Type = UIShopSwiper::SkillType;

/// The share of the way to the nearest card that the carousel goes each frame.
constexpr float kSnapRate = 0.1f;
constexpr float kSideCardScale = 0.8f;
constexpr float kCardScaleSeconds = 0.1f;

// Rows of the localisation table.
constexpr int kPowerRow = 0;
constexpr int kSpeedRow = 1;
// The categories take the rows from here in enum order: five of them fill rows 6 to 10, just
// before kActiveRow.
constexpr int kFirstCategoryRow = 6;
constexpr int kActiveRow = 11;
constexpr int kPassiveRow = 12;

// One possible line of the list; a value of 0 or less leaves it out.
struct Bonus {
    Category category;
    Type type;
    int titleRow;
    float value;
    std::string_view unit;
};

/// Of the skin that the shop is showing, in the order of the list.
std::vector<Bonus> Bonuses() {
    using Stat = UserSkinStat;
    constexpr int shown = Stat::kShown;
    constexpr Type active = Type::ActiveSkill;
    constexpr Type passive = Type::PassiveSkill;
    return {
        {Category::Player, active, kPowerRow, Stat::GetPlayerPowerUp(shown), ""},
        {Category::Player, active, kSpeedRow, Stat::GetPlayerSpeedUp(shown), "%"},
        {Category::Player, passive, kSpeedRow, Stat::GetModelingPassivePlayerSpeed(), ""},
        {Category::AllStaff, active, kPowerRow, Stat::GetAllWorkerPowerUp(shown), ""},
        {Category::AllStaff, active, kSpeedRow, Stat::GetAllWorkerSpeedUp(shown), "%"},
        {Category::Cleaner, active, kPowerRow, Stat::GetCleanWorkerPowerUp(shown), ""},
        {Category::Cleaner, active, kSpeedRow, Stat::GetCleanWorkerSpeedUp(shown), "%"},
        {Category::Cleaner, passive, kPowerRow, Stat::GetPassiveCleanWorkerPower(), ""},
        {Category::Mechanic, active, kPowerRow, Stat::GetMaintenanceWorkerPowerUp(shown), ""},
        {Category::Mechanic, active, kSpeedRow, Stat::GetMaintenanceWorkerSpeedUp(shown), "%"},
        {Category::Carrier, active, kPowerRow, Stat::GetDeleveryWorkerPowerUp(shown), ""},
        {Category::Carrier, active, kSpeedRow, Stat::GetDeleveryWorkerSpeedUp(shown), "%"},
    };
}

// Counts children, so it relies on returned rows having left the list and must run after the new
// ones are added.
void ShowIfFilled(Node& list, Node& title) {
    list.SetActive(list.ChildCount() > 0);
    title.SetActive(list.ChildCount() > 0);
}

} // namespace

std::string UIShopSwiper::SkillCategoryDic(Category category) {
    // Indexed by the category's number, so a new category needs a colour here and a table row in
    // the same place; at() throws beyond the last colour.
    constexpr std::array kColors{"#f4e569", "#94e38e", "#88e0e1", "#88e0e1", "#88e0e1"};
    return fmt::format("<color={}>{}</color>", kColors.at(IntOf(category)),
                       LanguageManager::GetLanguageData(kFirstCategoryRow + IntOf(category)));
}

void UIShopSwiper::InitializePosArray() {
    const int cards = shop->contentsTrf->ChildCount();
    // Five cards lie 0.25 apart, at 0, 0.25, 0.5, 0.75 and 1. The lower bound of 1 avoids dividing
    // by zero for a single card, which sits at 0.
    const float distance = 1 / static_cast<float>(std::max(cards - 1, 1));
    pos.clear();
    for (int card = 0; card < cards; ++card) pos.push_back(distance * static_cast<float>(card));
}

Routine UIShopSwiper::InitPadding() {
    // The widths read below are set by the layout and the card sizer, so a frame is left for them.
    co_await NextFrame();
    const Node& row = *shop->contentsTrf;
    if (row.ChildCount() == 0) co_return;
    // Padding of half the view less half a card lets the first and last cards reach the middle: a
    // view of 1080 and a card of 301 give 540 - 150 = 390.
    const auto halfWidth = [](Node& node) { return std::trunc(ui::RectOf(node).Size().x / 2); };
    horizontal->rules.padding.left = horizontal->rules.padding.right =
        halfWidth(*row.Parent()) - halfWidth(row.Child(0));
    horizontal->Arrange();
    // Set after the arranging, since new padding changes the length that the normalised position
    // refers to.
    scrollbar->SetNormalizedPosition(scroll_pos);
    for (int card = 0; card < row.ChildCount(); ++card)
        row.Child(card).SetLocalScale(card == NearestCard() ? 1 : kSideCardScale);
}

void UIShopSwiper::OnUpdate() {
    // Until positions exist there is no nearest card to read from the array.
    if (pos.empty()) return;
    if (PerRun<ui::PointerInput>().IsHeld()) {
        scroll_pos = scrollbar->NormalizedPosition();
    } else {
        // Each frame covers a tenth of what remains: from 0.30 towards 0.25 it goes to 0.295, then
        // 0.2905. The step does not depend on the frame's duration.
        ScrollTo(Lerp(scroll_pos, pos.at(NearestCard()), kSnapRate));
    }
    Select(NearestCard());
}

void UIShopSwiper::ScrollTo(float position) {
    scroll_pos = position;
    scrollbar->SetNormalizedPosition(position);
}

int UIShopSwiper::NearestCard() const {
    // On a tie the earlier card wins: 0.125 between cards at 0 and 0.25 gives card 0.
    const auto nearest = std::ranges::min_element(pos, {}, [this](float at) { return std::abs(at - scroll_pos); });
    return static_cast<int>(nearest - pos.begin());
}

void UIShopSwiper::Select(int index) {
    // OnUpdate calls this every frame, so without the early return the tweens and the list would
    // restart constantly.
    if (index == lastSelectedIndex) return;
    lastSelectedIndex = index;
    shop->SelectCenter(index);
    for (const auto& card : shop->contentsTrf->Children()) {
        // A card may still be scaling from the last change, and two tweens would pull it to
        // different sizes.
        tween::KillAll(*card);
        tween::Scale(*card, card->SiblingIndex() == index ? 1 : kSideCardScale, kCardScaleSeconds);
    }
    RefreshAbilityText(index);
}

Routine UIShopSwiper::WhichBtnClicked(int num) {
    // Cards ask for this while they are being dealt, before the positions are rebuilt; the wait
    // lets that finish, and an index still out of range is dropped.
    co_await NextFrame();
    if (num < 0 || num >= std::ssize(pos)) co_return;
    // Moving scroll_pos as well keeps the next OnUpdate from easing back to the former card.
    ScrollTo(pos.at(num));
    Select(num);
    // Select does nothing when the card was already centred, so the list is refreshed here in any
    // case.
    RefreshAbilityText(num);
}

void UIShopSwiper::RefreshAbilityText(int num) {
    // Old rows go back to the pool first, or the new bonuses would be added below those of the
    // previous skin.
    for (const auto& list : {shop->activeSkillListTrf, shop->passiveSkillListTrf}) {
        for (const auto& row : list->Children()) ObjectPool::Instance().ReturnObjectToPool(*row);
    }
    shop->skinNameTitleText->SetText(GameInfo::skinPackageDatas().at(num).skinName.at(IntOf(LanguageManager::lang())));
    TextRebuilder::TextRebuild(*shop->skinNameTitleText);
    skilltext->SetText(LanguageManager::GetLanguageData(kActiveRow));
    skillPassiveText->SetText(LanguageManager::GetLanguageData(kPassiveRow));

    // Chooses the skin whose values Bonuses reads, so it must come before the loop.
    UserSkinStat::SetData(num);
    for (const Bonus& bonus : Bonuses()) {
        if (bonus.value <= 0) continue;
        AddRow(bonus.category, bonus.type, LanguageManager::GetLanguageData(bonus.titleRow),
               fmt::format("+{}{}", OneDecimal(bonus.value), bonus.unit));
    }
    ShowIfFilled(*shop->activeSkillListTrf, *shop->activeSkillTitleTrf);
    ShowIfFilled(*shop->passiveSkillListTrf, *shop->passiveSkillTitleTrf);
}

void UIShopSwiper::AddRow(Category category, Type type, const std::string& title, const std::string& value) {
    Node& row = ObjectPool::Instance().GetObjectFromPool("UISkinShopSkill");
    row.SetParent(type == Type::ActiveSkill ? shop->activeSkillListTrf : shop->passiveSkillListTrf);
    row.Get<UISkinShopShowingText>()->SetText(SkillCategoryDic(category), title, value);
    // The pose is reset after the parent is set, as it is relative to that parent, and the row is
    // shown once its text is in.
    row.ResetLocalPose().SetActive(true);
}

} // namespace VELMODEV
