// What the player carries reads at a glance: the park's food on its tray stands taller than what is cleared away (the
// plate a meal leaves, a used towel, a cup), and the plate, round as the tray, is of other colours.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "engine/core/PerRun.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/characters/carrying/Trashes.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

/// A model as the eye takes it in: its colours, each with the area that it covers, and how tall it stands.
struct Look {
    std::vector<std::pair<Vec3, float>> colours;
    float height = 0;
};

Look LookOf(const Node& model) {
    Look look;
    Bounds bounds{Vec3{1e9f}, Vec3{-1e9f}};
    for (const MeshRenderer* renderer : RenderersUnder(model)) {
        const std::vector<PackedVertex>& vertices = renderer->mesh->Vertices();
        const std::vector<std::uint32_t>& indices = renderer->mesh->Indices();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const PackedVertex& a = vertices[indices[i]];
            const PackedVertex& b = vertices[indices[i + 1]];
            const PackedVertex& c = vertices[indices[i + 2]];
            Vec3 colour{0};
            for (const PackedVertex* corner : {&a, &b, &c}) {
                const Color own = ToColor(corner->color);
                colour += Vec3{own.r, own.g, own.b} / 3.0f;
                bounds.Enclose(corner->position);
            }
            look.colours.emplace_back(colour,
                                      glm::length(glm::cross(b.position - a.position, c.position - a.position)) / 2);
        }
    }
    look.height = bounds.Size().y;
    return look;
}

/// The share of one model's surface in colours that are found on the other too, near enough for the eye to take them
/// for one: by this much of the distance from black to white.
float ShareInCommon(const Look& one, const Look& other) {
    constexpr float kNear = 0.1f;
    float common = 0;
    float whole = 0;
    for (const auto& [colour, area] : one.colours) {
        whole += area;
        const bool found = std::ranges::any_of(other.colours, [&](const auto& theirs) {
            return glm::length(theirs.first - colour) <= kNear * glm::length(Vec3{1});
        });
        if (found) common += area;
    }
    return whole > 0 ? common / whole : 0;
}

class CarriedLook : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(CarriedLook, FoodAndWhatIsClearedAwayLookPlainlyApart) {
    const int stage = GetParam();
    Node& item = PerRun<Templates>().Find("Pools/Obj/Trash")->Instantiate();
    const Trashes& models = *item.Get<Trashes>();
    // Switched on one at a time, as the item's makers do.
    const auto look = [](const Ref<Node>& model) {
        model->SetActive(true);
        const Look seen = LookOf(*model);
        model->SetActive(false);
        return seen;
    };
    const Look food = look(models.createSnackShopTrash.at(stage));
    // The towel and the cup have shapes of their own; the plate that a meal leaves is round as the food's tray, and
    // must differ in colour too: what a meal leaves shows almost none of the colours of the food and its tray.
    constexpr float kMostInCommon = 0.2f;
    const struct {
        std::string what;
        Ref<Node> model;
        bool round;
    } litter[] = {{"the plate a meal leaves", models.dirtySnackShopTrash.at(stage), true},
                  {"a used towel", models.meshFilter.at(static_cast<std::size_t>(TrashType::Trash)), false},
                  {"a cup", models.meshFilter.at(static_cast<std::size_t>(TrashType::Cup)), false}};
    for (const auto& [what, model, round] : litter) {
        const Look other = look(model);
        if (round) {
            const float common = ShareInCommon(other, food);
            EXPECT_LE(common, kMostInCommon) << what << ": " << common << " of it in the food's colours";
        }
        EXPECT_LE(other.height, 0.8f * food.height) << what << " stands as tall as food";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, CarriedLook, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
