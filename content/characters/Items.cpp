#include "content/characters/Items.h"

#include <fmt/core.h>

#include "content/characters/Cast.h"
#include "content/characters/Wardrobe.h"
#include "engine/core/PerRun.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "game/facilities/shops/Goods.h"
#include "game/facilities/shops/GoodsBox.h"
#include "game/progression/rewards/TriggerMoney.h"

using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

using namespace wardrobe;

constexpr int kSouvenirsPerStage = 3;
constexpr Color kBiscuit = Rgb(0xe8a95c);
constexpr Color kCherry = Rgb(0xf03e52);
constexpr Color kLettuce = Rgb(0x6fd14f);

Model Tray(const Theme& theme) {
    return Lathe({{0.17f, 0}, {0.24f, 0.045f}, {0.2f, 0.04f}, {0, 0.03f}}, Bands({kSnow, theme.Accent(1), kSnow}), 12);
}

Model Straw(Color color) { return Tube({{0, 0, 0}, {0.03f, 0.1f, 0}, {0.09f, 0.13f, 0}}, 0.015f, color, 4); }

Model Dish(const Theme& theme) {
    const Color main = theme.Accent(0);
    switch (theme.motif) {
        case Motif::Flower: // A cupcake.
            return Lathe({{0.09f, 0}, {0.135f, 0.11f}}, Stripes({kBiscuit, Darker(kBiscuit, 0.15f)}), 12) +
                   Lathe({{0.13f, 0.1f}, {0.155f, 0.135f}, {0.1f, 0.175f}, {0.09f, 0.2f}, {0, 0.23f}},
                         Lighter(main, 0.3f), 10) +
                   Sphere(0.04f, kCherry, 6).Glossy().Up(0.245f);
        case Motif::Star: // A potion.
            return Sphere(0.125f, main).Scaled(1, 0.8f, 1).Glowing(0.4f).Glossy().Up(0.09f) +
                   Cylinder(0.045f, 0.07f, Lighter(main, 0.6f), 8).Up(0.17f) +
                   Cylinder(0.055f, 0.04f, kBiscuit, 8).Up(0.23f);
        case Motif::Sun: // A burger.
            return Cylinder(0.14f, 0.05f, kBiscuit, 10) + Cylinder(0.155f, 0.05f, Rgb(0x8a4a2b), 10).Up(0.05f) +
                   Box({0.26f, 0.015f, 0.26f}, kGold, 0).Up(0.1f) +
                   Cylinder(0.165f, 0.02f, kLettuce, 7, 0.01f).Up(0.115f) +
                   Dome(0.15f, kBiscuit, 10).Scaled(1, 0.75f, 1).Up(0.135f);
        case Motif::Shell: // A coconut.
            return Lathe({{0.06f, 0}, {0.14f, 0.07f}, {0.135f, 0.16f}, {0.11f, 0.165f}, {0, 0.14f}},
                         Bands({theme.wood, theme.wood, kSnow, kSnow}), 10) +
                   Straw(theme.Accent(1)).At(0.03f, 0.14f, 0) +
                   Cone(0.1f, 0.05f, Stripes({main, kGold}), 8).Roll(25).At(-0.08f, 0.2f, 0);
        case Motif::Leaf: // A joint of meat.
            return Sphere(1, Rgb(0xc4643a)).Scaled(0.15f, 0.11f, 0.11f).Glossy(0.5f).Up(0.11f) +
                   (Rod({0, 0.11f, 0}, {0.21f, 0.11f, 0}, 0.025f, kSnow) +
                    Sphere(0.038f, kSnow, 6).At(0.22f, 0.11f, 0.025f).MirroredZ())
                       .MirroredX();
        case Motif::Moon: // A pumpkin pudding with a ghost of cream.
            return Sphere(0.15f, Stripes({main, Darker(main, 0.15f)})).Scaled(1, 0.6f, 1).Up(0.08f) +
                   Capsule(0.065f, 0.17f, kSnow).Up(0.1f) +
                   Spot(0.025f, 0.035f, kInk, 6).At(0.025f, 0.21f, 0.063f).MirroredX().MirroredZ();
        case Motif::Planet: // A scoop of ice cream in a doughnut ring.
            return Torus(0.12f, 0.06f, theme.Accent(2), 10, 6).Glossy().Up(0.06f) +
                   Sphere(0.1f, Bands({theme.Accent(1), kSnow}, 2), 8).Up(0.15f);
    }
    return {};
}

