#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "content/characters/Cast.h"
#include "content/characters/Items.h"
#include "content/facilities/FacilityRig.h"
#include "content/facilities/StandingPad.h"
#include "content/kit/Trimmings.h"
#include "content/ui/ClearOfThePlayer.h"
#include "content/ui/Widgets.h"
#include "engine/core/PerRun.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprites.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/shops/BuildingOperatingTimer.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/facilities/shops/SnackShopTable.h"

using namespace engine;
using namespace VELMODEV;
using namespace content::widgets;

namespace content {

namespace {

// The shop as it is laid out for a camera that looks at its front from the left, as at yaw 0; one that looks from the
// right sees its mirror image (`Side`). Whoever stops on the disc, or so far in front of it that they hide it, is
// handed food, and that reaches out towards the camera, to the left of the disc and out of the front; so the tables
// stand left of that or beyond it, and the pile to the right, each of them a body's width clear of the others' volumes.
// From anywhere along the counter's front a player walks straight to any diner, and back, past no other table: plates
// left on one are never picked up on the way to another. So the tables stand round the counter, the first two on the
// left, one in front and one at the back, the back one turned so that its diners sit one behind the other and the way
// to the tables beyond it stays open, then one on the right and last one at the back in the middle, which stands
// where the way from the first upgrade's pad to the second passes and so comes only once both are paid.
struct TablePlace {
    Vec3 at;
    /// Turned a quarter, its diners sit one towards the counter's front and one away from it.
    bool turned = false;
};
/// Level 0 has the first two, and each level one more.
constexpr std::array<TablePlace, 4> kTables{
    {{{-2.6f, 0, -1.05f}}, {{-1.5f, 0, -3.3f}, true}, {{2.5f, 0, -2.9f}}, {{0.45f, 0, -3.7f}}}};
constexpr float kTableHeight = 0.52f;
constexpr float kChairOffset = 0.72f;
constexpr float kChairHeight = 0.3f;
/// How much further a table's volume reaches on the sides away from the camera, where the diners are drawn over a
/// player who stands behind them; a side faces away once it is turned this far from the camera's way across.
constexpr float kOverTheDiners = 0.2f;
constexpr float kFacesAway = 0.2f;
/// The money pile, to the right of the counter.
constexpr Vec3 kPile{2.9f, 0, -0.2f};
/// How near the pile, the pad where the shop opens, and another table, a table stands whose side towards it keeps its
/// reach.
constexpr float kPileKeptClear = 3.5f;
constexpr float kPadKeptClear = 2.0f;
constexpr float kTableKeptClear = 3.0f;
constexpr float kCounterZ = 0.95f;
constexpr float kCounterHeight = 0.58f;
/// Its top, end to end.
constexpr float kCounterWidth = 3.5f;
/// The panels from the ends of the counter back to the house.
constexpr float kSideWidth = 0.24f;
constexpr float kSideDepth = 0.95f;
constexpr float kSideX = 1.5f;
constexpr float kSideZ = 1.6f;
/// The food stands in two rows at one end of the counter, close behind the disc: the front row on the counter, the
/// back row on a step, as many to a row as the smallest shop has tables' worth, so that what it makes is all in front.
constexpr int kFoodInARow = 4;
constexpr float kFoodSpacing = 0.42f;
constexpr float kFoodEnd = 1.1f;
constexpr float kFrontRowZ = 0.83f;
constexpr float kBackRowZ = 1.1f;
constexpr float kStepHeight = 0.28f;
/// The counter's front, where a figure stops against it.
constexpr float kCounterFront = kCounterZ - 0.225f;

/// 1, or -1 where the camera looks at the shop's front from the right and the shop is laid out the other way round.
float Side(const FacilityPlot& plot) { return FacilityRig::LookAt(plot).x < -FacilityRig::kLooksAcross ? -1.0f : 1.0f; }

Vec3 Sided(Vec3 at, float side) { return {side * at.x, at.y, at.z}; }

float FoodColumn(int column, float side) { return side * (kFoodEnd - kFoodSpacing * static_cast<float>(column)); }

/// The park's own snack, as the player carries it, so that the sign on the roof says what the shop sells.
Model Treat(const Theme& theme, int variant) {
    constexpr float kSnackScale = 4;
    Model snack = Snack(theme).Scaled(kSnackScale);
    switch (variant) {
        case 1: // On a waffle cup.
            return Lathe({{0.3f, 0}, {0.12f, 0.15f}, {0.6f, 0.7f}, {0, 0.7f}},
                         Stripes({Rgb(0xf2b05e), Rgb(0xe09a48)})) +
                   snack.Scaled(0.8f).Up(0.7f);
        case 2: // On a gilded stand, crowned with the park's emblem.
            return Lathe({{0.45f, 0}, {0.12f, 0.12f}, {0.1f, 0.5f}, {0.75f, 0.6f}, {0.75f, 0.66f}, {0, 0.66f}},
                         Bands({theme.gold, theme.gold, theme.cream, theme.gold, theme.gold}), 14) +
                   snack.Up(0.66f) + Emblem(theme, 0.3f).Up(2.05f);
        default: return snack;
    }
}

Model Kiosk(const Theme& theme, int level, int variant, float side) {
    const Color main = AtLevel(theme.Accent(2 * variant), level);
    const Color trim = AtLevel(variant == 2 ? theme.gold : theme.Accent(1 - variant), level);
    const auto grade = static_cast<float>(level);
    const Model treat = Treat(theme, variant);

    Model house =
        Box({3.4f, 2, 0.8f}, theme.cream, 0.08f) + Box({3.46f, 0.4f, 0.86f}, main) +
        Box({3.7f, 0.22f, 1.1f}, trim, 0.08f).Up(2) + Box({1.5f, 0.75f, 0.06f}, theme.ink, 0.02f).At(0, 0.55f, -0.42f) +
        Box({1.1f, 0.06f, 0.04f}, theme.cream, 0).Row(3, kUp * 0.18f).At(0, 0.9f, -0.46f) +
        Emblem(theme, 0.25f).At(1.2f, 0.9f, -0.42f).MirroredX() +
        Awning(3.5f, 0.55f, main, theme.cream).At(0, 2.05f, -0.5f) + treat.Scaled(0.85f + 0.2f * grade).Up(2.2f);
    if (level >= 1)
        house += Pennant(trim, theme, 0.9f).At(1.6f, 2.2f, 0).MirroredX() + Shrub(theme).At(2.2f, 0, 0).MirroredX() +
                 Bulbs({{-1.7f, 2.28f, -0.5f}}, theme).Row(9, kRight * 0.425f).At(1.7f, 0, 0);
    if (level == 2)
        house += (CandyPole(0.07f, 2.3f, main, theme).At(3.1f, 0, 0) +
                  Bunting({1.8f, 2.2f, 0}, {3.1f, 2.3f, 0}, theme) + Balloons(theme, 0.5f).At(3.1f, 2.3f, 0))
                     .MirroredX();

    const Model counter = Box({3.2f, kCounterHeight - 0.08f, 0.45f}, main) +
                          Box({0.2f, 0.4f, 0.47f}, theme.cream, 0).Row(7, kRight * 0.44f).Up(0.05f) +
                          Box({kCounterWidth, 0.08f, 0.6f}, Lighter(trim, 0.5f), 0.03f).Up(kCounterHeight - 0.08f);
    // The step for the back row of food.
    const float stepLength = kFoodSpacing * (kFoodInARow - 1) + 0.5f;
    const Model step = Box({stepLength, kStepHeight - 0.05f, 0.28f}, theme.cream, 0.04f) +
                       Box({stepLength + 0.04f, 0.05f, 0.32f}, Lighter(trim, 0.5f), 0.02f).Up(kStepHeight - 0.05f);
    // The cook's corner is shut at both ends of the counter.
    const Model panel =
        Box({kSideWidth, kCounterHeight - 0.08f, kSideDepth}, main) +
        Box({kSideWidth + 0.06f, 0.08f, kSideDepth}, Lighter(trim, 0.5f), 0.03f).Up(kCounterHeight - 0.08f);
    return house.At(0, 0, 2.4f) + counter.At(0, 0, kCounterZ) + panel.At(kSideX, 0, kSideZ) +
           panel.At(-kSideX, 0, kSideZ) +
           step.At((FoodColumn(0, side) + FoodColumn(kFoodInARow - 1, side)) / 2, kCounterHeight, kBackRowZ);
}

Model TableSet(const Theme& theme, int level, int variant) {
    const Color main = theme.Accent(2 * variant);
    const Color trim = variant == 2 ? theme.gold : theme.Accent(1 - variant);
    const Outline top = variant == 1   ? RoundedRectOutline({0.9f, 0.85f}, 0.15f)
                        : variant == 2 ? FlowerOutline(0.54f, 8, 0.85f)
                                       : CircleOutline(0.5f);
    Model chair =
        Lathe({{0.16f, 0}, {0.07f, 0.08f}, {0.07f, 0.2f}, {0.24f, 0.23f}, {0.22f, kChairHeight}, {0, kChairHeight}},
              Bands({theme.cream, theme.cream, trim, trim, trim}), 10);
    if (level >= 1)
        chair += Extrude(level == 2 ? HeartOutline(0.24f) : CircleOutline(0.21f, 10), 0.06f, trim)
                     .Yaw(90)
                     .At(0.24f, 0.5f, 0);
    return Lathe({{0.26f, 0}, {0.08f, 0.1f}, {0.08f, kTableHeight - 0.07f}}, theme.cream, 8) +
           Slab(top, 0.07f, main, 0.02f).Up(kTableHeight - 0.07f) +
           Patch(CircleOutline(0.38f), theme.cream).Up(kTableHeight + 0.005f) +
           chair.At(kChairOffset, 0, 0).MirroredX();
}

/// A diner's chequered floor.
Model Patio(const Theme& theme) {
    constexpr float kTile = 0.7f;
    const Model tile = Patch(RoundedRectOutline(Vec2{kTile}, 0.1f, 1), Lighter(theme.accents[1], 0.62f)).Up(0.034f);
    const auto grid = [&tile](int count) {
        return tile.Row(count, kRight * 2.0f * kTile).Row(count, kForward * 2.0f * kTile);
    };
    return Slab(RoundedRectOutline({7, 7}, 0.7f), 0.025f, Lighter(theme.accents[1], 0.25f), 0) +
           Patch(RoundedRectOutline({6.7f, 6.7f}, 0.58f), theme.cream).Up(0.03f) + grid(5) + grid(4);
}

int TablesAt(int level) { return 2 + level; }

void AddLook(Node& model, const FacilityPlot& plot, const Theme& theme, int level, int variant) {
    AddFading(model, Kiosk(theme, level, variant, Side(plot)));
}

void AddMealBar(Node& table, SnackShopTable& rules) {
    Node& canvas = WorldCanvas(table, "MealBar", kUp * 1.6f, {170, 38});
    SeeThroughOverThePlayer(canvas);
    const BarParts bar = ProgressBar(canvas, Tone::Orange, Stretched(), 1);
    auto& pieces = canvas.Add<BuildingOperatingUIObj>();
    pieces.HorizontalFrameObj = bar.root;
    pieces.HorizontalFillImage = bar.fill;
    rules.buildingOperating = table.Add<BuildingOperatingTimer>();
    rules.buildingOperating->operatingUI = pieces;
}

void AddCrumbs(Node& table, const Theme& theme) {
    const Model stains = Around(5, [&](int i) {
        return Patch(FlowerOutline(0.07f + 0.02f * static_cast<float>(i % 3)),
                     i % 2 == 0 ? theme.wood : theme.accents[0])
            .At(0, 0, 0.3f);
    });
    AddModel(table, "Stains", stains, kUp * (kTableHeight + 0.012f));
    const Clip clean{.name = "Clean", .tracks = {{"Stains", Channel::Scale, Keyed({{0, kZero}})}}};
    const auto choose = [](const Animator& animator) -> std::string_view {
        return animator.GetBool("Dirt") ? "Dirty" : "Clean";
    };
    table
        .Add<Animator>(
            std::make_shared<AnimationGraph>(AnimationGraph{.states = {clean, {.name = "Dirty"}}, .choose = choose}))
        .Play("Clean");
}

/// A place of another volume, in the model's space, that a table's keeps clear of if it stands this near.
struct KeptClear {
    Vec3 at;
    float near;
};

void AddTable(Node& model, int number, const MeshPtr& look, const Theme& theme, float layout,
              const std::vector<KeptClear>& clear) {
    const TablePlace& place = kTables.at(number);
    Node& table = AddModel(model, fmt::format("Table{}", number), look, Sided(place.at, layout));
    if (place.turned) table.SetLocalRotation(Euler(0, 90, 0));
    for (const int seat : {0, 1}) {
        const float side = seat == 0 ? 1 : -1;
        table.AddChild(fmt::format("tablePoint{}", seat), Vec3{side * 0.22f, kTableHeight, 0});
        table.AddChild(fmt::format("chairPoint{}", seat), Vec3{side * kChairOffset, kChairHeight, 0})
            .SetLocalRotation(Euler(0, -90 * side, 0));
    }
    // Served by whoever comes up against any of it: the table, its chairs and the diners on them, and by whoever stops
    // a hand's breadth short of it, whose body the camera shows over the table's top or a chair, so at the table.
    constexpr float kReach = 0.17f;
    Bounds set = look->LocalBounds();
    for (const float side : {1.0f, -1.0f}) {
        set.Enclose(Vec3{side * (kChairOffset + kBodyRadius), 0, kBodyRadius});
        set.Enclose(Vec3{side * (kChairOffset + kBodyRadius), 0, -kBodyRadius});
    }
    Bounds reached{set.min - Vec3{kReach, 0, kReach}, set.max + Vec3{kReach, 0, kReach}};
    // From behind, the camera draws the diners on the chairs over a player who stands a step further off, with the legs
    // up against their heads: at the table. So the sides that face away from the camera reach that much further, but
    // for one that faces the money pile, the pad where the shop opens or another table close by, where a player would
    // be at both.
    const Vec3 behind = -TowardsCamera(table);
    const auto facesClear = [&](int axis, float way) {
        return std::ranges::any_of(clear, [&](const KeptClear& place) {
            const Vec3 to = glm::inverse(table.LocalRotation()) * (place.at - table.LocalPosition());
            return glm::length(to) < place.near && way * to[axis] > std::abs(to[2 - axis]);
        });
    };
    for (const int axis : {0, 2}) {
        if (behind[axis] > kFacesAway && !facesClear(axis, 1)) reached.max[axis] += kOverTheDiners;
        if (behind[axis] < -kFacesAway && !facesClear(axis, -1)) reached.min[axis] -= kOverTheDiners;
    }
    const Vec3 span{reached.Size().x, 1, reached.Size().z};
    table.Add<BoxCollider>(span, Vec3{reached.Center().x, 0.5f, reached.Center().z});
    table.Add<NavObstacle>(Footprint::Circle(0.32f));
    AddCrumbs(table, theme);
    AddMealBar(table, table.Add<SnackShopTable>());
}

/// The park's own snack on the serving pad, as on its roof and in the visitors' bubbles.
Sprite FoodIcon(const Theme& theme) {
    const Sprite own = PerRun<Sprites>().Find(fmt::format("Pools/Sprites/{}/Food", NameOf(theme.stage)));
    return own ? own : FacilitySprite("Food");
}

/// The kerb along the foot of the counter's front, from its far end to the disc, in the disc's colour: food is handed
/// to whoever stands on it, up against the counter.
struct Kerb {
    Bounds area;

