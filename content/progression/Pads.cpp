#include "content/progression/Pads.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "content/characters/Cast.h"
#include "content/kit/Shapes.h"
#include "content/kit/Theme.h"
#include "content/ui/Screens.h"
#include "content/ui/Widgets.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/player/Player.h"
#include "game/core/save/DataManager.h"
#include "game/progression/areas/AreaUnlockTrigger.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/pads/PadKinds.h"
#include "game/progression/pads/TriggerMoneyAnimation.h"
#include "game/ui/widgets/Legible.h"
#include "game/ui/widgets/WorldFigure.h"

namespace content {

using namespace engine;
using namespace widgets;
using namespace VELMODEV;

namespace {

constexpr Vec2 kFace{240, 200};
/// World units to a canvas unit. The depth is drawn out to undo the camera's foreshortening.
constexpr Vec2 kFaceScale{0.0055f, 0.0074f};
constexpr float kThickness = 0.07f;
/// The camera looks down over the player's back, so that a player who walks up to a plate stops once the head and
/// shoulders are over its front edge on the screen, and waits there: the volume reaches this much further towards the
/// camera than the plate does, to where a quarter of the ringmaster is over the edge, and less far for a shorter figure
/// (`FigureReach`). No further: a player told to step off and on again who walks off towards the camera is off as soon
/// as the figure stands clear of the plate, grown as it is under them. Nor further for a taller figure, or than a
/// disc: the pads that a payment opens stand close by, and the volume may not reach into them.
constexpr float kPlateInFront = 1.4f;

/// The rim of a pay pad lights up from the first step on it for as long as the pad is taking, or may take, the
/// player's money, so that it tells at once, round the feet that hide the rest of it, that the pad has noticed them.
/// A pad that has noticed them but takes nothing - they have no money, or must step off and on again - shows that
/// as plainly, for as long as they stand on it.
///
/// Its price reads in the colour of a shortfall while the wallet holds less than the rest of it, so that a player whose
/// money and a price both read "1.5k" can see, before stepping on, that the money will not do. That colour is the full
/// pink of the park's buttons: a paler one read as the white of a price that the money covers, at the size of a price
/// over a pad seen from across the park.
class PayingLight : public engine::Component {
public:
    PayingLight(Ref<MoneyTrigger> pad, Ref<Image> rim)
        : pad(std::move(pad)), rim(std::move(rim)), rest(this->rim->color), priceRest(this->pad->_text->color) {}

private:
    enum class Look { Rest, Paying, Refusing };

    void OnUpdate() override {
        const TriggerMoneyAnimation* payIn = pad->_moneyAnimation.get();
        if (!payIn) return Show(Look::Rest);
        Show(payIn->isTriggering() ? Look::Paying : payIn->Refusing() ? Look::Refusing : Look::Rest);
        pad->_text->color = payIn->Shortfall() > 0 ? ColorOf(Tone::Pink) : priceRest;
    }
    void OnDisable() override { Show(Look::Rest); }

    void Show(Look look) {
        if (std::exchange(shown, look) == look) return;
        rim->color = look == Look::Paying ? ColorOf(Tone::Yellow) : look == Look::Refusing ? ColorOf(Tone::Red) : rest;
    }

    Ref<MoneyTrigger> pad;
    Ref<Image> rim;
    Color rest;
    Color priceRest;
    Look shown = Look::Rest;
};

/// The player, where they are close enough to a pad to stand over its plate, and there is a camera to see them by.
Ref<Player> PlayerNear(const Node& pad) {
    constexpr float kNear = 3;
    const Ref<Player> player = Player::Existing();
    if (!player || !Camera::Main()) return {};
    if (glm::length(Flat(player->GetNode().Position() - pad.Position())) >= kNear) return {};
    return player;
}

/// The picture of what a pad builds reads over whoever stands or waits on it, but not over the player: while the
/// player stands in front of the plate, their figure over the picture on the screen, it goes faint where the figure
/// meets it, so that the player sees the head still over the plate, and steps on or off as the eye says. What the
/// player carries over the head is not the figure: it is the tower that gives way to them (`Legible`).
class LetsThePlayerShow : public engine::Component {
public:
    explicit LetsThePlayerShow(Ref<CanvasGroup> picture) : picture(std::move(picture)) {}

private:
    static constexpr float kFaint = 0.4f;
    static constexpr float kFadeSeconds = 0.15f;

