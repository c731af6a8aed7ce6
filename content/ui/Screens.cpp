#include "content/ui/Screens.h"

#include "content/ui/StagePictures.h"
#include "engine/core/PerRun.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/progression/boost/UIBuff.h"
#include "game/ui/hire/UIScription.h"
#include "game/ui/hud/UIMessege.h"
#include "game/ui/hud/UIPopUpMoney.h"

using namespace content::widgets;
using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

class Backdrop : public Image {
public:
    Vec2 margin;

private:
    void Paint(Pen& pen, const Rect& area) const override {
        Image::Paint(pen, {area.min - margin, area.size + margin * 2.0f});
    }
};

/// Low on the screen, just above the banner: the player stands in the middle, the pads and the way on lie about them,
/// and the buttons and timers run down the sides and across the top. A toast is said mostly to a player who has let go
/// of the joystick, which is then gone from there; it is drawn below the place to which the guide text steps aside.
/// There the guide arrow at the foot of the screen points down, and a pad low in the view may lie: over the arrow, its
/// pad or anything else that the player needs, it steps up over the place of the guide text aside, below the player
/// and the columns of buttons, and comes back once its own place is clear.
void BuildToast(Node& root) {
    constexpr Vec2 kSize{900, kToastRoom - 20};
    constexpr float kHome = kBannerRoom + kSize.y / 2;
    // Above the guide text where it steps aside to, and the arrow that points down from the foot of the screen, and
    // below the player in the middle and the columns of buttons down the sides.
    constexpr float kAside = kHome + 360;
    Overlay(root, depth::kToast);
    Node& place = AddRect(root, "Place", CenteredAt(kBottom, {0, kHome}, kSize));
    place.Add<ui::GivesWay>().asides = {CenteredAt(kBottom, {0, kAside}, kSize)};
    Node& body = Plate(place, kInk.WithAlpha(0.92f), Stretched(), 60).GetNode();
    auto& toast = root.Add<UIMessege>();
    toast.canvasGroup = body.Add<CanvasGroup>();
    toast.contextText = Wrapped(Text(body, "", 48, Stretched({.left = 40, .right = 40, .top = 10, .bottom = 10})));
}

void BuildFloatingMoney(Node& root) {
    Overlay(root, depth::kFloatingMoney);
    auto& money = root.Add<UIPopUpMoney>();
    money.origin = AddRect(root, "Origin", Sized(0, 0));
    money.moveObj = AddRect(*money.origin, "Rise", Sized(0, 0));
    Node& row = Row(*money.moveObj, CenteredAt(kCenter, {0, 200}, {0, 90}), 10, kCenter, Fit::Width);
    money._moneyImg = Icon(row, SharedSprite("UI_Money_Icon_st1"), Sized(88, 88));
    money._moneyTxt = Fitted(Text(row, "0", 68, Sized(0, 90)));
}

void BuildCoin(Node& root) {
    RectOf(root).Place(Sized(72, 72));
    root.Add<Image>().sprite = SharedSprite("UI_Money_Icon_st1");
}

void BuildBuffTimer(Node& root) {
    RectOf(root).Place(Sized(144, 176));
    // Down the left of the screen, it steps out to the left.
    auto& givesWay = root.Add<ui::GivesWay>();
    givesWay.stepsOut = true;
    Node& dial = AddRect(root, "Dial", At(kTop, {0, 0}, {144, 144}));
    auto& press = root.Add<Button>();
    press.face = dial;
    auto& buff = root.Add<UIBuff>();
    buff.button = press;
    buff.buffBg = Icon(dial, SharedSprite("UI_Rv_Ride_Timer_black"), Stretched());
    buff.buffFill = Icon(dial, SharedSprite("UI_Rv_Ride_Timer_Full"), Stretched());
    buff.buffFill->fillMethod = FillMethod::Anticlockwise;
    buff.buffFrame = Icon(dial, SharedSprite("Buff_Frame"), Stretched());
    buff.buffImg = Icon(dial, SharedSprite("Dollars_st1"), Stretched(28));
    buff.X2Text = Text(dial, "x2", 46, CenteredAt(kTopRight, {-16, -18}, {80, 60}));
    buff.X2Text->color = ColorOf(Tone::Yellow);
    // On a plate of its own, so that it never reads as one with a price in the park behind it.
    Node& plate = Plate(root, Rgb(0x3B2A5C, 0.85f), Across(0, 0, 52), 26).GetNode();
    buff.buffText = Text(root, "00:00", 40, Across(0, 0, 52));
    // The rest reads as the wait for the next boost: "x2 in" over the countdown, both bright on the greyed sign. The
    // words show and hide with the countdown that they belong to.
    buff.coolDownText = Text(root, "00:00", 40, Across(0, 0, 52));
    buff.coolDownText->color = kCream;
    Node& next =
        Plate(buff.coolDownText->GetNode(), Rgb(0x3B2A5C, 0.85f), CenteredAt(kTop, {0, 24}, {104, 44}), 22).GetNode();
    Text(next, "x2 in", 32, Stretched()).color = ColorOf(Tone::Yellow);
    // The countdown is what a timer is read by: it stays in sight wherever the timer gives way, and whole over the
    // faint dial but where it would hide a pad on offer or garble what is written in the park.
    givesWay.fading = {Ref<Node>{dial}, Ref<Node>{plate}};
    givesWay.readWhole = {Ref<Node>{buff.buffText->GetNode()}, Ref<Node>{buff.coolDownText->GetNode()}};
}

