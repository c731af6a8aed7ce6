/*
 * Builds the skin shop screen, and the skin card and bonus row as separate roots of their own. The
 * skin stands as a 3D model in a room outside the canvas; a camera there draws it into a sprite,
 * and a picture on the page shows that sprite. The page holds a carousel, the preview, two bonus
 * lists and a pager, and the references to them go into UIShop and its swiper. The carousel has to
 * be built before the bonus lists, since it creates the swiper that their headings are stored in.
 */
#include <algorithm>

#include "content/kit/Shapes.h"
#include "content/ui/Screens.h"
#include "engine/render/Camera.h"
#include "game/ui/shop/ShopSizers.h"
#include "game/ui/shop/UIShop.h"
#include "game/ui/shop/UIShopContents.h"
#include "game/ui/shop/UIShopSwiper.h"
#include "game/ui/shop/UIShopTouchCam.h"
#include "game/ui/shop/UISkinShopShowingText.h"

using namespace content::widgets;
using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

/// A card is a third as wide as the carousel is high.
constexpr float kCarouselHeight = 810;
// Shared by the two buy buttons, the wear button and the badge that takes its place. The height
// also sets that of the card's slots: 2 * 122 + 10 = 254, two buttons and the gap between them.
constexpr Vec2 kCardButtonSize{243, 122};
// BuildBonusRow gives its root this same width, so that a row fills the lists made in
// AddBonusLists.
constexpr float kBonusWidth = 470;
constexpr float kPreviewSide = 660;

/// Fills a gap: shows a node for as long as some others are all hidden.
class StandIn : public engine::Component {
public:
    StandIn(Node& filler, std::vector<Ref<Node>> others) : filler(filler), others(std::move(others)) {}

private:
    // Both uses add the component to the filler's parent, so hiding the filler leaves the node
    // that does the checking active.
    void OnLateUpdate() override {
        // Looks at each node's own switch, not at its parents, so a node hidden through its parent
        // still counts as shown. With no others at all the filler is shown.
        filler->SetActive(std::ranges::none_of(others, [](const Ref<Node>& other) { return other->IsActiveSelf(); }));
    }

    Ref<Node> filler;
    std::vector<Ref<Node>> others;
};

/// A podium and its camera, far below any park.
void AddFittingRoom(Node& root, UIShop& shop, const Sprite& picture) {
    Node& room = root.AddChild("FittingRoom", Vec3{0, -500, 0});
    // Must be the layer named in the camera's culling mask below, or the camera leaves the room
    // out of the picture.
    room.layer = LayerNamed("3DCam");
    // Sixteen bulbs sit on the rim of the lower disc: 0.66 is its radius and 0.07 is half its
    // height of 0.14.
    const Model bulbs = Sphere(0.035f, kWhite, 8).Glowing().At(0, 0.07f, 0.66f).Around(16);
    const Model podium = Cylinder(0.66f, 0.14f, ColorOf(Tone::Yellow), 32) + Cylinder(0.56f, 0.2f, kCream, 32) + bulbs;
    // Sinking the podium by the 0.2 height of its upper disc brings its top to y = 0, where the
    // model's node stands.
    AddModel(room, "Podium", podium.Up(-0.2f));
    shop.skinTrf = room.AddChild("Model");
    shop.skinTrf->SetLocalRotation(Euler(0, 16, 0));

    Node& eye = room.AddChild("Camera", Vec3{0, 1.7f, 5});
    // The yaw of 180 turns the camera back towards the podium. Tilted 12 degrees down from a
    // height of 1.7, its line of sight drops 5 * tan 12, about 1.06, and so crosses the podium's
    // axis some 0.64 above the top.
    eye.SetLocalRotation(Euler(12, 180, 0));
    auto& camera = eye.Add<Camera>();
    camera.orthographicSize = 1.05f;
    camera.farClip = 12;
    camera.cullingMask = LayerMask::Of({"3DCam"});
    // A clear background lets the turning rays on the page show around the model.
    camera.clearColor = kClear;
    camera.target = picture;
}

