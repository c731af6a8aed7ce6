/*
 * Supplies each park's palette and the means to vary it. The table is read from JSON in one go and
 * held by stage index, and both ThemeOf functions hand out references into it. The colour
 * functions return new values, so a repainted theme is a copy and the table stays as read. Emblem
 * builds a badge from the theme's motif and colours.
 */
#include "content/kit/Theme.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "content/kit/Shapes.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Assets.h"

using namespace engine;
using VELMODEV::Enums::Stage;

namespace content {
namespace {

constexpr auto kThemesFile = "Stages/Themes.json";

Color ReadColor(const nlohmann::json& text) { return ParseColor(text.get<std::string>()); }

// Every key is required, and at() raises an exception for one that is absent or for a list that is
// too short. Further list entries are ignored.
Theme ReadTheme(Stage stage, const nlohmann::json& entry) {
    const auto color = [&](const char* key) { return ReadColor(entry.at(key)); };
    const auto nth = [&](const char* key, std::size_t index) { return ReadColor(entry.at(key).at(index)); };
    return {.stage = stage,
            .name = entry.at("name"),
            .motif = EnumNamed<Motif>(entry.at("motif").get<std::string>()).value(),
            .ground = {nth("ground", 0), nth("ground", 1)},
            .path = color("path"),
            .kerb = color("kerb"),
            .accents = {nth("accents", 0), nth("accents", 1), nth("accents", 2)},
            .cream = color("cream"),
            .wood = color("wood"),
            .stone = color("stone"),
            .metal = color("metal"),
            .gold = color("gold"),
            .ink = color("ink"),
            .leaves = {nth("leaves", 0), nth("leaves", 1)},
            .water = color("water"),
            .lamp = color("lamp"),
            .money = color("money"),
            .sun = {.light = color("light"), .shade = color("shade")}};
}

struct Themes {
    std::vector<Theme> byStage;

    Themes() try {
        const auto file = nlohmann::json::parse(ReadAsset(kThemesFile).value_or(""));
        // Entries are looked up by stage name and stored by stage number, so their order in the
        // file does not matter but their names do.
        for (int i = 0; i < kStageCount; ++i) byStage.push_back(ReadTheme(Stage{i}, file.at(NameOf(Stage{i}))));
    } catch (const std::exception& error) {
        // Parsing, lookup, motif and colour failures all arrive here, and the new message adds
        // which file to look in.
        throw std::runtime_error(fmt::format("{} is missing or faulty: {}", kThemesFile, error.what()));
    }
};

} // namespace

const Theme& ThemeOf(Stage stage) { return ThemeOf(IntOf(stage)); }

// A negative index becomes a huge one in the cast, so at() rejects it as it does one past the end.
const Theme& ThemeOf(int stageIndex) { return PerRun<Themes>().byStage.at(static_cast<std::size_t>(stageIndex)); }

Color ParseColor(const std::string& text) {
    // Drops the first character without looking at it and reads the rest as hexadecimal.
    return Rgb(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

// The target takes the colour's own alpha, so only the tint moves.
Color Lighter(Color color, float amount) { return Lerp(color, Rgb(0xfffdf5, color.a), amount); }

Color Richer(Color color, float amount) {
    const float grey = (color.r + color.g + color.b) / 3;
    const auto channel = [&](float value) {
        // At an amount of 0.18, (0.6, 0.3, 0.3) has a grey of 0.4 and becomes about (0.66, 0.29,
        // 0.29). The clamp stops strong colours from leaving the range.
        return std::clamp((grey + (value - grey) * (1 + amount)) * (1 + amount / 4), 0.0f, 1.0f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

Theme AtLevel(const Theme& theme, int level) {
    // Paints a copy, in which everything but the accents stays as it was.
    Theme painted = theme;
    for (Color& accent : painted.accents) accent = AtLevel(accent, level);
    return painted;
}

Color Darker(Color color, float amount) { return Lerp(color, color * Rgb(0x3a2a66), amount); }

Model Emblem(const Theme& theme, float radius) {
    const auto plate = [](const Outline& outline, Color color) { return Extrude(outline, 0.3f, color, 0.08f); };
    // Flattens the ball to 0.28 either side of the middle whatever its size. A plate reaches only
    // 0.15, so the boss stands out on both faces.
    const auto boss = [](float size, Color color) { return Sphere(size, color, 8).Scaled(1, 1, 0.28f / size); };
    Model badge;
    switch (theme.motif) {
        case Motif::Flower: badge = plate(FlowerOutline(1), Lighter(theme.accents[0])) + boss(0.38f, theme.gold); break;
        case Motif::Star: badge = plate(StarOutline(1.1f, 5, 0.55f), theme.gold).Glowing(0.4f); break;
        case Motif::Sun: badge = plate(StarOutline(1.05f, 9, 0.72f), theme.accents[0]) + boss(0.6f, theme.gold); break;
        case Motif::Shell:
            for (const float degrees : {-56.0f, -28.0f, 0.0f, 28.0f, 56.0f}) {
                const Color color = Lighter(theme.accents[0], std::abs(degrees) == 28 ? 0.55f : 0.25f);
                // Each rib is lifted before it is rolled, so that all five fan out from one hinge,
                // and the whole fan is then lowered to centre it.
                badge += Sphere(1, color, 6).Scaled(0.32f, 0.75f, 0.18f).Up(0.7f).Roll(degrees).Up(-0.65f);
            }
            badge += boss(0.3f, theme.cream).Up(-0.6f);
            break;
        case Motif::Leaf:
            badge = plate(LeafOutline(0.8f, 1.8f), theme.leaves[0]).Up(-0.85f) +
                    Extrude(LeafOutline(0.65f, 1.35f), 0.2f, theme.gold).Roll(48).Up(-0.85f).MirroredX();
            break;
        case Motif::Moon: badge = plate(CrescentOutline(1), theme.gold).Roll(25).Glowing(0.6f); break;
        case Motif::Planet:
            badge = Sphere(0.62f, theme.accents[0]) + Torus(0.95f, 0.11f, theme.gold, 12, 4).Pitch(-20).Roll(20);
            break;
    }
    // The motifs are drawn at a size of about 1 and take their real size only here.
    return badge.Scaled(radius);
}

} // namespace content
