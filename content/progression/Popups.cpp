/*
 * Lays out the popups in which the player collects a level's reward, picks a facility's variant,
 * upgrades in the office or takes a gift, and two small images besides. A builder gives its root a
 * view component, makes the widgets, stores them in the view's fields and binds the buttons to the
 * view's methods; what happens after that is the view's affair. The view has to exist before the
 * buttons, because they are bound to it, and some frame names are read from it. Registration hands
 * the builders over under pool names, with the popups wrapped so that they start out closed.
 */
#include "content/progression/Popups.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "content/facilities/Facilities.h"
#include "content/ui/Screens.h"
#include "content/ui/Widgets.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Templates.h"
#include "game/progression/rewards/ConfirmUI.h"
#include "game/progression/stars/LevelUp.h"
#include "game/progression/upgrades/FacilityUpgradeUI.h"
#include "game/progression/upgrades/FacilityUpgradeUIContent.h"
#include "game/progression/upgrades/UpgradeContent.h"
#include "game/progression/upgrades/UpgradeUI.h"

namespace content {

using namespace engine;
using namespace widgets;
using namespace VELMODEV;

namespace {

/// Behind a ride's portrait, whose pale colours would be lost on a white card.
constexpr Color kSky = Rgb(0x7CCBF5);

// The chooser's order is one above the offer's and the level-up's is above both. The office gives
// no order and takes the default of `Popup`.
constexpr int kOfferOrder = 10;
constexpr int kChooserOrder = 11;
/// A level can be reached while any other popup is open.
constexpr int kLevelUpOrder = 14;

/// A sticker over a button's upper right corner.
void Sticker(const ButtonParts& button, std::string text) {
    // The two plates are circles: 48 is half of 96, and the red one, inset by 6, is 84 across with
    // a radius of 42. That leaves an even ring of ink 6 wide. The inset and both radii have to
    // change together with the size.
    Node& disc = Plate(button.image.GetNode(), kInk, CenteredAt(kTopRight, {-16, 6}, {96, 96}), 48).GetNode();
    disc.SetLocalRotation(Euler(0, 0, -12));
    Plate(disc, ColorOf(Tone::Red), Stretched(6), 42);
    Text(disc, std::move(text), 52, Stretched(8));
}

/// What the picture of what a new level brings is of. The pad's upgrade arrow, when that is an upgrade: the facility in
/// it may stand in the park already, in a plainer look. And the name of the park that it shows a ride of, when that is
/// the next park, which the last level opens: the ride is new to the player, though it may look like one of this park.
class ShowcaseMarks : public engine::Component {
public:
    ShowcaseMarks(Ref<Image> picture, Ref<Node> badge, Ref<Node> park, Ref<Label> parkName)
        : picture(std::move(picture)), badge(std::move(badge)), park(std::move(park)), parkName(std::move(parkName)) {}

private:
    // The marks follow the picture by watching its sprite, so whoever changes the picture need not
    // know of them. This sits on the showcase and not on a mark, as the marks are switched off in
    // turn.
    void OnUpdate() override {
        // An unchanged sprite costs one comparison a frame, and the name is not formatted again.
        if (checked && shown == picture->sprite) return;
        checked = true;
        shown = picture->sprite;
        badge->SetActive(PicturesAnUpgrade(shown));
        const std::string pictured = ParkPictured(shown);
        // An empty name means that the picture is not of the next park. The plate is then hidden,
        // and its old text may stay, since it is set anew before the plate is next seen.
        park->SetActive(!pictured.empty());
        if (!pictured.empty()) parkName->SetText(fmt::format("{} is open!", pictured));
    }

