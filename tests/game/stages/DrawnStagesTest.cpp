#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/StaticScenery.h"
#include "engine/ui/Button.h"
#include "game/characters/CharacterModel.h"
#include "game/ui/map/StageTravel.h"
#include "platform/desktop/Graphics.h"
#include "tests/game/ui/HudTest.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

/// The game drawn every frame, as on a small phone.
class DrawnStages : public GameTest {
protected:
    void OnLaunch() override {
        device->screenSize = {270, 480};
        GameTest::OnLaunch();
        platform::ProvideOffscreenGraphics();
        runtime->onDraw.Subscribe(DrawAndPresent);
    }

    struct Held {
        std::string path;
        std::weak_ptr<Sprite::Data> picture;
    };

    /// The pictures of a stage's own folder that the device holds, without holding them here.
    static std::vector<Held> HeldPicturesOf(Stage stage) {
        const std::string folder = "Pools/Sprites/" + NameOf(stage) + "/";
        std::vector<Held> held;
        for (const Sprite& sprite : PerRun<Sprites>().InFolder(folder)) {
            if (Use<GraphicsDevice>().HasDrawn(sprite)) held.push_back({folder + sprite.Name(), sprite.Shared()});
        }
        return held;
    }
    /// The meshes of the scenery merged for the scene.
    static std::vector<MeshPtr> SceneryMeshes() {
        std::vector<MeshPtr> meshes;
        PerRun<Roster<StaticScenery>>().ForEach([&meshes](const StaticScenery& scenery) {
            for (const auto& [cell, tile] : scenery.Tiles()) {
                for (const auto& piece : tile.pieces) {
                    if (piece.mesh) meshes.push_back(piece.mesh);
                }
            }
        });
        return meshes;
    }
    /// The meshes that the scene shows or may show, without holding them here. The device keeps each of them for as
    /// long as it lives.
    static std::vector<std::weak_ptr<const Mesh>> MeshesOfTheScene() {
        std::vector<std::weak_ptr<const Mesh>> meshes;
        for (const Ref<MeshRenderer>& renderer : CurrentScene().FindAll<MeshRenderer>(Include::Inactive)) {
            if (renderer->mesh) meshes.emplace_back(renderer->mesh);
        }
        for (const MeshPtr& mesh : SceneryMeshes()) meshes.emplace_back(mesh);
        return meshes;
    }
    /// The meshes that the scene shows or may show after a stage change. Of what is kept across scenes and hidden
    /// there (the pool's free instances), only what every park shows counts: the player's figures, the skin shop's
    /// podium and the guide's arrow. A look that an instance carries there for one park is not shown by the next.
    static std::set<const Mesh*> MeshesTheNextStageMayShow() {
        constexpr std::array kEveryParksOwn{"[Player_", "[UIShop]", "[TargetArrow]"};
        std::set<const Mesh*> shown;
        const auto add = [&shown](const Ref<MeshRenderer>& renderer) {
            if (renderer->mesh) shown.insert(renderer->mesh.get());
        };
        for (const Ref<MeshRenderer>& renderer :
             CurrentScene().Root().GetAllInChildren<MeshRenderer>(Include::Inactive))
            add(renderer);
        for (const Ref<MeshRenderer>& renderer :
             CurrentScene().PersistentRoot().GetAllInChildren<MeshRenderer>(Include::Inactive)) {
            bool everyParks = renderer->GetNode().IsActive();
            for (const Node* up = &renderer->GetNode(); up && !everyParks; up = up->Parent().Get())
                everyParks =
                    std::ranges::any_of(kEveryParksOwn, [up](const char* own) { return up->name.starts_with(own); });
            if (everyParks) add(renderer);
        }
        for (const MeshPtr& mesh : SceneryMeshes()) shown.insert(mesh.get());
        return shown;
    }
    /// A picture is let go of when nothing holds its sprite any more, or the device no longer holds its texture.
    static bool Outlives(const Held& held) {
        if (held.picture.expired()) return false;
        const Sprite now = PerRun<Sprites>().Find(held.path);
        return now.Shared() != held.picture.lock() || Use<GraphicsDevice>().HasDrawn(now);
    }
};