/// What a meal leaves: a paper plate, brown and crumpled where it was held, a smear of the park's food, a screwed-up
/// napkin and crumbs. Nothing of the white and coloured tray that food comes on, so that the player sees at a glance
/// whether they hold a meal or litter.
Model Leftovers(const Theme& theme) {
    constexpr Color kKraft = Rgb(0xaaa284);
    constexpr Color kNapkin = Rgb(0xd8d3c2);
    const int seed = IntOf(theme.stage);
    const Model plate = Lathe({{0.2f, 0}, {0.23f, 0.06f}, {0.19f, 0.045f}, {0, 0.03f}},
                              Bands({kKraft, Darker(kKraft, 0.2f), Darker(kKraft, 0.1f)}), 9)
                            .Lumpy(0.012f, seed)
                            .Faceted()
                            .Pitch(-10);
    return plate + Patch(FlowerOutline(0.1f, 5, 0.6f), Darker(theme.Accent(0), 0.45f)).At(0.05f, 0.05f, 0.04f) +
           Sphere(0.09f, kNapkin, 6).Lumpy(0.03f, seed).Faceted().Scaled(1, 0.65f, 1).At(-0.06f, 0.075f, -0.04f) +
           Sphere(0.03f, Darker(kBiscuit, 0.2f), 4).At(0.12f, 0.06f, -0.02f).Around(3);
}

Model PaperCup() {
    return Lathe({{0, 0}, {0.07f, 0}, {0.1f, 0.24f}, {0, 0.24f}}, Stripes({kCherry, kSnow}), 10)
        .Up(-0.12f)
        .Roll(84)
        .Up(0.09f);
}

/// A used towel, stained.
Model Towel() {
    constexpr Color kStripe = Rgb(0x4fc3f0);
    constexpr Color kStain = Rgb(0xa8844f);
    constexpr float kTop = 0.065f + 0.07f + 0.006f;
    return Box({0.46f, 0.07f, 0.34f}, kSnow, 0.03f) + Box({0.42f, 0.07f, 0.3f}, kSnow, 0.03f).Yaw(12).Up(0.065f) +
           Box({0.06f, 0.075f, 0.305f}, kStripe, 0).Row(3, {0.125f, 0, 0}).Yaw(12).Up(0.065f) +
           (Patch(FlowerOutline(0.075f, 6, 0.7f), kStain).At(-0.06f, 0, 0.05f) +
            Patch(FlowerOutline(0.05f, 5, 0.6f), kStain).At(0.1f, 0, -0.07f))
               .Yaw(12)
               .Up(kTop);
}

Model Crate() {
    constexpr Color kCard = Rgb(0xe9b26a);
    const Model side = Box({0.52f, 0.17f, 0.04f}, kCard, 0).At(0, 0.01f, 0.24f) +
                       Decal(HeartOutline(0.05f), kCherry).At(0, 0.095f, 0.262f);
    return Box({0.48f, 0.08f, 0.48f}, Darker(kCard), 0) +
           (side + Box({0.06f, 0.3f, 0.06f}, Darker(kCard, 0.15f), 0).At(0.24f, 0, 0.24f)).Around(4);
}

/// Souvenirs are worn on the head.
Model Souvenir(const Theme& theme, int index) {
    const Color color = theme.Accent(index);
    const Color other = theme.Accent(index + 1);
    const Model base = Dome(0.17f, color, 10).Scaled(1, 0.6f, 1);
    if (index == 0) {
        return Lathe({{0.18f, 0}, {0.135f, 0.09f}, {0.09f, 0.18f}, {0.045f, 0.27f}, {0, 0.36f}}, Bands({color, kSnow}),
                     10) +
               Sphere(0.055f, other, 6).Up(0.36f);
    }
    if (index == 1) return base + Emblem(theme, 0.17f).Up(0.24f);
    const Model blade = Sphere(1, other, 6).Scaled(0.11f, 0.015f, 0.05f).Pitch(20).At(0.11f, 0.25f, 0);
    return Dome(0.19f, Stripes({color, kSnow}, 2), 12).Scaled(1, 0.8f, 1) +
           Rod(kZero, {0, 0.28f, 0}, 0.018f, kSnow, 4) + blade.Around(3);
}

Model CashPile(const Theme& theme) {
    const Model bundle = Banknotes(theme).Scaled(1, 1.5f, 1);
    return bundle.Row(2, {0, 0, 0.25f}) + bundle.Yaw(70).Up(0.052f);
}

/// A hidden child that shows a shared mesh while it is shown: the pool keeps its items for the whole run, and each
/// carries the looks of every park.
Node& AddLook(Node& item, const std::string& name, std::function<Model()> make) {
    return AddLookWhileShown(item, name, "Item/" + name, std::move(make));
}

Trashes::Models AddStageLooks(Node& item, const char* name, Model (*make)(const Theme&)) {
    Trashes::Models looks;
    for (int stage = 0; stage < kStageCount; ++stage) {
        looks.emplace_back(AddLook(item, fmt::format("{}{}", name, stage + 1), [=] { return make(ThemeOf(stage)); }));
    }
    return looks;
}

/// Generous, so that what lies on a table or a ride can be reached from beside it.
void AddPickUpVolume(Node& item) {
    item.layer = LayerNamed("Item");
    item.Add<BoxCollider>(Vec3{1.2f, 2, 1.2f}).SetEnabled(false);
}