    Ref<Image> picture;
    Ref<Node> badge;
    Ref<Node> park;
    Ref<Label> parkName;
    Sprite shown;
    // Makes the first update go through even if the picture's sprite equals the empty `shown`;
    // without it the marks could keep the state they were built in.
    bool checked = false;
};

void BuildLevelUp(Node& root) {
    // With no way to close it, `popup.close` is left alone here, while the office and the offer
    // both dereference theirs. The player's answers are the three buttons below.
    const PopupParts popup = Popup(root, "LEVEL UP!", {880, 1180}, {.closable = false, .sortOrder = kLevelUpOrder});
    auto& view = root.Add<LevelUp>();
    view.popup = popup.window;

    // The showcase is filled from back to front: sky, sunburst, picture, then the marks and the
    // star, which would be lost behind the picture if they came before it.
    Node& stage = AddRect(popup.body, "Showcase", Across(1, 0, 450));
    Plate(stage, kSky, Stretched({.left = 10, .right = 10, .top = 10, .bottom = 0}), 48);
    Sunburst(stage, Sized(450, 450), kWhite.WithAlpha(0.8f));
    view.nextAttractionImg = Icon(stage, SharedSprite("Area_Unlock"), Sized(520, 500));
    Node& badge = Icon(stage, SharedSprite("Pad_Upgrade"), CenteredAt(kTopRight, {-90, -80}, {130, 130})).GetNode();
    badge.name = "UpgradeBadge";
    // The badge and the park's plate start hidden, so that neither shows before `ShowcaseMarks`
    // has looked at the picture.
    badge.SetActive(false);
    Node& park = Plate(stage, kInk, CenteredAt(kBottom, {0, 46}, {640, 84}), 42).GetNode();
    park.name = "NextPark";
    Label& parkName = Fitted(Text(park, "", 50, Stretched({.left = 30, .right = 30, .top = 6, .bottom = 10})));
    parkName.color = kWhite;
    park.SetActive(false);
    stage.Add<ShowcaseMarks>(view.nextAttractionImg, badge, park, parkName);
    Node& star = Icon(stage, SharedSprite("Star_Icon"), CenteredAt(kTopLeft, {70, -80}, {230, 230})).GetNode();
    star.SetLocalRotation(Euler(0, 0, 10));
    // The number is a child of the star, so it tilts with it.
    view._level_txt = Text(star, "2", 110, CenteredAt(kCenter, {0, -8}, {150, 130}));

    // The lower part is stacked by hand from the bottom of the body, by the middles of its rows:
    // the plain button covers 2 to 146, the two above it 168 to 312, and this plate 350 to 480. A
    // taller row needs the ones above it moved up.
    Node& reward = Plate(popup.body, kSand, CenteredAt(kBottom, {0, 415}, {700, 130}), 65).GetNode();
    view.RewardObject = reward;
    view.RewardTextObject = Caption(reward, "REWARD", At(kMiddleLeft, {40, 0}, {270, 110}), 50).GetNode();
    Node& amount = Row(reward, At(kMiddleRight, {-30, 0}, {370, 110}), 14);
    view.moneyimg = Icon(amount, SharedSprite("UI_Money_Icon_st1"), Sized(110, 110));
    view._reword_txt = Fitted(Text(amount, "100", kTitleType, Sized(0, 100)));

    // Side by side with the video button: 350 wide about -195 and 195, they cover -370 to -20 and
    // 20 to 370, which leaves 40 between them.
    const ButtonParts tickets = TextButton(popup.body, "1", Tone::Purple, CenteredAt(kBottom, {-195, 240}, {350, 144}),
                                           SharedSprite("Ticket_Icon"));
    Sticker(tickets, "x3");
    view.passTicketButton = Bind(tickets.button, "Tickets", view, &LevelUp::Pass_Click).GetNode();
    view.passTicketText = tickets.label;
    view.passTicketBTNImg = tickets.image;
    view.passTicketIconImg = tickets.icon;

    const ButtonParts video = TextButton(popup.body, "FREE", Tone::Orange, CenteredAt(kBottom, {195, 240}, {350, 144}),
                                         SharedSprite("AD_Icon"));
    Sticker(video, "x3");
    view._adsButton = Bind(video.button, "Video", view, &LevelUp::AD_Click).GetNode();

    const ButtonParts plain = TextButton(popup.body, "CONTINUE", Tone::Green, CenteredAt(kBottom, {0, 74}, {460, 144}));
    view._countinueButton = Bind(plain.button, "Continue", view, &LevelUp::CountinueButton_click).GetNode();
    view._continueText = plain.label;
}

/// An icon and a number, side by side.
Label& Figure(Node& parent, Sprite icon, const Anchoring& at) {
    // Hands back the number's label alone, for the view to write to; the icon stays as it is made
    // here.
    Node& row = Row(parent, at, 4);
    Icon(row, std::move(icon), Sized(56, 56));
    return Fitted(Text(row, "0", kBodyType, Sized(0, 56)));
}

// Adds one card to the row and enters it in the chooser's lists, so the order of the calls is the
// order of the cards both on the screen and in the lists.
void AddVariantCard(FacilityUpgradeUI& chooser, Node& row, BuildingProductType product) {
    using View = FacilityUpgradeUIContent;
    const bool premium = product == BuildingProductType::Premium;
    Node& card = AddRect(row, "Variant", Sized(330, 500));
    auto& view = card.Add<View>();
    view.producttype = product;
    // `contentList` and `selectImage` grow together, one entry to a card, so an index means the
    // same card in both. Adding to one alone would light up the wrong card.
    chooser.contentList.emplace_back(view);
    // Reaches 14 beyond the card on all sides and is made before it, so that the card covers its
    // middle and an orange border is left.
    chooser.selectImage.emplace_back(Plate(card, ColorOf(Tone::Orange), Stretched(-14), 50));
    Card(card, Stretched(), premium ? Rgb(0xEBD9FF) : kWhite);

    // The whole picture is the preview button. It ends 352 below the top of the card, which is 148
    // above its bottom, and the buttons below reach up to 144, so the two tap areas stay 4 apart.
    Node& picture = AddRect(card, "Preview", Across(1, -8, 344));
    Button& preview = Bind(Tappable(picture), "Preview", view, &View::OnclickPreviewButton);
    Plate(picture, premium ? ShadeOf(Tone::Purple) : kSky, Across(1, -8, 254, 16), 28);
    if (premium) Sunburst(picture, CenteredAt(kTop, {0, -135}, {290, 250}));
    view.previewImage = Icon(picture, SharedSprite("Pad_Build"), CenteredAt(kTop, {0, -130}, {300, 290}));
    if (premium) Ribbon(card, "PREMIUM", Tone::Purple, CenteredAt(kTop, {0, 0}, {330, 84}));

    // The box's sprite name comes from the view's own field, so the name is kept in one place.
    view.moneyImage = Picture(picture, SharedSprite(view.normalBoxImageName), Across(0, 4, 72, 18));
    Node& box = view.moneyImage->GetNode();
    view.increasedMoneyText = Figure(box, SharedSprite("Income_Icon"), At(kMiddleLeft, {6, 0}, {160, 64}));
    view.starPointText = Figure(box, SharedSprite("Star_Icon"), At(kMiddleRight, {-10, 0}, {120, 64}));

    // A premium card has two buttons at the bottom: tickets from 14 to 182 and this one from 188
    // to 316, of the card's 330. Any other card gives the whole width to BUILD.
    const ButtonParts confirm = premium ? BlankButton(card, Tone::Orange, At(kBottomRight, {-14, 20}, {128, 124}))
                                        : TextButton(card, "BUILD", Tone::Green, Across(0, 20, 124, 14));
    Bind(confirm.button, "Confirm", view, &View::OnclickConfirmButton);
    view.adimg = Icon(confirm.face, SharedSprite("AD_Icon"), Sized(80, 80));
    view.adimg->GetNode().SetActive(premium);

    const ButtonParts tickets =
        TextButton(card, "1", Tone::Purple, At(kBottomLeft, {14, 20}, {168, 124}), SharedSprite("Ticket_Icon"));
    view.passticketBTNTrf = Bind(tickets.button, "Tickets", view, &View::OnClickConfirmBTNPassTicket).GetNode();
    // The ticket button is made for every card, so that the view's fields are filled whatever the
    // product, and is hidden where BUILD lies across its place.
    view.passticketBTNTrf->SetActive(premium);
    view.passticketText = tickets.label;
    view.passTicketBTNImg = tickets.image;
    view.passTicketIconImg = tickets.icon;
    // Three buttons to a card, hidden ones included: the third card's are at 6, 7 and 8.
    chooser.buttons.insert(chooser.buttons.end(), {preview, confirm.button, tickets.button});
}

/// It leaves the middle of the screen clear, where the facility shows each variant.
void BuildChooser(Node& root) {
    Overlay(root, kChooserOrder);
    // The dimmer is kept but drawn clear, so that the park behind it is not darkened.
    Dimmer(root).color = kClear;
    auto& chooser = root.Add<FacilityUpgradeUI>();
    Node& frame = SafeFrame(root);

    // The ribbon, made later, covers the top 50 units of this plate: the plate spans 335 to 445
    // below the top, the ribbon 255 to 385. So the level is written low on the plate.
    Node& level = Plate(frame, kInk, CenteredAt(kTop, {0, -390}, {300, 110}), 40).GetNode();
    chooser._faciltyleveltxt = Text(level, "LEVEL 1", 50, Across(0, 8, 66));
    chooser._faciltyleveltxt->color = ColorOf(Tone::Yellow);
    chooser._faciltyNametxt = Ribbon(frame, "ATTRACTION UPGRADE", Tone::Pink, CenteredAt(kTop, {0, -320}, {740, 130}));

    // Three cards of 330 with gaps of 26 come to 1042 across. The row stands on the room left for
    // the banner.
    Node& cards = Row(frame, Across(0, kBannerRoom - 10, 500), 26);
    AddVariantCard(chooser, cards, BuildingProductType::Normal);
    AddVariantCard(chooser, cards, BuildingProductType::Normal);
    AddVariantCard(chooser, cards, BuildingProductType::Premium);
}

// Both rows of the office come from here; `upgradeType` tells the view which stat it sells, while
// `promise` is plain caption text that the view is not given.
UpgradeContent& AddOfficeRow(Node& column, Upgrade stat, std::string promise) {
    Node& card = Card(column, Sized(820, 390)).GetNode();
    auto& row = card.Add<UpgradeContent>();
    row.upgradeType = stat;

    Node& well = Plate(card, kSand, At(kTopLeft, {26, -24}, {190, 190}), 40).GetNode();
    row.upgradeImage = Icon(well, SharedSprite("Upgrade_SpeedImage"), Stretched(12));
    row.titleText = Text(card, "", 62, At(kTopLeft, {244, -22}, {540, 76}), kMiddleLeft);
    Caption(card, std::move(promise), At(kTopLeft, {246, -98}, {540, 48}), 38, kMiddleLeft).color = kSoftInk;
    // Left empty here. Cells of 84, the width of the `OfficeCell` template, with gaps of 8 fit six
    // times: 544 of the 550.
    row.levelState = Row(card, At(kTopLeft, {244, -158}, {550, 52}), 8, kMiddleLeft);
    row.onSprite = SharedSprite("OfficeCell_On");
    row.offSprite = SharedSprite("OfficeCell_Off");

    const ButtonParts money =
        TextButton(card, "0", Tone::Green, At(kBottomLeft, {26, 32}, {374, 132}), SharedSprite("UI_Money_Icon_st1"));
    Bind(money.button, "Money", row, &UpgradeContent::OnClickUpgradeButton);
    row.moneyUpgradeButton = money.button;
    row.upgradeCostText = money.label;
    row._moneyBg = money.image;
    row._moneyIcon = money.icon;
    row._enableMoneyBg = ButtonSprite(Tone::Green);
    row._disMoneyIcon = SharedSprite("Money_Icon_Gray");

    const ButtonParts video =
        TextButton(card, "FREE", Tone::Orange, At(kBottomRight, {-26, 32}, {374, 132}), SharedSprite("AD_Icon"));
    Bind(video.button, "Video", row, &UpgradeContent::OnClickAdButton);
    row.adsUpgradeButton = video.button;
    row.adCostText = video.label;
    row._adBg = video.image;
    row._adIcon = video.icon;
    row._enableAdBg = ButtonSprite(Tone::Orange);
    row._enableAdIcon = SharedSprite("AD_Icon");
    row._disAdIcon = SharedSprite("AD_Icon_Gray");
    // One gray plate serves both buttons when they are disabled; their gray icons differ.
    row._disMoneyBg = row._disAdBg = ButtonSprite(Tone::Gray);
    return row;
}

void BuildOffice(Node& root) {
    constexpr Vec2 kSize{920, 1050};
    // From the top of the safe area, between the HUD's settings and map buttons. The office shuts at once, so a second
    // tap on its close button lands on the HUD: there it opens nothing, whatever the height of the screen.
    constexpr float kCloseMiddle = 436;
    const PopupParts popup = Popup(root, "OFFICE", kSize, {.tone = Tone::Blue});
    // `CenteredAt` places the middle, so half of the height, 525, is taken off to hang the window
    // by its top edge. That edge lies 6 below `kCloseMiddle`, and a change of height moves just
    // the bottom.
    RectOf(popup.window).Place(CenteredAt(kTop, {0, kCountersRoom - kCloseMiddle - 6 - kSize.y / 2}, kSize));
    auto& office = root.Add<UpgradeUI>();
    office.upgradeOfficeUIObject = popup.window;
    Bind(*popup.close, "Close", office, &UpgradeUI::DestroySelf);

    Node& rows = Column(popup.body, Stretched(), 24);
    // A braced list is evaluated from left to right, so Speed is both the upper card and the first
    // entry.
    office.upgradeContents = {AddOfficeRow(rows, Upgrade::Speed, "Get round the park faster"),
                              AddOfficeRow(rows, Upgrade::Power, "Carry more at once")};
}

void BuildOffer(Node& root) {
    const PopupParts popup = Popup(root, "Gift", {860, 1050}, {.tone = Tone::Purple, .sortOrder = kOfferOrder});
    auto& view = root.Add<ConfirmUI>();
    view.popup = popup.window;
    view.titleTxt = popup.title;
    view.cancelBTN = popup.close;
    Bind(*popup.close, "Close", view, &ConfirmUI::Cancel);

    view.frameImg = Picture(popup.body, SharedSprite(view.blueFrameKey), Across(1, -6, 630, 10));
    Node& frame = view.frameImg->GetNode();
    Sunburst(frame, CenteredAt(kTop, {0, -250}, {480, 480}), kWhite.WithAlpha(0.7f));
    view.valueImg = Icon(frame, SharedSprite("Money_st1"), CenteredAt(kTop, {0, -250}, {400, 400}));
    view.durationImg = Icon(frame, SharedSprite("Clock_Icon"), At(kTopRight, {-30, -30}, {110, 110}));

    // Money, speed and dance are laid on this same strip and would read over one another if shown
    // together, so the view is given the node of each to switch by itself.
    const Anchoring promise = Across(0, 36, 130, 30);
    view.moneyValueText = Text(frame, "+0", 110, promise);
    view.moneyTrf = view.moneyValueText->GetNode();
    view.speedTrf = Row(frame, promise, 24);
    Fitted(Text(view.speedTrf, "SPEED", 70, Sized(0, 120)));
    view.speedValueText = Fitted(Text(view.speedTrf, "+0%", 100, Sized(0, 120)));
    view.moneyValueText->color = view.speedValueText->color = ColorOf(Tone::Yellow);
    view.dollTrf = Wrapped(Text(frame, "A dance for your visitors,\nand they tip well!", 52, promise)).GetNode();

    const ButtonParts tickets = TextButton(popup.body, "1", Tone::Purple, CenteredAt(kBottom, {-190, 78}, {350, 144}),
                                           SharedSprite("Ticket_Icon"));
    view.passTicketBTN = Bind(tickets.button, "Tickets", view, &ConfirmUI::ConfirmPassTicket);
    view.passTicketText = tickets.label;
    view.passTicketBTNImg = tickets.image;
    view.passTicketIconImg = tickets.icon;

    const ButtonParts video = TextButton(popup.body, "FREE", Tone::Orange, CenteredAt(kBottom, {190, 78}, {350, 144}),
                                         SharedSprite("AD_Icon"));
    Bind(video.button, "Video", view, &ConfirmUI::Confirm);
    view.confirmBTN = video.button;
}

/// A popup fills itself in when it is shown, which takes a stage; so the pool's spare one must never have been.
Builder Closed(Builder build) {
    // The builder is moved into the closure, which outlives this call. Closing comes last, so
    // nothing that the builder does can leave the root open.
    return [build = std::move(build)](Node& root) {
        build(root);
        root.SetActive(false);
    };
}

// Keeps the sprite's name and looks the sprite up when the builder runs, so registering needs no
// sprite yet.
Builder LoneImage(std::string sprite, Vec2 size) {
    return [sprite = std::move(sprite), size](Node& node) {
        RectOf(node).Place(Sized(size.x, size.y));
        node.Add<Image>().sprite = SharedSprite(sprite);
    };
}

} // namespace

// These names are the keys by which copies are asked for, so a change here must be matched there.
// The two images are not wrapped in `Closed`: they have no view to fill them in and are left
// active.
void RegisterProgressionPopups() {
    Templates& templates = PerRun<Templates>();
    templates.Add("Pools/UI/UI_LevelUp", Closed(BuildLevelUp));
    templates.Add("Pools/UI/UI_FacilityUpgrade", Closed(BuildChooser));
    templates.Add("Pools/UI/UI_UpgradeOffice", Closed(BuildOffice));
    templates.Add("Pools/UI/UI_RVPopUp", Closed(BuildOffer));
    templates.Add("Pools/UI/OfficeCell", LoneImage("OfficeCell_Off", {84, 48}));
    templates.Add("Pools/UI/MoveStar", LoneImage("Star_Icon", {120, 120}));
}

} // namespace content