/// The skin's name between two arrows. Each half of the strip turns the page its way.
void AddPager(Node& page, UIShop& shop) {
    Node& pager = AddRect(page, "Pager", At(kTop, {0, -250}, {1020, 150}));
    shop.skinNameTitleText = Ribbon(pager, "", Tone::Pink, Sized(740, 150));
    for (const bool next : {false, true}) {
        Node& half = AddRect(pager, "Half");
        // A half is given no place here, just its side, which is what the sizer has to go by.
        half.Add<UIShopPrevNextBTNSizer>().type =
            next ? UIShopPrevNextBTNSizer::BTNType::Next : UIShopPrevNextBTNSizer::BTNType::Prev;
        Button& button =
            Bind(Tappable(half), next ? "Next" : "Previous", shop, next ? &UIShop::NextBTNPush : &UIShop::PrevBTNPush);
        // Only the arrow is the button's face, while the whole half takes the tap. Its centre is
        // 66 in from the outer edge and it is 110 wide, which leaves 66 - 55 = 11 to that edge.
        button.face =
            AddRect(half, "Face", CenteredAt(next ? kMiddleRight : kMiddleLeft, {next ? -66 : 66, 6}, {110, 110}));
        Icon(*button.face, SharedSprite("Page_Arrow"), Stretched())
            .GetNode()
            .SetLocalRotation(Euler(0, 0, next ? 0 : 180));
    }
}

void AddCarousel(Node& page, UIShop& shop) {
    const ScrollParts list = ScrollList(page, Axis::Horizontal, Across(0, kBannerRoom - 80, kCarouselHeight), 4);
    // Without inertia the list does not coast on after a drag.
    list.view.inertia = false;
    shop.scrollRect = list.view;
    shop.contentsTrf = list.content;
    shop.swiper = list.content.Add<UIShopSwiper>();
    shop.swiper->shop = shop;
    // In spite of the field's name, this is the scroll view itself.
    shop.swiper->scrollbar = list.view;
    shop.swiper->horizontal = list.layout;
    // The handler reads `shop.swiper` each time the view changes size, so the swiper has to be set
    // before the view can report one.
    RectOf(list.view).onResized.Subscribe(shop, [&shop] { shop.swiper->InitPadding(); });
}

void AddBonusLists(Node& page, UIShop& shop) {
    Node& column = Column(page, CenteredAt(kTop, {270, -730}, {kBonusWidth, 0}), 10, kCenter, Fit::Height);
    // The heading and the title are two references to one label, the first for its words and the
    // second for its node. The list is a column of height 0 that grows with its rows.
    const auto addList = [&column](Ref<Label>& heading, Ref<Node>& title, Ref<Node>& list) {
        heading = Text(column, "", kBodyType, Sized(kBonusWidth, 72), kBottom);
        title = heading->GetNode();
        list = Column(column, Sized(kBonusWidth, 0), 10, kCenter, Fit::Height);
    };
    addList(shop.swiper->skilltext, shop.activeSkillTitleTrf, shop.activeSkillListTrf);
    addList(shop.swiper->skillPassiveText, shop.passiveSkillTitleTrf, shop.passiveSkillListTrf);

    Node& plain = Plate(column, kInk.WithAlpha(0.6f), Sized(kBonusWidth - 60, 170), 32).GetNode();
    Text(plain, "No bonus,\njust style!", kBodyType, Stretched(16));
    // The vector copies the two references as they are now, so it has to be made after both calls
    // of addList.
    column.Add<StandIn>(plain, std::vector{shop.activeSkillListTrf, shop.passiveSkillListTrf});
}

