/*
 * Builds the settings popup and the two popups that reward a visit to a social page, and hands
 * their parts to the components UISetting and SnsPopUp. Both builders make a popup, add the
 * component to the root, then create rows of widgets and store references to the buttons, images
 * and labels in the component's fields. One table of networks feeds both, so a network's row looks
 * alike in either place and differs in what its button calls. Taps travel back through Bind into a
 * member of the component.
 */
#include <fmt/core.h>

#include "content/ui/Screens.h"
#include "engine/core/EnumNames.h"
#include "game/ui/settings/SnsPopUp.h"
#include "game/ui/settings/UISetting.h"

using namespace content::widgets;
using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

// The name serves as the row's caption and as the node name of its button. `follow` is what the
// settings row calls; the social popup takes the other two fields and goes through SnsPopUp.
struct Network {
    const char* name;
    const char* sprite;
    void (UISetting::*follow)();
};

// AddAllNetworks looks an entry up by IntOf of its SnsType, while BuildSettings fills its arrays
// by plain position, so the entries must stand in the order of the enum's values.
constexpr SnsPopUp::PerNetwork<Network> kNetworks{{
    {"YouTube", "Settings/Social_Videos", &UISetting::PushYoutubeBTN},
    {"TikTok", "Settings/Social_Clips", &UISetting::PushTiktokBTN},
    {"Instagram", "Settings/Social_Photos", &UISetting::PushInstaBTN},
}};

constexpr float kLineWidth = 780;
constexpr float kLineHeight = 118;

/// A well with an icon and a name; its right end is left for a button.
Node& Line(Node& column, const Sprite& icon, const std::string& name) {
    Node& line = Plate(column, kSand, Sized(kLineWidth, kLineHeight)).GetNode();
    Icon(line, icon, At(kMiddleLeft, {22, 0}, {90, 90}));
    Caption(line, name, At(kMiddleLeft, {134, 0}, {290, 90}), 50, kMiddleLeft);
    return line;
}

/// A button that is all picture, so that swapping its sprite changes its whole look.
Button& PictureButton(Node& line, const std::string& sprite, Vec2 size) {
    // The node is as high as the whole line, so the area that takes the tap is 118 high although
    // the picture in it is only 90 or 100.
    Node& node = AddRect(line, "Button", At(kMiddleRight, {-18, 0}, {size.x, kLineHeight}));
    Button& button = Tappable(node);
    button.face = Icon(node, ScreenSprite(sprite), Sized(size.x, size.y)).GetNode();
    return button;
}

Ref<Image> AddSwitch(Node& column, const std::string& name, UISetting& settings, void (UISetting::*flip)(),
                     const std::string& icon) {
    Node& line = Line(column, SharedSprite(icon), name);
    return Bind(PictureButton(line, "Settings/Switch_On", {180, 90}), name, settings, flip).face->Get<Image>();
}

Button& AddNetwork(Node& column, const Network& network) {
    Node& line = Line(column, ScreenSprite(network.sprite), network.name);
    // The name ends at 134 + 290 = 424 from the left, and the reward begins at 780 - 206 - 150 =
    // 424, so widening either makes the two overlap.
    Text(line, fmt::format("+{}", SnsPopUp::kReward), 50, At(kMiddleRight, {-206, 0}, {150, 80}), kMiddleRight).color =
        ColorOf(Tone::Yellow);
    return PictureButton(line, "Settings/Follow_Btn", {150, 100});
}

void AddAllNetworks(const PopupParts& popup, SnsPopUp& social) {
    social.allSnsPopupUI = popup.window;
    Bind(*popup.close, "Close", social, &SnsPopUp::CloseBtn);
    Node& column = Column(popup.body, Stretched(), 18);
    Caption(column, "Visit our pages and get a gift of money for each one!", Sized(kLineWidth, 130));
    for (const SnsPopUp::SnsType type : SnsPopUp::kNetworks) {
        const Network& network = kNetworks.at(IntOf(type));
        // `type` is captured by value because the handler outlives the loop. Bind calls it through
        // std::invoke, which takes a lambda with the owner as its argument just as it takes a
        // member pointer.
        social.followBtn.at(IntOf(type)) = Bind(AddNetwork(column, network), network.name, social,
                                                [type](SnsPopUp& owner) { owner.SNSPopUpUIBTNPush(type); });
    }
}

