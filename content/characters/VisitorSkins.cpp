/*
 * Registers a template for each visitor skin, holding a recipe for its look instead of a finished
 * model. The recipe captures only indices, so theme colours and clothes are worked out when it is
 * called, and the same indices pick the same colours and clothes again. Regulars are written out
 * one by one; fans and VIPs combine the stage's theme with skin and hair picked by stage and
 * index. A template hands its recipe to BuildFigure with the visitor role.
 */
#include "content/characters/VisitorSkins.h"

#include <array>

#include <fmt/core.h>

#include "content/characters/Figure.h"
#include "content/kit/Theme.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Templates.h"

using namespace engine;

namespace content {

namespace {

using namespace wardrobe;

// Regular has nine cases and a default, which makes ten people; a higher count would repeat the
// default person with another skin tone.
constexpr int kRegularCount = 10;
// Also the size of the array that FancyDressFor picks from, so a higher count needs another
// costume under every motif, or the new fan gets an empty one.
constexpr int kFanCount = 4;
constexpr int kVipCount = 2;

// Skin and hair tables have the same length and are read with the same index, which keeps a skin
// tone paired with its hair colour. Adding an entry to just one of them reshuffles the pairs.
constexpr std::array kSkinTones{Rgb(0xffd9b8), Rgb(0xc98a5e), Rgb(0xf5c396), Rgb(0xa9704c), Rgb(0xffe3cc)};
constexpr std::array kHairColors{Rgb(0x8a4a2b), Rgb(0x43335f), Rgb(0xffcf5a), Rgb(0x4f3040), Rgb(0xea6a35)};
constexpr Color kDenim = Rgb(0x4a74c9);
constexpr Color kCoral = Rgb(0xff6b6b);
constexpr Color kSky = Rgb(0x4fc3f0);
constexpr Color kMint = Rgb(0x45d6a8);
constexpr Color kLilac = Rgb(0xa98af5);
constexpr Color kPink = Rgb(0xff8fc0);
constexpr Color kLemon = Rgb(0xffd84d);
constexpr Color kOrange = Rgb(0xff9a3d);
constexpr Color kSilver = Rgb(0xe6e2f2);

// The index wraps round the table: 7 % 5 gives entry 2.
Color SkinOf(int index) { return kSkinTones.at(static_cast<std::size_t>(index) % kSkinTones.size()); }
Color HairOf(int index) { return kHairColors.at(static_cast<std::size_t>(index) % kHairColors.size()); }

Look Regular(int index) {
    const Color skin = SkinOf(index);
    const Color hair = HairOf(index);
    switch (index) {
        case 0: return Person(skin, {Cut::Stripes, kSky, kDenim}, Hair(Hairdo::Crop, hair));
        case 1: return Person(skin, {Cut::Dress, kLemon, kLemon}, Hair(Hairdo::Bun, hair));
        case 2: return Person(skin, {Cut::Dress, kPink, kPink}, Hair(Hairdo::Pigtails, hair));
        case 3:
            return Person(skin, {Cut::Tee, kOrange, kDenim}, Hair(Hairdo::Curls, hair),
                          Badge(StarOutline(0.06f), kSnow));
        case 4: return Person(skin, {Cut::Dungarees, kSnow, kMint, kLemon, kCoral}, Hair(Hairdo::Ponytail, hair));
        case 5: return Person(skin, {Cut::Dress, kSnow, kLilac, kSnow, kLilac}, Hair(Hairdo::Bob, hair) + Bow(kCoral));
        case 6: return Person(skin, {Cut::Stripes, kCoral, kDenim}, Hair(Hairdo::Spikes, hair));
        case 7: return Person(skin, {Cut::Tee, kMint, kDenim}, Hair(Hairdo::Quiff, hair), Backpack(kCoral, kLemon));
        // A hat goes with HairUnderHat, whose closer shell has no fringe or tufts to poke through
        // the brim.
        case 8: return Person(skin, {Cut::Coat, kSky, kDenim}, HairUnderHat(hair) + Beanie(kLilac, kSnow));
        default: return Person(skin, {Cut::Coat, kLilac, kDenim}, Hair(Hairdo::Bun, kSilver) + Glasses(kCoral));
    }
}

// What one fan wears, apart from the colours of the clothes. The entries below rely on the member
// order, and one that stops after onHead leaves the body without extras.
struct FancyDress {
    Cut cut;
    Model onHead;
    Model onBody;
};

// Dresses a fan to suit the theme's motif. The index chooses both the costume and its accent
// colour; the next accent serves for contrast.
FancyDress FancyDressFor(const Theme& theme, int index, Color hair) {
    const Color color = theme.Accent(index);
    const Color other = theme.Accent(index + 1);
    const auto with = [hair](Hairdo style, const Model& extra) { return Hair(style, hair) + extra; };
    // Fans with an odd index wear long hair under the hat, those with an even index short.
    const auto under = [&](const Model& hat) { return HairUnderHat(hair, index % 2 == 1) + hat; };
    // All four costumes of the motif are built before one is taken, so the cost is that of four.
    // An index outside 0 to 3 makes at() throw.
    const auto pick = [index](std::array<FancyDress, kFanCount> choices) {
        return choices.at(static_cast<std::size_t>(index));
    };
    switch (theme.motif) {
        case Motif::Flower:
            // The three opening braces belong to the std::array, the plain array inside it and the
            // first costume.
            return pick({{{Cut::Dress, with(Hairdo::Bob, FlowerCrown(kSnow, color))},
                          {Cut::Dungarees, under(SunHat(Rgb(0xffe6a0), color))},
                          {Cut::Stripes, with(Hairdo::Crop, Antennae(kInk, kLemon)), Wings(kSnow)},
                          {Cut::Tee, with(Hairdo::Pigtails, LongEars(kSnow, kPink))}}});
        case Motif::Star:
            // An empty extra leaves just the hairdo.
            return pick({{{Cut::Robe, under(PointedHat(color, other, 0.42f))},
                          {Cut::Dress, with(Hairdo::Bun, {}), Wings(Lighter(color, 0.6f))},
                          {Cut::Robe, with(Hairdo::Curls, Glasses(kGold)), Scarf(other)},
                          {Cut::Robe, Hood(color) + PointedEars(color, kPink)}}});
        case Motif::Sun:
            return pick({{{Cut::Tee, under(CowboyHat(theme.wood, color)), Scarf(other)},
                          {Cut::Dress, under(SunHat(kSnow, color))},
                          {Cut::Dungarees, with(Hairdo::Quiff, Moustache(hair)), Scarf(other)},
                          {Cut::Dress, with(Hairdo::Pigtails, Bow(other))}}});
        case Motif::Shell:
            return pick(
                {{{Cut::Stripes, with(Hairdo::Spikes, {}), SwimRing(color)},
                  {Cut::Dress, with(Hairdo::Bob, FlowerCrown(kPink, kSnow))},
                  {Cut::Stripes, under(SunHat(kSnow, kSky))},
                  {Cut::Suit, Hood(kSky) + Worn(Cone(0.16f, 0.26f, kSky, 4).Scaled(0.35f, 1, 1), 0.28f), Tail(kSky)}}});
        case Motif::Leaf:
            return pick({{{Cut::Suit, Hood(color) + Crest(kLemon), Tail(color)},
                          {Cut::Suit, Hood(color) + Horns(kSnow), Tail(color)},
                          {Cut::Tee, under(SunHat(Rgb(0xb9cf7a), theme.wood)), Backpack(theme.wood, color)},
                          {Cut::Dress, with(Hairdo::Ponytail, FlowerCrown(kCoral, kLemon))}}});
        case Motif::Moon:
            return pick({{{Cut::Suit, Hood(color) + Worn(Cylinder(0.05f, 0.14f, theme.Accent(2), 6), 0.3f)},
                          {Cut::Robe, under(PointedHat(color, theme.Accent(0), 0.42f))},
                          {Cut::Stripes, with(Hairdo::Crop, Horns(kCoral)), Cape(kCoral)},
                          {Cut::Dress, with(Hairdo::Bob, PointedEars(hair, kPink))}}});
        case Motif::Planet:
            return pick(
                {{{Cut::Suit, with(Hairdo::Crop, Antennae(kSilver, other))},
                  {Cut::Suit, Hood(kSilver), Backpack(kSilver, color)},
                  {Cut::Dress, with(Hairdo::Pigtails, Worn(Torus(0.2f, 0.025f, other, 10, 4).Glowing(), 0.42f))},
                  {Cut::Suit, Hood(kMint) + Antennae(kMint, kLemon)}}});
    }
    return {};
}

/// A visitor who has dressed up for the park.
Look Fan(int stage, int index) {
    const Theme& theme = ThemeOf(stage);
    // Skin and hair both start one entry further on with each stage, so the first fan of stage 0
    // uses entry 0 and that of stage 1 entry 1.
    const FancyDress dress = FancyDressFor(theme, index, HairOf(stage + index));
    // The same accent that FancyDressFor used, so that hat and clothes match.
    const Color color = theme.Accent(index);
    // These cuts cover the body in one garment and take a single colour from top to bottom; the
    // others get denim below.
    const bool onePiece = dress.cut == Cut::Dress || dress.cut == Cut::Robe || dress.cut == Cut::Suit;
    return Person(SkinOf(stage + index), {dress.cut, color, onePiece ? color : kDenim}, dress.onHead, dress.onBody);
}

// Index 0 wears a coat and cropped hair, any other index a dress and a bob. A step of three keeps
// the two VIPs of a stage on different entries of the five: at stage 4 they use entry 4 and 7 % 5
// = 2.
Look Vip(int stage, int index) {
    const Color color = ThemeOf(stage).Accent(index);
    const Model hair = Hair(index == 0 ? Hairdo::Crop : Hairdo::Bob, HairOf(stage + 3 * index));
    return Person(SkinOf(stage + 3 * index),
                  {index == 0 ? Cut::Coat : Cut::Dress, kSnow, index == 0 ? kSnow : kGold, kGold, kGold},
                  hair + Crown(color) + Sunglasses(kGold), Cape(color) + Scarf(kGold));
}

void Register(const std::string& code, std::function<Look()> look) {
    // The lambda owns its copy of the code and of the recipe, since it is stored and runs after
    // this call has returned.
    PerRun<Templates>().Add("Pools/Skins_Visitor/" + code, [code, look = std::move(look)](Node& root) {
        BuildFigure(root, code, Role::Visitor, look);
    });
}

} // namespace

void RegisterVisitorSkins() {
    // Names count from 1 and indices from 0, so stage 0 with fan 0 becomes "Visitor_st1_1". The
    // loop variables are captured by value because they are gone by the time a recipe runs.
    for (int i = 0; i < kRegularCount; ++i) Register(fmt::format("Visitor_{}", i + 1), [i] { return Regular(i); });
    for (int stage = 0; stage < kStageCount; ++stage) {
        for (int i = 0; i < kFanCount; ++i) {
            Register(fmt::format("Visitor_st{}_{}", stage + 1, i + 1), [stage, i] { return Fan(stage, i); });
        }
        for (int i = 0; i < kVipCount; ++i) {
            Register(fmt::format("Vip_st{}_{}", stage + 1, i + 1), [stage, i] { return Vip(stage, i); });
        }
    }
}

} // namespace content
