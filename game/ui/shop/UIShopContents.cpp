/*
 * Draws one skin's card and carries out buying, browsing and wearing. The card keeps only the
 * skin's id and a pointer to its table entry; ownership, video count and the worn skin live in the
 * user's data, which Refresh reads anew. Purchases by money, tickets or videos pass through
 * CanBuyNow and end in BuyReflesh, which unlocks, saves and redraws the whole row. Handlers
 * therefore change the user's data first and redraw afterwards.
 */
#include "game/ui/shop/UIShopContents.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Vibration.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/text/LanguageManager.h"
#include "game/progression/rewards/RewardOffer.h"
#include "game/ui/shop/UIShop.h"
#include "game/ui/shop/UserSkinStat.h"

using namespace engine;

namespace VELMODEV::UI {

namespace {

User::UserSkinData& RecordOf(int num) { return DataManager::user().userHasSkinList.at(num); }

Sprite SpriteNamed(const std::string& name) { return ResourcesPoolingManager::Instance().GetSprite(name); }

/// A stage's name as its word and its number, upper-cased: "STAGE 2" for Stage2, "END" for the stage after the last.
std::string StageCaption(Stage stage) {
    // A space goes in only where a digit follows a non-digit, so Stage12 becomes "STAGE 12" and
    // not "STAGE 1 2".
    std::string caption;
    for (const char letter : NameOf(stage)) {
        // The character functions are undefined for negative values, which a plain char may hold.
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isdigit(byte) && !caption.empty() && !std::isdigit(static_cast<unsigned char>(caption.back())))
            caption += ' ';
        caption += static_cast<char>(std::toupper(byte));
    }
    return caption;
}

void ShowAll(std::initializer_list<Ref<Node>> nodes, bool shown) {
    for (const auto& node : nodes) node->SetActive(shown);
}

} // namespace

void UIShopContents::Initialize(int key, UIShop& owner) {
    GetNode().ResetLocalPose();
    shop = owner;
    num = key;
    // Points into the table without copying, so the entry must stay in place while the card is in
    // use.
    skinData = &GameInfo::skinPackageDatas().at(key);
    icon->sprite = SpriteNamed(skinData->icon);
    requireText->SetText(StageCaption(skinData->requireStage));

    // The worn skin's card claims the selection, so the shop opens on it. The scroll waits a
    // frame, by which time the swiper has its positions.
    if (IsWorn()) {
        ChangePlayerSkin();
        TakeSelection();
    }
    Refresh();
}

bool UIShopContents::IsOwned() const { return !RecordOf(num).isLocked; }

bool UIShopContents::IsWorn() const { return DataManager::user().currentSkinNum == num; }

bool UIShopContents::IsStageLocked() const { return DataManager::user().progressStage < skinData->requireStage; }

int UIShopContents::TicketPrice() const {
    // With costDia 10 and 3 tickets off per video, 2 videos leave 10 - 6 = 4, and 4 videos give
    // -2, which is raised to 0.
    return std::max(0, skinData->costDia - RecordOf(num).currentVideoCount * passTicketCost);
}

void UIShopContents::Refresh() {
    ShowAll({lockMaskTrf, lockIconTrf, lockTextTrf, buyBTNTrf}, !IsOwned());
    ShowAll({selectBTNTrf, emptyTrf}, IsOwned());
    ShowAll({selectIcon, selectedTooTrf, checkTrf}, IsWorn());
    requireText->GetNode().SetActive(IsStageLocked());
    LanguageManager::ResizeTextContent(*requireText);
    RefreshPrices();
}

void UIShopContents::RefreshPrices() {
    const bool onSale = !IsStageLocked();
    if (buyMoneyBTN) buyMoneyBTN->interactable = onSale;

    const bool affordable = onSale && RewardOffer::CanPayTickets(TicketPrice());
    // Tests the table price and not the reduced one, so the button stays visible when videos have
    // brought the price down to 0.
    passTicketBTNTrf->SetActive(skinData->costDia > 0);
    buyDiaBTN->interactable = affordable;
    buyPassTicketBTNImg->sprite = affordable ? selectCanBuy_PassTicket : selectCantBuy_Gray;
    costPassTicketBTNImg->sprite = SpriteNamed(affordable ? "Ticket_Icon" : "Ticket_Icon_Gray");
    costPassTicketBTNText->SetText(ExtensionMethods::Convert(TicketPrice()));

    videoBTNTrf->SetActive(skinData->costVideo > 0);
    buyVideoBTN->interactable = onSale;
    buyVideoBTNImg->sprite = onSale ? selectCanBuy_Video : selectCantBuy_Gray;
    costVideoBTNImg->sprite = SpriteNamed(onSale ? "AD_Icon" : "AD_Icon_Gray");
    costVideoBTNText->SetText(fmt::format("{}/{}", RecordOf(num).currentVideoCount, skinData->costVideo));
}

void UIShopContents::AllContentsListRefresh() {
    // A purchase can change what the user can still afford, so the other cards need new prices
    // too.
    for (const auto& card : shop->contentsList) card->Refresh();
}

