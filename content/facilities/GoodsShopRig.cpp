#include <array>

#include "content/facilities/FacilityRig.h"
#include "content/facilities/StandingPad.h"
#include "content/kit/Trimmings.h"
#include "content/rides/Mounts.h"
#include "content/ui/Widgets.h"
#include "game/characters/visitors/NavMeshAreaMaskModifier.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/shops/GoodsShop.h"
#include "game/ui/widgets/UITubeShopCount.h"
#include "game/ui/widgets/WorldFigure.h"

using namespace engine;
using namespace VELMODEV;
using namespace content::widgets;

namespace content {

namespace {

constexpr Vec3 kCounter{-0.65f, 0, 0.25f};
constexpr float kCounterHeight = 0.45f;
constexpr Vec3 kPallet{1.35f, 0, 0.45f};

Model Present(Color paper, Color ribbon) {
    return Box({0.9f, 0.7f, 0.9f}, paper) + Box({1, 0.18f, 1}, Lighter(paper, 0.2f)).Up(0.6f) +
           Box({0.18f, 0.8f, 1.03f}, ribbon, 0).Around(4) +
           Torus(0.17f, 0.07f, ribbon, 8, 4).Pitch(90).At(0.19f, 0.95f, 0).MirroredX();
}

Model GiantPresent(const Theme& theme) { return Present(theme.accents[1], theme.gold).Yaw(20); }

Model GiantTeddy(const Theme& theme) {
    const Color fur = Lighter(theme.wood, 0.15f);
    const Model head = Sphere(0.36f, fur) + Eyes(0.33f, theme).Scaled(0.7f, 1, 1.3f) +
                       Sphere(0.13f, fur, 6).At(0.27f, 0.28f, 0).MirroredX() +
                       Sphere(0.14f, theme.cream, 6).At(0, -0.08f, 0.28f) +
                       Sphere(0.05f, theme.ink, 4).At(0, -0.03f, 0.41f);
    const Model limbs = Sphere(0.15f, fur, 6).At(0.36f, 0.48f, 0.12f) + Sphere(0.18f, fur, 6).At(0.25f, 0.16f, 0.3f);
    return (Sphere(0.38f, fur).Up(0.36f) + head.Up(0.95f) + limbs.MirroredX() +
            Extrude(HeartOutline(0.18f), 0.08f, theme.accents[0]).At(0, 0.42f, 0.38f))
        .Yaw(180);
}

Model GiantHat(const Theme& theme) {
    return (Lathe({{0.7f, 0}, {0.72f, 0.08f}, {0.42f, 0.1f}, {0.43f, 0.32f}, {0.5f, 0.95f}, {0, 0.98f}},
                  Bands({theme.accents[0], theme.accents[0], theme.gold, theme.accents[0], theme.accents[0]}), 14) +
            Emblem(theme, 0.24f).At(0, 0.4f, -0.46f))
        .Roll(8);
}

void AddLook(Node& model, const FacilityPlot& plot, const Theme& theme, int /*level*/, int /*variant*/) {
    const int number = IntOf(plot.key) - IntOf(FacilityKeys::GoodsShop_01);
    const Color main = theme.Accent(number + 2);
    const Color trim = theme.Accent(number);

    Model shelves = Box({3, 0.06f, 0.25f}, theme.wood, 0).Row(2, kUp * 0.5f).At(0, 0.95f, -0.45f);
    for (int i = 0; i < 10; ++i) {
        const Model toy = i % 2 == 0 ? Box({0.26f, 0.26f, 0.2f}, theme.Accent(i), 0.03f)
                                     : Sphere(0.14f, theme.Accent(i), 6).Up(0.14f);
        shelves += toy.At(0.6f * static_cast<float>(i % 5 - 2), i < 5 ? 0.76f : 1.26f, -0.46f);
    }
    const Model house = Box({3.5f, 1.95f, 0.7f}, theme.cream, 0.08f) + Box({3.56f, 0.4f, 0.76f}, main) +
                        Box({3.8f, 0.22f, 1}, trim, 0.08f).Up(1.95f) + shelves +
                        Awning(3.6f, 0.5f, main, theme.cream).At(0, 2.02f, -0.45f) +
                        std::array{GiantPresent, GiantTeddy, GiantHat}.at(number)(theme).Up(2.17f) +
                        Balloons(theme, 0.6f).At(1.5f, 2.1f, 0) + Pennant(main, theme, 0.9f).At(-1.55f, 2.15f, 0);
    const Model counter = Box({2.2f, kCounterHeight - 0.07f, 0.7f}, main) +
                          Box({2.35f, 0.07f, 0.85f}, theme.cream, 0.03f).Up(kCounterHeight - 0.07f) +
                          Extrude(HeartOutline(0.11f), 0.04f, theme.cream, 0).Row(4, kRight * 0.5f).At(0, 0.2f, -0.36f);
    AddFading(model, house.At(0, 0, 1.65f) + counter.At(kCounter) +
                         Box({0.9f, 0.08f, 0.14f}, theme.wood, 0).Row(5, kForward * 0.18f).At(kPallet));
}

/// How many boxes wait on the pallet, out of how many it holds: on the ground at the pallet's front, between it and the
/// pad where boxes are put down, so that it reads as the pallet's and not the display's, and over the player who stands
/// by it. A box at its end says what it counts: goods on the display are not boxes, and a full display over an empty
/// pallet reads "0/6".
UITubeShopCount& AddStockCounter(Node& parent) {
    // Flat on the ground it is seen aslant, and larger than it would stand.
    constexpr float kScale = 0.0075f;
    constexpr float kBox = 64;
    Node& canvas = WorldCanvas(parent, "Stock", kPallet + Vec3{0, 0.02f, -0.57f}, {180, 48}, Facing::Sky, kScale);
    const BarParts bar = ProgressBar(canvas, Tone::Yellow, Stretched({.left = kBox / 2}));
    Icon(canvas, FacilitySprite("Boxes"), CenteredAt(kMiddleLeft, {kBox / 2, 4}, {kBox, kBox}));
    auto& counter = canvas.Add<UITubeShopCount>();
    canvas.Add<CanvasGroup>();
    canvas.Add<WorldFigure>(WorldFigure::Rank::Stock);
    ReadsOverThePark(canvas);
    counter.countTxt = bar.label;
    counter.countImg = bar.fill;
    return counter;
}

void Wire(FacilityRig& rig) {
    rig.AddModels({1}, [&rig](Node& model, int, int) { AddLook(model, rig.plot, rig.theme, 0, 0); });

    const Vec3 pad{kPallet.x, 0, -0.85f};
    GoodsShop& shop = rig.AddPart<GoodsShop>();
    AddStandingVolume(rig.hubNode(), pad);
    shop.shadow = AddStandingPad(rig.fittings, pad, "PutDown", ColorOf(Tone::Yellow)).plate;
    shop.countUI = AddStockCounter(rig.fittings);
    shop.stroageStackTf = rig.Marker(kPallet + kUp * 0.08f);
    shop.workerStackTf = rig.Marker(kPallet - kForward * 0.4f);
    for (const float z : {-0.2f, 0.2f}) {
        for (const float x : {0.81f, 0.27f, -0.27f, -0.81f})
            shop.attachPoint.emplace_back(rig.Marker(kCounter + Vec3{x, kCounterHeight, z}));
    }

    rig.hub._maxWaitingVisitor = 3;
    rig.Queue({-0.2f, 0, -0.6f}, {-1.7f, 0, -0.6f}, rig.hub._maxWaitingVisitor);
    rig.Post({0.1f, 0, 0.95f}, {-0.2f, 0, -0.6f});
    rig.PlacePile({-0.6f, 0, -1.75f});
    rig.PayPads({.unlock = {0, 0, -1}});
    rig.Block(Footprint::Box({2.2f, 0.65f}, {kCounter.x, kCounter.z - 0.03f}));
    rig.Block(Footprint::Box({0.8f, 0.8f}, {kPallet.x, kPallet.z}));
    rig.Block(Footprint::Box({3.5f, 0.6f}, {0, 1.7f}));
    // The aisle behind the counter, open at both ends, and the slot beside the pallet are the staff's: a player who
    // wandered in would be hidden by the stall and held by its counter. The staff still stands on the ground there.
    constexpr int kStaffOnly = static_cast<int>(Areas::NotWalkable);
    rig.fittings.Add<NavArea>(Footprint::Box({3.5f, 0.9f}, {0, 0.97f}), kStaffOnly);
    rig.fittings.Add<NavArea>(Footprint::Box({0.5f, 0.8f}, {0.7f, 0.45f}), kStaffOnly);
    rig.FadeOver({{-1.75f, 1.3f}, {3.5f, 0.7f}});
}

} // namespace

FacilityKind GoodsShopKind() {
    return {{1}, [](const FacilityPlot&) { return Rect{{-2, -2.4f}, {4, 4.4f}}; }, AddLook, Wire};
}

} // namespace content
