#include "content/progression/Pads.h"

#include <algorithm>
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
/// The canvases in the park that face the camera - the bubbles over visitors, staff and rides, the signs - paint at
/// order 0.
constexpr int kOverBubbles = 1;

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

/// What a pad builds and what it costs read over whoever stands or waits on it, but not over the player: while the
/// player stands in front of the plate, their figure over its picture on the screen, the two go faint where the figure
/// meets them, so that the player sees the head still over the plate, and steps on or off as the eye says. What the
/// player carries over the head is not the figure: it is the tower that gives way to them (`Legible`).
class LetsThePlayerShow : public engine::Component {
public:
    explicit LetsThePlayerShow(std::vector<Ref<CanvasGroup>> parts) : parts(std::move(parts)) {}

private:
    static constexpr float kFaint = 0.4f;
    static constexpr float kFadeSeconds = 0.15f;
    /// Only a player this close can stand over the plate's picture.
    static constexpr float kNear = 3;

    void OnUpdate() override {
        const Ref<Player> player = Player::Existing();
        const Ref<Camera> camera = Camera::Main();
        std::optional<Rect> figure;
        if (player && camera) {
            const Vec3 offset = Flat(player->GetNode().Position() - GetNode().Position());
            const Vec3 towardsCamera = Flat(GetNode().Rotation() * -kForward);
            if (glm::length(offset) < kNear && glm::dot(offset, towardsCamera) > 0)
                figure = player->BodyOnScreen(*camera);
        }
        const float step = RealDeltaTime() / kFadeSeconds * (1 - kFaint);
        for (const Ref<CanvasGroup>& part : parts) {
            const bool meets = figure && figure->Overlaps(part->GetNode().Get<RectTransform>()->ScreenRect());
            const float target = meets ? kFaint : 1;
            part->alpha =
                part->alpha < target ? std::min(target, part->alpha + step) : std::max(target, part->alpha - step);
        }
    }
    void OnDisable() override {
        for (const Ref<CanvasGroup>& part : parts) part->alpha = 1;
    }

    std::vector<Ref<CanvasGroup>> parts;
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
    // What a pad costs reads over whoever stands or waits on it, and over the bubbles above them.
    price.Add<Canvas>(Placement::WorldOnTop, kOverBubbles);
    price.Add<WorldFigure>(WorldFigure::Rank::Price);
    pad._MoneyIcon = Icon(price, SharedSprite("UI_Money_Icon_st1"), Sized(58, 58));
    pad._text = Fitted(Text(price, "0", 56, Sized(0, 60)));
    pad.GetNode().Add<PayingLight>(pad, face.Find(kPadRim)->Get<Image>());
    pad.GetNode().Add<LetsThePlayerShow>(
        std::vector<Ref<CanvasGroup>>{icons.Add<CanvasGroup>(), price.Add<CanvasGroup>()});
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