bool UIShopContents::IsCenterBtn() {
    // Compares an id with a position in the row, which works only while ids run from 0 without
    // gaps in the order of the cards.
    if (num == shop->center) return true;
    shop->SetScrollPosition(num);
    return false;
}

// The centre test comes first because it also scrolls: a buy tap on a side card brings that card
// to the middle and buys nothing, even if it is owned or locked.
bool UIShopContents::CanBuyNow() { return IsCenterBtn() && !IsOwned() && !IsStageLocked(); }

void UIShopContents::PushBuyOnMoney() {
    if (!CanBuyNow()) return;
    User& user = DataManager::user();
    if (user.StageMoney() < static_cast<float>(skinData->costMoney)) {
        SoundManager::PlaySFXOneShot(SFX::SE_Btn_Cancel);
        return;
    }
    Vibration::Vibrate();
    // Payment comes before BuyReflesh, whose save then covers both the spent money and the new
    // skin.
    user.UseMoney(skinData->costMoney);
    BuyReflesh();
}

void UIShopContents::PushBuyOnDiamond() {
    if (!CanBuyNow()) return;
    if (!RewardOffer::CanPayTickets(TicketPrice())) {
        SoundManager::PlaySFXOneShot(SFX::SE_Btn_Cancel);
        return;
    }
    Vibration::Vibrate();
    User& user = DataManager::user();
    // The price must be taken before BuyReflesh, which sets the video count to 0 and with it
    // removes the discount.
    user.PassTicket(user.PassTicket() - static_cast<float>(TicketPrice()));
    BuyReflesh();
}

void UIShopContents::PushBuyOnVideo() {
    if (!CanBuyNow()) return;
    RewardOffer::ShowVideo(*this, RewardOffer::Placement::Player_Skin_Purchased, [this](bool earned) {
        // The answer arrives later, and the skin may have become owned by then, so ownership is
        // tested again.
        if (earned && !IsOwned()) CountVideo();
    });
}

void UIShopContents::CountVideo() {
    Vibration::Vibrate();
    // With costVideo 3, the counts 1 and 2 are saved as progress and also lower the ticket price;
    // the third video completes the purchase.
    if (++RecordOf(num).currentVideoCount < skinData->costVideo) {
        AllContentsListRefresh();
        DataManager::SaveUser_Data(false);
        return;
    }
    Vibration::Vibrate();
    BuyReflesh();
}

void UIShopContents::BuyReflesh() {
    SoundManager::PlaySFXOneShot(SFX::SE_CashRegister, true);
    RecordOf(num).isLocked = false;
    RecordOf(num).currentVideoCount = 0;
    UserSkinStat::StatUpdate();
    DataManager::SaveUser_Data(false);
    AllContentsListRefresh();
}

// Takes no payment and makes no checks. Unlike BuyReflesh it keeps the video count and redraws
// this card alone.
void UIShopContents::Unlock() {
    SoundManager::PlaySFXOneShot(SFX::SE_Upgrade, true);
    RecordOf(num).isLocked = false;
    DataManager::SaveUser_Data(false);
    Refresh();
}

void UIShopContents::PushSelectBTN() {
    if (IsWorn()) return;
    if (!IsOwned()) {
        PushContentMainUIBTN();
        return;
    }
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Basic, true);
    // Must be set before the redraw, since IsWorn compares against it; redrawing every card also
    // removes the marks from the skin worn before.
    DataManager::user().currentSkinNum = num;
    DataManager::SaveUser_Data(false);
    ChangePlayerSkin();
    TakeSelection();
    AllContentsListRefresh();
}

void UIShopContents::PushContentMainUIBTN() {
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Basic, true);
    RefreshSkinInShop();
    TakeSelection();
    Refresh();
}

void UIShopContents::TakeSelection() {
    shop->SetScrollPosition(num);
    UserSkinStat::SetData(num);
    UserSkinStat::StatUpdate();
    // The former card is redrawn before the reference moves on to this one; it is null until a
    // first card is selected.
    if (shop->prevSelected) shop->prevSelected->Refresh();
    shop->prevSelected = this;
}

void UIShopContents::ChangePlayerSkin() {
    Player& player = Player::Instance();
    // The model's node name serves as the skin code, so reopening the shop does not rebuild a
    // model already worn.
    if (player.anim->GetNode().name != skinData->skinCode) {
        CharacterModel::TakeOff(player.GetNode(), player.anim);
        const CharacterModel& model = CharacterModel::PutOn(player.GetNode(), skinData->skinCode);
        model.GetNode().SetLayerOfTree(LayerNamed(skinLayerName));
        // The old animator was needed by TakeOff; from here the player must use the new one, and
        // SetAnimState has to follow to bring it to the player's current state.
        player.anim = model.anim;
        player.SetAnimState();
    }
    RefreshSkinInShop();
}

// The preview is a separate model from the player's and goes on its own layer.
void UIShopContents::RefreshSkinInShop() { shop->ShowModel(skinData->skinCode, shopLayerName); }

} // namespace VELMODEV::UI