void BuildItemDust(Node& root) {
    root.Add<ParticleSystem>(Emitter{.bursts = {{.count = 16}},
                                     .radius = 0.25f,
                                     .spread = 85,
                                     .life = {0.45f, 0.8f},
                                     .speed = {2.2f, 3.6f},
                                     .gravity = -0.8f,
                                     .drag = 4.5f,
                                     .size = {0.4f, 0.7f},
                                     .colors = {kWhite, kCream},
                                     .sizeOverLife = {0.6f, 1, 0.7f, 0}});
}

void BuildSpeechBubble(Node& root) {
    root.Add<Canvas>(Placement::WorldOnTop);
    Node& bubble = Bubble(root, At(kBottom, {0, 130}, {620, 170})).GetNode();
    root.Add<UIScription>().dialogueText = Caption(bubble, "", Stretched(30));
}

} // namespace

void RegisterScreens() {
    RegisterStagePictures();
    auto& templates = PerRun<Templates>();
    templates.Add("Pools/Loading/LoadingScreen", BuildCurtain);
    templates.Add("Pools/Obj/ItemDust", BuildItemDust);
    templates.Add("Pools/UI/Buff", BuildBuffTimer);
    templates.Add("Pools/UI/MoneyTxt", BuildFloatingMoney);
    templates.Add("Pools/UI/UI_Map", BuildStageMap);
    templates.Add("Pools/UI/UI_Money", BuildCoin);
    templates.Add("Pools/UI/UI_Settings", BuildSettings);
    templates.Add("Pools/UI/UI_SNSPopUp", BuildSocial);
    templates.Add("Pools/UI/UIMessege", BuildToast);
    templates.Add("Pools/UI/UIScription", BuildSpeechBubble);
    templates.Add("Pools/UI/UIShop", BuildSkinShop);
    templates.Add("Pools/UI/UIShopContents", BuildSkinCard);
    templates.Add("Pools/UI/UISkinShopSkill", BuildBonusRow);
}

Sprite SharedSprite(const std::string& name) { return PerRun<Sprites>().At("Pools/Sprites/Global/" + name); }

Sprite ScreenSprite(const std::string& name) { return PerRun<Sprites>().At("Interface/" + name); }

Button& AddScreenHeader(Node& canvas, std::string title) {
    Node& frame = SafeFrame(canvas);
    Text(frame, std::move(title), kTitleType, At(kTopLeft, {196, -40}, {440, 120}), kMiddleLeft);
    return CloseButton(frame, At(kTopLeft, {32, -32}, kIconButtonSize)).button;
}

Image& AddBackdrop(Node& node, Vec2 margin) {
    auto& backdrop = node.Add<Backdrop>();
    backdrop.sprite = WidgetSprite("Bubble");
    backdrop.margin = margin;
    return backdrop;
}

Rect PaintedRect(const Graphic& graphic) {
    const RectTransform& rect = RectOf(graphic);
    if (dynamic_cast<const TurningRays*>(&graphic)) {
        const Vec2 size = rect.LocalRect().size * Vec2{graphic.GetNode().WorldScale()};
        return {rect.ScreenRect().Center() - size / 2.0f, size};
    }
    Rect onScreen = rect.ScreenRect();
    const auto* backdrop = dynamic_cast<const Backdrop*>(&graphic);
    const Vec2 size = rect.LocalRect().size;
    if (!backdrop || size.x <= 0 || size.y <= 0) return onScreen;
    // Upright, as every backdrop is: it reaches as far beyond the rectangle as its margin at the rectangle's scale.
    const Vec2 beyond = backdrop->margin * onScreen.size / size;
    return {onScreen.min - beyond, onScreen.size + beyond * 2.0f};
}

Rect InkBox(Node& part) {
    RectTransform& rect = RectOf(part);
    const Rect box = rect.ScreenRect();
    const Ref<Label> label = part.Get<Label>();
    const float room = rect.LocalRect().size.x;
    if (!label || room <= 0) return box;
    const float wide = std::min(label->PreferredSize().x, room) * box.size.x / room;
    const float from = box.min.x + (box.size.x - wide) * label->Style().align.x;
    return {{from, box.min.y}, {wide, box.size.y}};
}

} // namespace content