void AddDailyOffer(const PopupParts& popup, SnsPopUp& social) {
    social.setSnsPopupUI = popup.window;
    Bind(*popup.close, "Close", social, &SnsPopUp::CloseBtn);
    for (std::size_t i = 0; i < kNetworks.size(); ++i) {
        // SnsPopUp gets a title and a background for every network, but there is one image of each
        // kind, which starts with the first entry's sprite.
        social.setSnsPopupUI_title_Sprite.at(i) = ScreenSprite(kNetworks.at(i).sprite);
        social.setSnsPopupUI_bg_Sprite.at(i) = ScreenSprite(std::string(kNetworks.at(i).sprite) + "_Bg");
    }
    social.setSnsPopupUI_bg_Image =
        Icon(popup.body, social.setSnsPopupUI_bg_Sprite.front(), At(kTop, {0, -10}, {720, 420}));
    social.setSnsPopupUI_title_Image =
        Icon(social.setSnsPopupUI_bg_Image->GetNode(), social.setSnsPopupUI_title_Sprite.front(), Sized(250, 250));
    Caption(popup.body, "Drop by our page and get a gift of money!", Across(1, -445, 130, 30));
    social.setSnsPopupUI_Btn = TextButton(popup.body, fmt::format("FOLLOW  +{}", SnsPopUp::kReward), Tone::Green,
                                          At(kBottom, {0, 10}, {560, 150}))
                                   .button;
    social.setSnsPopupUI_Btn->GetNode().name = "Follow";
    popup.window.SetActive(false);
}

} // namespace

void BuildSettings(Node& root) {
    const PopupParts popup = Popup(root, "SETTINGS", {900, 1130}, {.tone = Tone::Purple});
    auto& settings = root.Add<UISetting>();
    settings.popup = popup.window;
    settings.soundOnOffSprs = {ScreenSprite("Settings/Switch_On"), ScreenSprite("Settings/Switch_Off")};
    settings.snsFollowBTNSprs = {ScreenSprite("Settings/Follow_Btn"), ScreenSprite("Settings/Followed_Btn")};
    Bind(*popup.close, "Close", settings, &UISetting::PushCancelBTN);

    Node& column = Column(popup.body, Stretched(), 12);
    settings.sfxFuncBTNImg = AddSwitch(column, "Sound", settings, &UISetting::PushSFXSoundOnOffBTN, "Sound_Icon");
    settings.bgmFuncBTNImg = AddSwitch(column, "Music", settings, &UISetting::PushBGMSoundOnOffBTN, "Music_Icon");
    settings.hapticFuncBTNImg = AddSwitch(column, "Vibration", settings, &UISetting::PushHapticOnOffBTN, "Haptic_Icon");
    Label& followUs = Caption(column, "FOLLOW US", Sized(kLineWidth, 64), kBodyType, kBottom);
    followUs.color = kSoftInk;
    settings.snsFollowTitle = followUs.GetNode();
    for (std::size_t i = 0; const Network& network : kNetworks) {
        const Ref<Button> button = Bind(AddNetwork(column, network), network.name, settings, network.follow);
        settings.snsFollowBTNs.at(i) = button;
        // `i` moves on in the last statement of the pass, so the button and its picture land in
        // the same slot.
        settings.snsFollowBTNImg.at(i++) = button->face->Get<Image>();
    }
    settings.versionFuncTxt = Caption(column, "", Sized(kLineWidth, 44), kSmallType);
    settings.versionFuncTxt->color = kSoftInk;
}

// The offer's window is put on the canvas and dimmer of the first popup, so one SnsPopUp holds
// both windows. The sort order of 12 lifts them over an ordinary popup at 10 and leaves them under
// the counters at 15.
void BuildSocial(Node& root) {
    const PopupParts all = Popup(root, "FOLLOW US", {900, 870}, {.sortOrder = depth::kSocial});
    auto& social = root.Add<SnsPopUp>();
    social.complateLink_sprite = ScreenSprite("Settings/Followed_Btn");
    AddAllNetworks(all, social);
    AddDailyOffer(PopupWindow(all.canvas, all.dimmer, "SAY HELLO!", {860, 990}, {.tone = Tone::Blue}), social);
}

} // namespace content