void AddCardPicture(Node& face, UIShopContents& card, UIShopContentsAutoSizer& sizer) {
    Node& frame = Plate(face, Rgb(0xBFE9FF), At(kTop, {0, -20}, {229, 276}), 28).GetNode();
    sizer.contentsImage = RectOf(frame);
    Icon(frame, WidgetSprite("Glow"), Stretched());
    // The picture has no sprite yet; the card is built blank. The mask and the lock come after it
    // so that they lie over it.
    card.icon = Icon(frame, {}, Stretched(4));
    card.lockMaskTrf = Plate(frame, kWhite.WithAlpha(0.18f), Stretched(), 28).GetNode();
    sizer.lockImg = RectOf(AddRect(frame, "Lock", At(kTopRight, {-8, -2}, {67, 83})));
    card.lockIconTrf = sizer.lockImg->GetNode();
    Icon(*card.lockIconTrf, SharedSprite("Lock_Icon"), Stretched(-4));
    card.lockTextTrf = AddRect(frame, "Requirement", Across(0, 8, 60));
    card.requireText = Text(*card.lockTextTrf, "", kBodyType, Stretched());
}

void AddBuyButtons(Node& slots, UIShopContents& card, UIShopContentsAutoSizer& sizer) {
    card.buyBTNTrf = AddRect(slots, "Buy");
    Node& gift = AddRect(*card.buyBTNTrf, "Gift");
    Icon(gift, ScreenSprite("Shop/Gift"), At(kTop, {0, -6}, {150, 150}));
    Caption(gift, "Free when\nyou get there", At(kBottom, {0, 6}, {236, 90}), kSmallType);
    Node& column = Column(*card.buyBTNTrf, Stretched(), 10, kTop);
    const auto add = [&](Tone tone, const char* icon) {
        const ButtonParts parts =
            TextButton(column, "0", tone, Sized(kCardButtonSize.x, kCardButtonSize.y), SharedSprite(icon));
        // The entries go in the order of the calls below: the video button is entry 0 and the
        // tickets button entry 1.
        sizer.buyRecttransforms.push_back({RectOf(parts.button), RectOf(*parts.icon), parts.label});
        return parts;
    };

    const ButtonParts video = add(Tone::Green, "AD_Icon");
    card.buyVideoBTN = Bind(video.button, "Video", card, &UIShopContents::PushBuyOnVideo);
    card.videoBTNTrf = video.button.GetNode();
    card.buyVideoBTNImg = video.image;
    card.costVideoBTNImg = video.icon;
    card.costVideoBTNText = video.label;

    const ButtonParts tickets = add(Tone::Purple, "Ticket_Icon");
    card.buyDiaBTN = Bind(tickets.button, "Tickets", card, &UIShopContents::PushBuyOnDiamond);
    card.passTicketBTNTrf = tickets.button.GetNode();
    card.buyPassTicketBTNImg = tickets.image;
    card.costPassTicketBTNImg = tickets.icon;
    card.costPassTicketBTNText = tickets.label;

    // With neither way to pay on show, the gift fills their place. Both nodes must be set by now,
    // because the vector copies the references.
    card.buyBTNTrf->Add<StandIn>(gift, std::vector{card.videoBTNTrf, card.passTicketBTNTrf});
    // The first two must match the tones the buttons were built with above, or a button would
    // change colour when its sprite is set again.
    card.selectCanBuy_Video = ButtonSprite(Tone::Green);
    card.selectCanBuy_PassTicket = ButtonSprite(Tone::Purple);
    card.selectCantBuy_Gray = ButtonSprite(Tone::Gray);
}

void AddWearButton(Node& slots, UIShopContents& card, UIShopContentsAutoSizer& sizer) {
    // One place for both the button and the badge, so that swapping one for the other moves
    // nothing.
    const Anchoring place = At(kTop, {0, 0}, kCardButtonSize);
    card.selectBTNTrf =
        Bind(TextButton(slots, "WEAR", Tone::Blue, place).button, "Wear", card, &UIShopContents::PushSelectBTN)
            .GetNode();
    card.selectedTooTrf = Picture(slots, ButtonSprite(Tone::Yellow), place).GetNode();
    Text(*card.selectedTooTrf, "WEARING", kBodyType, Stretched({.left = 22, .right = 22, .bottom = 18}));

    // Its centre is 62 above the bottom of the slots, about the middle of the lower 122-high
    // button. Tapping it does the same as the wear button.
    card.emptyTrf = Plate(slots, kSand, CenteredAt(kBottom, {0, 62}, {94, 94}), 28).GetNode();
    Bind(Tappable(*card.emptyTrf), "Tick", card, &UIShopContents::PushSelectBTN);
    sizer.selectBTN = RectOf(*card.emptyTrf);
    card.checkTrf = Icon(*card.emptyTrf, SharedSprite("Check_Icon"), Stretched(-4)).GetNode();
}

} // namespace