void BuildTrash(Node& root) {
    AddPickUpVolume(root);
    Node& crate = AddLook(root, "Crate", Crate);
    GoodsBox& box = crate.Add<GoodsBox>();
    for (int i = 0; i < GoodsBox::kMostGoods; ++i) {
        box.createPos.emplace_back(
            crate.AddChild("Place", Euler(0, 90.0f * static_cast<float>(i), 0) * Vec3{0.11f, 0.1f, 0.11f}));
    }

    Trashes& item = root.Add<Trashes>();
    item.goodsBox = box;
    item.createSnackShopTrash = AddStageLooks(root, "Snack", Snack);
    item.dirtySnackShopTrash = AddStageLooks(root, "Leftovers", Leftovers);
    item.meshFilter = {crate, AddLook(root, "Cup", PaperCup), AddLook(root, "Towel", Towel),
                       item.createSnackShopTrash.front(), item.dirtySnackShopTrash.front()};
}

void BuildGoods(Node& root) {
    AddPickUpVolume(root);
    root.Add<Goods>()._trashType = TrashType::Cup;
    GoodsRandomSelector& selector = root.Add<GoodsRandomSelector>();
    for (int stage = 0; stage < kStageCount; ++stage) {
        for (int i = 0; i < kSouvenirsPerStage; ++i) {
            selector.meshFilters(stage).push_back([=] {
                return SharedMesh(fmt::format("Item/Souvenir{}_{}", stage + 1, i + 1),
                                  [=] { return Souvenir(ThemeOf(stage), i); });
            });
        }
    }
    Node& look = AddModel(root, "Souvenir", MeshPtr{});
    look.SetActive(false);
    selector.look = look.Get<MeshRenderer>();
}

/// A pile pays once the player has been on it for a fifth of a second. The fastest player, with every speed upgrade,
/// the fastest skin and a broom, covers 8.4 m a second: a walk whose body only grazes the notes (0.6 m from their
/// middle) stays in this volume for 2 sqrt(1.3² - 0.6²) = 2.3 m, over a quarter of a second. Round, as the pile lies
/// at any angle, and wide enough for a player who stops in front of it and hides it.
void BuildTriggerMoney(Node& root) {
    constexpr float kReach = 1.0f;
    AddStageLooks(root, "CashPile", CashPile);
    root.Add<SphereCollider>(kReach, kUp * kBodyRadius);
    root.Add<TriggerMoney>();
}

Model Wand() {
    return Rod({0, -0.05f, 0}, {0, 0.36f, 0}, 0.02f, Rgb(0x8b5cf0)) +
           Extrude(StarOutline(0.11f), 0.05f, kGold).Glowing().Up(0.42f);
}

} // namespace

Model Banknotes(const Theme& theme) {
    constexpr float kThickness = 0.035f;
    const Color pale = Lighter(theme.money, 0.6f);
    return Box({0.42f, kThickness, 0.24f}, theme.money, 0) +
           Patch(RoundedRectOutline({0.35f, 0.17f}, 0.04f, 1), Lighter(theme.money, 0.25f)).Up(kThickness + 0.001f) +
           Box({0.09f, kThickness + 0.003f, 0.25f}, pale, 0);
}

Model Snack(const Theme& theme) { return Tray(theme) + Dish(theme).Up(0.03f); }

void RegisterItems() {
    Templates& templates = PerRun<Templates>();
    templates.Add("Pools/Obj/Trash", BuildTrash);
    templates.Add("Pools/Obj/Goods", BuildGoods);
    templates.Add("Pools/Obj/Money", [](Node& root) { AddStageLooks(root, "Banknotes", Banknotes); });
    templates.Add("Pools/Obj/TriggerMoney", BuildTriggerMoney);
    templates.Add("Pools/Obj/Wand",
                  [](Node& root) { AddLookWhileShown(root, "Model", "Item/Wand", Wand).SetActive(true); });
    templates.Add("Gallery/Items", [](Node& root) {
        AddModel(root, "Litter", Crate() + PaperCup().At(0.7f, 0, 0) + Towel().At(1.4f, 0, 0) + Wand().At(2.1f, 0, 0),
                 {0, 0, -0.7f});
        for (int stage = 0; stage < kStageCount; ++stage) {
            const Theme& theme = ThemeOf(stage);
            Model row = Snack(theme) + Leftovers(theme).At(0.7f, 0, 0) + CashPile(theme).At(1.4f, 0, 0);
            for (int i = 0; i < kSouvenirsPerStage; ++i)
                row += Souvenir(theme, i).At(2.1f + 0.7f * static_cast<float>(i), 0, 0);
            AddModel(root, theme.name, row, {0, 0, 0.7f * static_cast<float>(stage)});
        }
    });
}

} // namespace content