TEST_F(DrawnStages, AStagesPicturesAreLetGoOnceTheNextStageShows) {
    SkipTutorial();
    Play();
    // Long enough for the pads' pictures, which come one a frame.
    Run(2);
    const auto meadow = HeldPicturesOf(Stage::Stage1);
    ASSERT_GE(meadow.size(), 3u) << "Stage 1 shows too few of its own pictures for the test to mean anything.";
    const auto meadowMeshes = MeshesOfTheScene();
    ASSERT_FALSE(meadowMeshes.empty());
    const int meshesAtFirst = Use<GraphicsDevice>().Holdings().meshes;

    StageTravel::Begin(Stage::Stage2);
    AwaitStage();
    Run(2);

    for (const Held& picture : meadow) EXPECT_FALSE(Outlives(picture)) << picture.path;
    EXPECT_FALSE(HeldPicturesOf(Stage::Stage2).empty());
    // A mesh of the park before that something still holds keeps its vertices on the device too, unless this park
    // shows it as well.
    const std::set<const Mesh*> shown = MeshesTheNextStageMayShow();
    const auto kept = std::ranges::count_if(meadowMeshes, [&shown](const auto& mesh) {
        const MeshPtr held = mesh.lock();
        return held && !shown.contains(held.get());
    });
    EXPECT_EQ(kept, 0) << "of " << meadowMeshes.size() << " meshes of Stage 1; the device holds "
                       << Use<GraphicsDevice>().Holdings().meshes << " meshes, " << meshesAtFirst << " in Stage 1";
}

TEST_F(DrawnStages, AStagesCrowdIsLetGoOnceTheNextStageShows) {
    SkipTutorial();
    Play();
    // Dressed as the spawner dresses them: in skins of the park's own and the plain ones that other parks share.
    std::map<std::string, std::vector<Ref<Node>>> dressed;
    for (const std::string code : {"Visitor_st1_1", "Vip_st1_2", "Visitor_1"}) {
        for (int i = 0; i < 4; ++i) {
            Node& visitor = Node::Create("Visitor");
            dressed[code].emplace_back(CharacterModel::PutOn(visitor, code).GetNode());
        }
    }
    Run(1);

    StageTravel::Begin(Stage::Stage2);
    AwaitStage();
    Run(2);

    for (const auto& [code, figures] : dressed) {
        const auto alive = std::ranges::count_if(figures, [](const Ref<Node>& figure) { return bool(figure); });
        EXPECT_LE(alive, 1) << code;
        for (const Ref<Node>& figure : figures) {
            if (figure) EXPECT_FALSE(figure->IsActiveSelf()) << code;
        }
    }
}

/// The screens that the HUD opens over a finished park, drawn once it is there.
class DrawnScreens : public HudTest {
protected:
    void OnLaunch() override {
        device->screenSize = {270, 480};
        HudTest::OnLaunch();
    }
    void Draw() {
        platform::ProvideOffscreenGraphics();
        runtime->onDraw.Subscribe([this] {
            DrawAndPresent();
            mostCalls = std::max(mostCalls, PerRun<Renderer>().Counts().drawCalls);
        });
    }

    int mostCalls = 0;
};

TEST_F(DrawnScreens, ScreensOverAFinishedParkKeepWellUnderAHundredAndFiftyDrawCalls) {
    // The aim is 150 on every screen. The same screens over the playtest's finished parks, fuller and busier than
    // this one, took some 20 calls more: this one is held to less, so that they keep their room.
    constexpr int kMostCalls = 100;
    PlayFinishedPark();
    Draw();
    // The skin shop covers the park, the map opens over it, and the office is a popup in front of it.
    for (const char* button : {"Skins", "Map", "Office"}) {
        mostCalls = 0;
        Tap(Hud(), button);
        EXPECT_LE(mostCalls, kMostCalls) << button;
        Node* closer = nullptr;
        for (const auto& shown : CurrentScene().FindAll<ui::Button>()) {
            if (shown->GetNode().name == "Close") closer = &shown->GetNode();
        }
        ASSERT_TRUE(closer) << button << " opened nothing that closes.";
        QueueTap(*closer);
        Run(0.6f);
    }
}

} // namespace