    static Kerb Of(Vec3 disc, float side) {
        constexpr float kDepth = 0.25f;
        const float end = -side * (kCounterWidth / 2 - 0.25f);
        Bounds area{{end, 0, kCounterFront - kDepth}, {end, 0, kCounterFront}};
        area.Enclose({disc.x, 0, kCounterFront});
        return {area};
    }
    Vec3 Middle() const { return area.Center(); }
    Vec2 Size() const { return {area.Size().x, area.Size().z}; }
};

Model KerbLook(const Theme& theme, const Kerb& kerb) {
    constexpr float kCorner = 0.12f;
    constexpr float kRim = 0.05f;
    const Color orange = ColorOf(Tone::Orange);
    const Vec2 size = kerb.Size();
    Model look = Slab(RoundedRectOutline(size, kCorner), 0.04f, theme.cream, 0) +
                 Patch(RoundedRectOutline(size - Vec2{2 * kRim}, kCorner - kRim), orange).Up(0.046f);
    // A row of light dots along it, that lead to the disc.
    constexpr float kDot = 0.05f;
    constexpr float kApart = 0.3f;
    const int dots = static_cast<int>((size.x - 2 * kCorner) / kApart);
    const Model dot = Patch(CircleOutline(kDot, 10), Lighter(orange, 0.6f)).Up(0.05f);
    for (int i = 0; i < dots; ++i)
        look += dot.At(-size.x / 2 + kCorner + kApart * (static_cast<float>(i) + 0.5f), 0, 0);
    return look;
}

/// Food is handed over on the disc, and to whoever comes up against the counter anywhere along its front, on the kerb
/// there: that is where the lesson's arrow points and where the eye looks for it. Whoever touches it is handed
/// food, and the way to the tables runs past it, so it reaches out towards the camera no further than a bin. Each of
/// these is a volume of its own: one box round them all would take in the ground beside the disc too, where a player
/// who stops clear of it, on the way from a table to the pile, would be handed food they had not come for.
void AddServingVolume(Node& hub, Vec3 disc, float side, const Kerb& kerb) {
    // A figure touches it with its body once its middle is within that of it.
    const Vec3 body{kBodyRadius - kDiscMargin, 0, kBodyRadius - kDiscMargin};
    const auto addBox = [&hub, &body](const Bounds& middles) {
        const Bounds box{middles.min + body, middles.max - body};
        hub.Add<BoxCollider>(Vec3{box.Size().x, 2 * kBodyRadius, box.Size().z}, box.Center() + kUp * kBodyRadius);
    };
    // Where the middle of a figure may stand against the counter, or a little short of it, with the body over the
    // kerb or up against the front.
    constexpr float kPastTheEdge = 0.1f;
    constexpr float kShortOfTheFront = kCounterFront - kBodyRadius - kPastTheEdge / 2;

    // The disc, first of the volumes, as it is where whoever comes for food is sent. Nobody is kept off it, so it
    // answers from any side a figure whose feet are a little past its edge and whose body is still over it, and as far
    // beyond it towards the camera as stands one who hides it.
    AddDiscVolume(hub, disc, kStandingPadRadius + kPastTheEdge, kInFront - kPastTheEdge);

    // Up against the counter in front of the food, from the food at the far end to the disc.
    Bounds food{{FoodColumn(0, side), 0, kShortOfTheFront}, {FoodColumn(0, side), 0, kCounterZ}};
    food.Enclose({FoodColumn(kFoodInARow - 1, side), 0, kCounterZ});
    food.Enclose({disc.x, 0, kCounterZ});
    addBox(food);

    // Along the rest of the front, to its far end: whoever stands on the kerb there, up against the counter or a little
    // short of it, with the body over the kerb.
    addBox({{kerb.area.min.x, 0, kShortOfTheFront}, {kerb.area.max.x, 0, kCounterZ}});
}

void Wire(FacilityRig& rig) {
    const Theme& theme = rig.theme;
    const float side = Side(rig.plot);
    // Whoever has just paid for the shop stands where it opens, off the counter's volume and clear of the tables'; the
    // mirrored shop's stands a little nearer its table, clear of the planting of its lot.
    const Vec3 unlock = side > 0 ? Vec3{-1.2f, 0, -0.45f} : Vec3{1.1f, 0, -0.55f};
    const std::vector<KeptClear> clear{{kPile * Vec3{side, 0, 1}, kPileKeptClear}, {unlock, kPadKeptClear}};
    rig.AddModels(SnackShopKind().variants, [&](Node& model, int level, int variant) {
        AddLook(model, rig.plot, theme, level, variant);
        const MeshPtr table = TableSet(theme, level, variant).ToMesh();
        std::vector<KeptClear> tables = clear;
        for (int number = 0; number < TablesAt(level); ++number)
            tables.push_back({Sided(kTables.at(number).at, side), kTableKeptClear});
        for (int number = 0; number < TablesAt(level); ++number) AddTable(model, number, table, theme, side, tables);
    });
    AddModel(rig.fittings, "Patio", Patio(theme), {0, 0, -0.7f}, {.castsShadow = false});

    // Right in front of the food that the lesson points at, the second slot of the counter, and close up against the
    // counter, out of the way from the tables to the pile.
    const Vec3 pad{FoodColumn(1, side), 0, 0.05f};
    SnackShop& shop = rig.AddPart<SnackShop>();
    const Kerb kerb = Kerb::Of(pad, side);
    AddServingVolume(rig.hubNode(), pad, side, kerb);
    AddModel(rig.fittings, "Kerb", KerbLook(theme, kerb), kerb.Middle(), {.castsShadow = false});
    shop.shadow = AddStandingPad(rig.fittings, pad, FoodIcon(theme), ColorOf(Tone::Orange)).plate;
    shop.createSpan = 0.15f;
    shop.workerStackingPos = rig.Turned(pad);
    for (int slot = 0; slot < SnackShopTable::maxCount * TablesAt(2); ++slot) {
        const bool back = slot >= kFoodInARow;
        shop.foodsCreatePos.emplace_back(
            rig.Marker({FoodColumn(slot % kFoodInARow, side), kCounterHeight + (back ? kStepHeight : 0),
                        back ? kBackRowZ : kFrontRowZ}));
    }

    rig.hub.attractionUsingTimer = 5;
    rig.hub._maxWaitingVisitor = 4;
    // Whoever is served stands a little aside from the one who serves behind the counter, and where the camera looks
    // straight at the counter, far enough aside that they hide none of the server.
    // Where the camera looks straight at the counter, the serve pad's volume reaches straight out of its front, and it
    // stands far enough along to keep a body's width from the counter's.
    const bool straight = std::abs(rig.Look().x) < FacilityRig::kLooksAcross;
    const Vec3 post{side * (straight ? -0.8f : -0.6f), 0, 1.6f};
    const float aside = straight ? 0.8f : 0.2f;
    const Vec3 head{post.x - side * aside, 0, 0.1f};
    rig.Queue(head, {side * -3.2f, 0, 0.1f}, rig.hub._maxWaitingVisitor);
    // The serve pad stands in the cook's corner, and its volume reaches towards the camera into the counter, up to its
    // middle, and not through it: whoever stands at the counter's front is at the food, and at nothing else.
    const Vec3 camera = TowardsCamera(rig.hubNode());
    const float narrow = kStandingPadRadius - kBodyRadius + kDiscMargin;
    const float sweep = (post.z - narrow - kCounterZ) / -camera.z;
    rig.Post(post, {head.x, 0, 0}, "Icon_Counter", sweep + narrow - kStandingPadRadius);
    rig.PlacePile(kPile * Vec3{side, 0, 1});
    rig.PayPads({.unlock = unlock, .upgrade = {side * 2.55f, 0, -2.6f}, .secondUpgrade = {side * 0.4f, 0, -4.7f}});
    rig.Block(Footprint::Box({3.3f, 0.4f}, {0, kCounterZ}));
    rig.Block(Footprint::Box({3.4f, 0.7f}, {0, 2.45f}));
    for (const float end : {-1.0f, 1.0f})
        rig.Block(Footprint::Box({kSideWidth, kSideDepth + 0.3f}, {end * kSideX, kSideZ}));
    rig.FadeOver({{-1.7f, 2}, {3.4f, 0.8f}});
}

} // namespace

FacilityKind SnackShopKind() {
    return {{1, 3, 3}, [](const FacilityPlot&) { return Rect{{-3.5f, -4.2f}, {7, 7}}; }, AddLook, Wire};
}

} // namespace content