    void OnUpdate() override {
        std::optional<Rect> figure;
        if (const Ref<Player> player = PlayerNear(GetNode())) {
            const Vec3 offset = Flat(player->GetNode().Position() - GetNode().Position());
            const Vec3 towardsCamera = Flat(GetNode().Rotation() * -kForward);
            if (glm::dot(offset, towardsCamera) > 0) figure = player->BodyOnScreen(*Camera::Main());
        }
        const float step = RealDeltaTime() / kFadeSeconds * (1 - kFaint);
        const bool meets = figure && figure->Overlaps(picture->GetNode().Get<RectTransform>()->ScreenRect());
        const float target = meets ? kFaint : 1;
        picture->alpha =
            picture->alpha < target ? std::min(target, picture->alpha + step) : std::max(target, picture->alpha - step);
    }
    void OnDisable() override { picture->alpha = 1; }

    Ref<CanvasGroup> picture;
};

/// The price that counts down while the player pays reads whole the whole time: where the player's figure would lie
/// over it on the screen, from whichever side they came on and however the camera looks, it slides along the plate to
/// the nearer side of the figure, and back to its place once the figure leaves it. Faint under the figure, it read as
/// covered; drawn over it, it hid the player.
class PriceStepsAside : public engine::Component {
public:
    PriceStepsAside(Ref<MoneyTrigger> pad, Ref<RectTransform> row)
        : pad(std::move(pad)),
          row(std::move(row)),
          home(this->row->AnchoredPosition()),
          laid(this->row->GetNode().Add<PriceHome>(home)) {}

    /// Canvas units of plate between the price and the figure beside it.
    static constexpr float kGap = 10;

private:
    static constexpr float kSlideSeconds = 0.08f;

    void OnUpdate() override {
        const float target = Wanted();
        const float most = RealDeltaTime() / kSlideSeconds * std::max(std::abs(target - aside), kGap);
        aside += std::clamp(target - aside, -most, most);
        Lay(home + Vec2{aside, 0});
    }
    void OnDisable() override {
        aside = 0;
        side = 0;
        Lay(home);
    }

    /// The HUD slides it on from there where the view's edge would cut it; its canvas is built again only when it
    /// moves.
    void Lay(Vec2 at) {
        constexpr float kStill = 1e-3f;
        if (glm::distance(at, laid->at) <= kStill) return;
        row->SetAnchoredPosition(row->AnchoredPosition() + at - laid->at);
        laid->at = at;
    }

    /// How far along the plate the price stands clear of the figure, in the plate's canvas units; 0 at its place.
    float Wanted() {
        const Ref<Player> player = PlayerNear(GetNode());
        const Ref<RectTransform> plate =
            row->GetNode().Parent() ? row->GetNode().Parent()->Get<RectTransform>() : Ref<RectTransform>{};
        if (!player || !plate) return AtHome();
        const std::optional<Rect> figure = player->BodyOnScreen(*Camera::Main());
        if (!figure) return AtHome();
        // What the price shows on the screen, and where it would be at its place.
        const Rect shown = Union(pad->_MoneyIcon->GetNode().Get<RectTransform>()->ScreenRect(),
                                 pad->_text->GetNode().Get<RectTransform>()->ScreenRect());
        const float y = shown.Center().y;
        const std::optional<Vec2> shownLeft = plate->ScreenToLocal({shown.min.x, y});
        const std::optional<Vec2> shownRight = plate->ScreenToLocal({shown.Max().x, y});
        const std::optional<Vec2> figureLeft = plate->ScreenToLocal({figure->min.x, y});
        const std::optional<Vec2> figureRight = plate->ScreenToLocal({figure->Max().x, y});
        if (!shownLeft || !shownRight || !figureLeft || !figureRight) return AtHome();
        // Slid from there by the pad, and perhaps on by the HUD to keep it in sight at the edge of the view.
        const float away = row->AnchoredPosition().x - home.x;
        const float low = std::min(shownLeft->x, shownRight->x) - away;
        const float high = std::max(shownLeft->x, shownRight->x) - away;
        const float figureLow = std::min(figureLeft->x, figureRight->x);
        const float figureHigh = std::max(figureLeft->x, figureRight->x);
        const bool acrossHome = low < figureHigh && figureLow < high;
        const bool level = figure->min.y < shown.Max().y && shown.min.y < figure->Max().y;
        if (!acrossHome || !level) return AtHome();
        const float toLow = figureLow - kGap - high;
        const float toHigh = figureHigh + kGap - low;
        if (side == 0) side = -toLow < toHigh ? -1 : 1;
        return side < 0 ? toLow : toHigh;
    }

    float AtHome() {
        side = 0;
        return 0;
    }