void BuildSkinShop(Node& root) {
    auto& shop = root.Add<UIShop>();
    // The camera writes to this sprite and the page's picture reads it, so both must be given the
    // same one.
    const Sprite preview = Sprite::Target("SkinPreview", Vec2{768}, true);
    AddFittingRoom(root, shop, preview);

    Node& canvas = root.AddChild("Canvas");
    Overlay(canvas, depth::kFullScreen);
    Image& backdrop = Picture(canvas, ScreenSprite("Shop/Backdrop"), Stretched());
    backdrop.blocksPointer = true;
    backdrop.opaque = true;
    shop.rect = RectOf(backdrop);

    // The page keeps the reference height, in the middle of a taller screen.
    Node& page = AddRect(backdrop.GetNode(), "Page", Across(0.5f, 0, kReferenceSize.y));
    // Shared by the rays and the preview so that they stay centred on each other. The centre is
    // 740 below the top of the page, and the rays reach 740 - kCountersRoom from it, which ends
    // them right under the counters.
    const Anchoring podium = CenteredAt(kTop, {-230, -740}, Vec2{kPreviewSide});
    // Short of the counters, which are drawn over the shop.
    Sunburst(page, CenteredAt(kTop, podium.position, Vec2{2 * (-podium.position.y - kCountersRoom)}),
             kWhite.WithAlpha(0.45f));
    AddCarousel(page, shop);
    shop.touchCam = Picture(page, preview, podium).GetNode().Add<UIShopTouchCam>();
    AddBonusLists(page, shop);
    AddPager(page, shop);
    AddScreenHeader(canvas, "SKINS").onClick.Subscribe(shop, [&shop] { shop.PushCancelBTN(); });
}

void BuildSkinCard(Node& root) {
    constexpr float kFaceHeight = 596;
    RectOf(root).Place(Sized(kCarouselHeight / 3, kCarouselHeight));
    auto& card = root.Add<UIShopContents>();
    auto& sizer = root.Add<UIShopContentsAutoSizer>();
    // Added before the face and 620 high against its 596, so it shows as a yellow rim, 12 of it
    // above and 12 below.
    card.selectIcon = Plate(root, ColorOf(Tone::Yellow), Across(0.5f, 0, kFaceHeight + 24, -16), 52).GetNode();
    Node& face = Card(root, Across(0.5f, 0, kFaceHeight, -4)).GetNode();
    Bind(Tappable(face), "Card", card, &UIShopContents::PushContentMainUIBTN);
    AddCardPicture(face, card, sizer);
    // The picture ends at 20 + 276 = 296 and the slots begin at 310. They end at 310 + 254 = 564,
    // inside the face's 596.
    Node& slots = AddRect(face, "Slots", Across(1, -310, 2 * kCardButtonSize.y + 10));
    AddBuyButtons(slots, card, sizer);
    AddWearButton(slots, card, sizer);
}

void BuildBonusRow(Node& root) {
    RectOf(root).Place(Sized(kBonusWidth, 104));
    Plate(root, kInk.WithAlpha(0.6f), Stretched(), 32);
    auto& row = root.Add<UISkinShopShowingText>();
    row.categoryText = Text(root, "", kSmallType, At(kTopLeft, {26, -8}, {230, 44}), kMiddleLeft);
    row.TitleText = Text(root, "", 38, At(kBottomLeft, {26, 8}, {230, 48}), kMiddleLeft);
    // The value starts at 470 - 24 - 190 = 256, just where the two texts on the left end: 26 +
    // 230.
    row.ValueText = Text(root, "", 54, At(kMiddleRight, {-24, 0}, {190, 80}), kMiddleRight);
    row.ValueText->color = Rgb(0xA8F27E);
}

} // namespace content