    static Rect Union(const Rect& a, const Rect& b) {
        const Vec2 low = glm::min(a.min, b.min);
        return {low, glm::max(a.Max(), b.Max()) - low};
    }

    Ref<MoneyTrigger> pad;
    Ref<RectTransform> row;
    Vec2 home;
    Ref<PriceHome> laid;
    float aside = 0;
    int side = 0;
};

MoneyTrigger& AddKind(Node& node, TriggerType type) {
    if (type == TriggerType::_Unlock) return node.Add<UnlockMoneyTrigger>();
    if (type == TriggerType::_Staff) return node.Add<StaffTrigger>();
    if (IsFacilityPad(type)) return node.Add<UpgradeMoneyTrigger>();
    if (IsWorkerPad(type)) return node.Add<WorkerTrigger>();
    if (IsAreaPad(type)) return node.Add<AreaUnlockTrigger>();
    return node.Add<MoneyTrigger>();
}

void AddFace(MoneyTrigger& pad) {
    Node& face = AddPadPlate(pad.GetNode(), kWhite);
    Image& gauge = Plate(face, ColorOf(Tone::Green), Stretched(12), 34);
    gauge.fillMethod = FillMethod::Upwards;
    gauge.fillAmount = 0;
    pad._greenGaugeImage = gauge;

    // What a pad builds reads over whoever stands or waits on it, as its price does, and under that price.
    Node& icons = AddRect(face, "Icons");
    icons.Add<Canvas>(Placement::WorldOnTop, kOverBubbles - 1);
    const char* picture = IsAreaPad(pad.TriggerType) ? "Area_Unlock" : "Pad_Build";
    pad._TriggerImage = Icon(icons, SharedSprite(picture), CenteredAt(kTop, {0, -58}, {190, 164}));
    icons.Add<Legible>();
    if (pad.TriggerType == TriggerType::_Lv1 || pad.TriggerType == TriggerType::_Lv2) {
        Icon(icons, SharedSprite("Pad_Upgrade"), CenteredAt(kTopRight, {-34, -36}, {72, 72}));
    }

    Node& price = Row(face, CenteredAt(kBottom, {0, 44}, {200, 60}), 6);
    // What a pad costs reads over whoever stands or waits on it, over the bubbles above them, and over a pile's count.
    price.Add<Canvas>(Placement::WorldOnTop, kOverBubbles + 1);
    price.Add<WorldFigure>(WorldFigure::Rank::Price);
    pad._MoneyIcon = Icon(price, SharedSprite("UI_Money_Icon_st1"), Sized(58, 58));
    pad._text = Fitted(Text(price, "0", 56, Sized(0, 60)));
    pad.GetNode().Add<PayingLight>(pad, face.Find(kPadRim)->Get<Image>());
    pad.GetNode().Add<LetsThePlayerShow>(icons.Add<CanvasGroup>());
    pad.GetNode().Add<PriceStepsAside>(pad, price.Get<RectTransform>());
}

} // namespace

Node& AddPadPlate(Node& pad, Color rim) {
    const Vec2 size = kFace * kFaceScale;
    pad.SetRotation(Euler(0, CameraMovement::kYaw, 0));
    // The camera looks along the pad's +z.
    const float depth = size.y * 0.8f;
    const float reach = kPlateInFront + std::min(0.0f, FigureReach(DataManager::user().SelectedStage));
    const float front = size.y / 2 + reach - kBodyRadius;
    pad.Add<BoxCollider>(Vec3{size.x * 0.8f, 1, depth / 2 + front}, Vec3{0, 0.5f, (depth / 2 - front) / 2});
    AddModel(pad, "Plate", Slab(RoundedRectOutline(size, 0.28f, 5), kThickness, Darker(rim, 0.12f), 0.01f));

    Node& face = WorldCanvas(pad, "Face", {0, kThickness + 0.01f, 0}, kFace, Facing::Sky);
    face.SetLocalScale({kFaceScale, 1});
    Plate(face, rim, Stretched(), 44).GetNode().name = kPadRim;
    Plate(face, Rgb(0x7866B8), Stretched(12), 34);
    return face;
}

MoneyTrigger& AddPad(Node& parent, TriggerType type, Vec3 localPosition) {
    Node& node = parent.AddChild("Pad", [&](Node& pad) {
        pad.SetLocalPosition(localPosition);
        MoneyTrigger& trigger = AddKind(pad, type);
        trigger.TriggerType = type;
        if (type == TriggerType::End) {
            pad.Add<BoxCollider>();
        } else {
            AddFace(trigger);
        }
    });
    return node.Get<MoneyTrigger>();
}

} // namespace content
