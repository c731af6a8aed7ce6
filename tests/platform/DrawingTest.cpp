/*
 * Draws small scenes and checks the pixels that come out, together with the draw calls made and
 * what the graphics device holds. The fixture sets up a camera, a sun and a floor whose numbers
 * make every expected position and colour easy to work out by hand. Show adds a mesh, Lay adds a
 * picture, and ShowsAt takes a screenshot and compares one pixel. Tests about what the device
 * keeps draw frame by frame with DrawAndPresent instead, and often finish the rehearsal first so
 * that its loading does not disturb the figures.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rehearsal.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/StaticScenery.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/desktop/Graphics.h"
#include "platform/desktop/gl/Pictures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestMeshes.h"
#include "tests/support/Timing.h"

using namespace engine;

namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kBlue = Rgb(0x0000FF);

/// A white floor seen from straight above, ten pixels to the unit, under a sun that throws shadows towards +x.
class Drawing : public EngineTest {
protected:
    void OnLaunch() override {
        device->screenSize = {100, 100};
        // The camera looks down from a height of 10, and its size of 5 is half the view's height.
        // On 100 by 100 pixels, x and z therefore run from -5 to 5.
        camera = Node::Create("Camera").SetPosition({0, 10, 0}).SetRotation(Euler(90, 0, 0)).Add<Camera>();
        camera->orthographicSize = 5;
        // The sun moves a shadow towards +x by as much as the caster is high: a plate at x = -1
        // and height 3 darkens the floor at x = 2.
        Node::Create("Sun").Add<Lighting>(Sunlight{{1, -1, 0}, kWhite, Rgb(0x808080)});
        Node::Create("Floor").Add<MeshRenderer>(Plate(20));
    }

    static MeshRenderer& Show(const MeshPtr& mesh, Vec3 position) {
        return Node::Create("Model").SetPosition(position).Add<MeshRenderer>(mesh);
    }
    // The picture is turned to face the camera and lies just above the floor. Being 8 units wide,
    // it covers x and z from -4 to 4 and leaves a margin of floor.
    static SpriteRenderer& Lay(const Sprite& sprite) {
        return Node::Create("Picture")
            .SetPosition({0, 0.1f, 0})
            .SetRotation(Euler(90, 0, 0))
            .Add<SpriteRenderer>(sprite, Vec2{8});
    }
    // Draws a frame on every call, so counts read afterwards belong to that frame. The point x =
    // -1.5, z = 3.5 becomes pixel 35, 15, since z runs up the screen while rows run down. Colours
    // may differ by less than 0.2 in all, which leaves room for rounding.
    static testing::AssertionResult ShowsAt(float x, float z, Color expected) {
        const Color seen = ToColor(Screenshot().At(Truncate(50 + x * 10), Truncate(50 - z * 10)));
        if (glm::length(Vec3{seen.r - expected.r, seen.g - expected.g, seen.b - expected.b}) < 0.2f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    Ref<Camera> camera;
};

TEST_F(Drawing, MeshesShowWhereTheyStandAndCastShadowsEvenFromOutOfView) {
    // The negative scale mirrors the plate and so reverses the winding of its triangles, which
    // must not make it vanish. It is probed on both sides of its middle.
    Show(Plate(2, kRed), {-1, 3, 3}).GetNode().SetLocalScale({-1, 1, 1});
    // This plate spans x from -8 to -6, wholly outside the view, yet its shadow falls at -7 + 4 =
    // -3. Casters must not be dropped merely because the camera cannot see them.
    Show(Plate(2, kRed), {-7, 4, -3});

    EXPECT_TRUE(ShowsAt(-1.5f, 3.5f, kRed));
    EXPECT_TRUE(ShowsAt(-0.5f, 2.5f, kRed));
    EXPECT_TRUE(ShowsAt(2, 3, Rgb(0x909090)));
    EXPECT_TRUE(ShowsAt(-3, -3, Rgb(0x909090)));
    EXPECT_TRUE(ShowsAt(2, -3, kWhite));
}

TEST_F(Drawing, EdgesAreSmooth) {
    // The right edge lies at x = 1.05, which is pixel 60.5, so pixel 60 is half red and half
    // white: 0xFF8080. The plate lies almost on the floor to keep its shadow out of the way.
    Show(Plate(2, kRed), {0.05f, 0.01f, 0});
    EXPECT_TRUE(ShowsAt(1.05f, 0, Rgb(0xFF8080)));
}

TEST_F(Drawing, APlainFrameHasNeitherShadowsNorSmoothEdges) {
    Show(Plate(2, kRed), {-1, 3, 3});
    Show(Plate(2, kRed), {0.05f, 0.01f, 0});
    PerRun<Renderer>().plain = true;
    EXPECT_TRUE(ShowsAt(2, 3, kWhite));
    // Without smoothing the pixel on the edge belongs wholly to the plate or wholly to the floor;
    // either will do, but no mixture.
    EXPECT_TRUE(ShowsAt(1.05f, 0, kRed) || ShowsAt(1.05f, 0, kWhite));
    EXPECT_TRUE(ShowsAt(-1.5f, 3.5f, kRed));
}

TEST_F(Drawing, GlassLayersAddUpButAFadedModelShowsOnlyItsNearestSurface) {
    for (const float height : {1.0f, 2.0f}) {
        // Here the colour of the mesh itself is half clear, so both layers count: white turns to
        // 0x8080FF under one and to 0x4040FF under two.
        Show(Plate(2, kBlue.WithAlpha(0.5f)), {0, height, 3});
        // Here the material fades an opaque mesh, so the upper plate hides the lower one and white
        // is mixed with red only once, giving 0xFF8080. Shadows are off to keep the floor beneath
        // white.
        Show(Plate(2, kRed), {0, height, -3}).material = {.color = kWhite.WithAlpha(0.5f), .castsShadow = false};
    }
    EXPECT_TRUE(ShowsAt(0, 3, Rgb(0x4040FF)));
    EXPECT_TRUE(ShowsAt(0, -3, Rgb(0xFF8080)));
}

TEST_F(Drawing, WhatShowsThroughOutweighsWhatStandsWellInFrontOfItButNotItsOwnParts) {
    for (const float z : {3.0f, -3.0f}) {
        Node& hidden = Show(Plate(2, kRed), {0, 1, z}).GetNode();
        hidden.Add<ShowThrough>();
        // Its own parts hide each other as in any model, however far apart they are.
        Show(Plate(1, kBlue), {0, 2.5f, z}).GetNode().SetParent(hidden);
    }
    Show(Plate(2, kBlue), {0, 3, 3});
    // Pixel 55, 15 starts at x = 0.5, just past the edge of the small blue part, so only the red
    // plate lies under the roof there.
    const Color seen = ToColor(Screenshot().At(50 + 5, 50 - 35));
    // Found at a glance among busy scenery, yet plainly behind it.
    EXPECT_GT(seen.r, seen.b) << "The red plate shows through the blue one far above it.";
    EXPECT_GT(seen.b, 0.2f);
    EXPECT_TRUE(ShowsAt(0, -3, kBlue)) << "Its own part over it hides it.";
    EXPECT_TRUE(ShowsAt(0.8f, -3.8f, kRed));
}

TEST_F(Drawing, WhatShowsThroughHasARimOfInkWhereItIsHidden) {
    // A small square whose corners' normals lean out, as on the rounded parts of a figure, made large.
    constexpr float kHalf = 0.1f;
    std::array<Vertex, 4> corners{};
    for (int i = 0; i < 4; ++i) {
        const Vec3 at{i < 2 ? -kHalf : kHalf, 0, i == 0 || i == 3 ? -kHalf : kHalf};
        // The normals lean almost flat outwards, by 0.1 along each side against 0.02 up, so that a
        // rim pushed out along them shows beside the square.
        corners[static_cast<std::size_t>(i)] = {at, Normalized(at + Vec3{0, 0.02f, 0}), kRed};
    }
    Node& hidden = Show(Mesh::Create(corners, std::array<std::uint32_t, 6>{0, 1, 2, 0, 3, 2}), {0, 1, 0}).GetNode();
    // Twenty times 0.1 makes the square reach from -2 to 2. The rim is sought at pixel 72, x =
    // 2.2, just outside it, and the square's own colour at pixel 60, x = 1.
    hidden.SetLocalScale(Vec3{20});
    hidden.Add<ShowThrough>();
    Show(Plate(9, kBlue), {0, 3, 0});
    const Color rim = ToColor(Screenshot().At(50 + 22, 50));
    EXPECT_LT(rim.r + rim.g + rim.b, 0.5f)
        << "Just outside the square over the plate: " << rim.r << ", " << rim.g << ", " << rim.b;
    EXPECT_TRUE(ShowsAt(3, 0, kBlue)) << "Further out the plate is as it is.";
    const Color inside = ToColor(Screenshot().At(50 + 10, 50));
    EXPECT_GT(inside.r, inside.b) << "The square shows through the plate in its own colour.";
}

TEST_F(Drawing, ACrowdAndAWideLandscapeTakeAFewCallsAndOnlyWhatIsInView) {
    const MeshPtr plate = Plate(0.9f, kBlue);
    StaticScenery& scenery = Node::Create("Scenery").Add<StaticScenery>();
    // Ten thousand plates lie in the scenery, of which the view holds about a hundred, and a
    // hundred separate models stand in a row across it. Drawn whole, the scenery alone would take
    // 20,000 triangles, far over the limit below.
    for (int x = -50; x < 50; ++x) {
        for (int z = -50; z < 50; ++z) scenery.Add(plate, Compose({x, 0.05f, z}, kNoRotation, kOne));
        Show(Plate(0.1f), {static_cast<float>(x) / 10, 1, 4});
    }
    EXPECT_TRUE(ShowsAt(3, -2, kBlue));
    EXPECT_LE(PerRun<Renderer>().Counts().drawCalls, 4);
    EXPECT_LT(PerRun<Renderer>().Counts().triangles, 1500);
}

TEST_F(Drawing, AFrameMoreThanTheBatchHoldsIsDrawnWholeAndTheBatchKeepsItsSize) {
    // The device is asked for before the first screenshot, so graphics must be provided here.
    platform::ProvideOffscreenGraphics();
    GraphicsDevice& graphics = Use<GraphicsDevice>();
    const MeshPtr plate = Plate(0.1f, kBlue);
    Show(plate, {0, 1, 0});
    DrawAndPresent();
    // Measured after one small frame, when the batch has taken its room. The same figure after the
    // huge frame shows that the batch was emptied and filled again rather than enlarged.
    const std::size_t held = graphics.Holdings().meshBytes;

    // Plates side by side over the whole view, more than twice as many vertices as the batch holds.
    constexpr int kAcross = 100;
    for (int x = 0; x < kAcross; ++x) {
        for (int z = 0; z < kAcross; ++z)
            Show(plate, {-4.95f + 0.1f * static_cast<float>(x), 1, -4.95f + 0.1f * static_cast<float>(z)});
    }
    ASSERT_GT(4 * kAcross * kAcross, 2 * static_cast<int>(MeshBatch::kRoomVertices));
    // The three spots lie in the first, middle and last columns added, so a portion lost between
    // two fillings of the batch would show as a hole.
    for (const float x : {-4.9f, 0.0f, 4.9f}) EXPECT_TRUE(ShowsAt(x, x, kBlue)) << "at " << x;
    EXPECT_LE(PerRun<Renderer>().Counts().drawCalls, 12);
    EXPECT_EQ(graphics.Holdings().meshBytes, held);
}

TEST_F(Drawing, ASpriteIsUprightAndFollowsItsEdits) {
    Bitmap halves(2, 2, ToPixel(kRed));
    // The first pixel is the upper left one. Each of the four pixels covers 4 by 4 units, so it is
    // found at x = -3, z = 3.
    halves.At(0, 0) = ToPixel(kBlue);
    const Sprite sprite = Sprite::FromBitmap("Halves", halves);
    Lay(sprite);
    EXPECT_TRUE(ShowsAt(-3, 3, kBlue));
    EXPECT_TRUE(ShowsAt(-3, -3, kRed));

    // The sprite has already been drawn, so the edit must reach the device's copy too. The cleared
    // pixel is transparent and lets the white floor through.
    sprite.Edit().At(0, 1) = {};
    EXPECT_TRUE(ShowsAt(-3, -3, kWhite));
}

TEST_F(Drawing, APortraitIsBuiltOnceAndFramedOnATransparentBackground) {
    int sittings = 0;
    const auto diamond = [&sittings](Node& model) {
        ++sittings;
        // The plate is large and far from the origin, so it fills the picture only if the portrait
        // is framed around the model. Unlit material keeps its red exact.
        model.AddChild("Far", {40, 0, 7}).Add<MeshRenderer>(Plate(30, kRed), Material::Unlit());
    };
    // Seen from straight above and turned by 45 degrees, the square becomes a diamond: its points
    // reach the middles of the sides, while the corners stay clear.
    Lay(Sprite::Portrait("Diamond", diamond, {.pitch = 90, .yaw = 45}));

    EXPECT_TRUE(ShowsAt(0, 3, kRed));
    EXPECT_TRUE(ShowsAt(-3, 0, kRed));
    EXPECT_TRUE(ShowsAt(3, 3, kWhite));
    EXPECT_EQ(sittings, 1);
}

TEST_F(Drawing, NewPortraitsAreSpreadOverFramesInPlayButNotInAScreenshot) {
    int sittings = 0;
    for (int i = 0; i < 5; ++i) Lay(Sprite::Portrait("Sitter", [&sittings](Node&) { ++sittings; }));
    platform::ProvideOffscreenGraphics();

    // Each presented frame builds one waiting portrait, giving 1 and then 2. The screenshot must
    // be complete, so it builds the remaining three at once.
    DrawAndPresent();
    EXPECT_EQ(sittings, 1);
    DrawAndPresent();
    EXPECT_EQ(sittings, 2);
    Screenshot();
    EXPECT_EQ(sittings, 5);
}

TEST_F(Drawing, PicturesLeftUnseenAreLetGoOldestFirstBeyondABudgetAndDrawnAgainWhenShown) {
    platform::ProvideOffscreenGraphics();
    GraphicsDevice& graphics = Use<GraphicsDevice>();
    // Four megabytes each: ten are well past what may stay unseen.
    std::vector<Sprite> pictures;
    for (int i = 0; i < 10; ++i) {
        pictures.push_back(Sprite::FromBitmap("Big", Bitmap(1024, 1024, ToPixel(i == 0 ? kBlue : kRed))));
        Node& shown = Lay(pictures.back()).GetNode();
        DrawAndPresent();
        shown.SetActive(false);
    }
    // The last picture was hidden after its frame, so one more frame is needed in which it too is
    // unseen.
    DrawAndPresent();

    EXPECT_FALSE(graphics.HasDrawn(pictures.front()));
    EXPECT_TRUE(graphics.HasDrawn(pictures.back()));
    EXPECT_LE(graphics.Holdings().pictureBytes, std::size_t{40} << 20);
    Lay(pictures.front());
    EXPECT_TRUE(ShowsAt(0, 0, kBlue));
}

TEST_F(Drawing, WhatStaysUnseenAfterManyRoundsIsSizedForTheScreen) {
    platform::ProvideOffscreenGraphics();
    GraphicsDevice& graphics = Use<GraphicsDevice>();
    // One megabyte each, shown one at a time as a long game shows its rides' pictures: what is left unseen of them
    // is held to a budget that follows the screen's area, a quarter of the reference screen's at 540 by 960.
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    // The second screen has four times the area of the first, hence four times the budget. The
    // rehearsal is over by now, so its loading no longer moves the figures.
    const struct {
        Vec2 screen;
        std::size_t unseen;
    } cases[] = {{{540, 960}, 6 * kMegabyte}, {{1080, 1920}, 24 * kMegabyte}};
    while (!PerRun<Rehearsal>().IsOver()) DrawAndPresent();
    for (const auto& [screen, unseen] : cases) {
        device->screenSize = screen;
        std::vector<Node*> rides;
        std::size_t halfway = 0;
        for (int round = 0; round < 60; ++round) {
            rides.push_back(&Lay(Sprite::FromBitmap("Ride", Bitmap(512, 512, ToPixel(kRed)))).GetNode());
            DrawAndPresent();
            rides.back()->SetActive(false);
            // By now 31 megabytes have been shown, more than even the larger budget of 24.
            // Holdings should have levelled off, and the 29 rounds that follow must not raise
            // them.
            if (round == 30) halfway = graphics.Holdings().pictureBytes;
        }
        // Beside the budget: the ride shown last and a picture the size of the screen, with its smaller copies.
        const auto besides = kMegabyte + static_cast<std::size_t>(screen.x * screen.y * 4 * 4 / 3);
        // For 540 by 960 the screen-sized picture comes to 518,400 pixels of 4 bytes, and a third
        // more for its smaller copies: 2,764,800 bytes.
        const std::size_t held = graphics.Holdings().pictureBytes;
        EXPECT_LE(held, unseen + besides) << "at " << screen.x << " by " << screen.y;
        EXPECT_LE(held, halfway) << "at " << screen.x << " by " << screen.y;
        for (Node* ride : rides) ride->Destroy();
    }
}

TEST_F(Drawing, PortraitsThatNoFrameShowsAnyMoreGoWithinTheBudgetAndAreDrawnAgainWhenShown) {
    platform::ProvideOffscreenGraphics();
    GraphicsDevice& graphics = Use<GraphicsDevice>();
    while (!PerRun<Rehearsal>().IsOver()) DrawAndPresent();
    // As a long game shows its pads' pictures: each shown for a moment, then never again, while the run still holds
    // every one of them. Together they are far within what may stay unseen.
    const auto model = [](Node& node) { node.AddChild("Plate").Add<MeshRenderer>(Plate(1, kRed)); };
    std::vector<Sprite> portraits;
    for (int pad = 0; pad < 30; ++pad) {
        portraits.push_back(Sprite::Portrait("Pad", model));
        Node& shown = Lay(portraits.back()).GetNode();
        DrawAndPresent();
        ASSERT_TRUE(graphics.HasDrawn(portraits.back()));
        shown.SetActive(false);
    }
    // Stays on show during the long wait, to tell age since last shown from age since first drawn.
    const Sprite onScreen = Sprite::Portrait("OnScreen", model);
    Lay(onScreen);
    // Just over 600 frames, which make ten seconds at sixty a second.
    for (int frame = 0; frame < 610; ++frame) DrawAndPresent();

    const auto held = std::ranges::count_if(portraits, [&](const Sprite& p) { return graphics.HasDrawn(p); });
    EXPECT_EQ(held, 0) << "of " << portraits.size() << " portraits that no frame has shown for ten seconds";
    EXPECT_TRUE(graphics.HasDrawn(onScreen));
    Lay(portraits.front());
    DrawAndPresent();
    EXPECT_TRUE(graphics.HasDrawn(portraits.front()));
    EXPECT_TRUE(ShowsAt(0, 0, kRed));
}

TEST_F(Drawing, AMeshDrawnOnItsOwnOnlyForAWhileLeavesTheDeviceSoonAfter) {
    platform::ProvideOffscreenGraphics();
    GraphicsDevice& graphics = Use<GraphicsDevice>();
    // Ends the rehearsal if it still runs, then draws long enough for the device to let go of
    // meshes that it no longer draws on their own.
    const auto settle = [] {
        while (!PerRun<Rehearsal>().IsOver()) DrawAndPresent();
        for (int frame = 0; frame < 130; ++frame) DrawAndPresent();
    };
    settle();
    const int before = graphics.Holdings().meshes;
    MeshRenderer& model = Show(Plate(2, kRed), {0, 1, 0});
    model.material = {.color = kWhite.WithAlpha(0.5f), .castsShadow = false};
    DrawAndPresent();
    EXPECT_EQ(graphics.Holdings().meshes, before) << "A small mesh fades in the frame's batch.";
    // Unlit material takes the plate out of the batch, so the device must hold a mesh for it: one
    // more than before.
    model.material = Material::Unlit();
    DrawAndPresent();
    EXPECT_EQ(graphics.Holdings().meshes, before + 1);

    // The default material returns the plate to the batch. The model still holds its mesh, so it
    // is the device's copy that must go, and the plate must still show afterwards.
    model.material = {};
    settle();
    EXPECT_EQ(graphics.Holdings().meshes, before);
    EXPECT_TRUE(ShowsAt(0, 0, kRed));
}

TEST_F(Drawing, FadedModelsAndTheManyPartsOfWhatShowsThroughTakeAFewCallsAndLookTheSame) {
    // Figures that fade in front of the player, as many parts each as a body, and their shadows.
    for (const float x : {-4.0f, -2.0f, 0.0f, 2.0f}) {
        for (int part = 0; part < 6; ++part) {
            // The six parts lie 0.01 apart, so without the nearest surface winning the red would
            // grow deeper with each. With the parts of the hidden player and the roof there are 31
            // pieces to draw in at most 8 calls.
            Show(Plate(1, kRed), {x, 1 + 0.01f * static_cast<float>(part), -3}).material = {.color =
                                                                                                kWhite.WithAlpha(0.5f)};
        }
    }
    // The player, of as many parts, under a roof.
    Node& hidden = Node::Create("Hidden").SetPosition({0, 1, 3});
    hidden.Add<ShowThrough>();
    for (int part = 0; part < 6; ++part) {
        // Six parts of width 0.4 at steps of 0.4 join without gaps from x = -1.2 to 1.2, so the
        // middle pixel read below lies on one of them.
        Show(Plate(0.4f, kRed), {-1 + 0.4f * static_cast<float>(part), 1, 3}).GetNode().SetParent(hidden);
    }
    Show(Plate(4, kBlue), {0, 3, 3}).material.castsShadow = false;

    EXPECT_TRUE(ShowsAt(-2, -3, Rgb(0xFF8080))) << "A faded model shows its nearest surface.";
    // The figure at x = -4 stands about 1 high, so its shadow falls around x = -3, between two
    // figures.
    EXPECT_TRUE(ShowsAt(-3, -3, Rgb(0x909090))) << "Its shadow falls as dark as ever.";
    const Color seen = ToColor(Screenshot().At(50, 50 - 30));
    EXPECT_GT(seen.r, seen.b) << "The parts show through the roof.";
    EXPECT_LE(PerRun<Renderer>().Counts().drawCalls, 8);
}

TEST_F(Drawing, ANewSceneLetsGoOfWhatOnlyTheScenesBeforeShowed) {
    platform::ProvideOffscreenGraphics();
    // The rehearsal reads every picture file, and what it leaves unseen stays within the budget in the meantime.
    while (!PerRun<Rehearsal>().IsOver()) DrawAndPresent();
    const auto portrait = [](Node& model) { model.AddChild("Plate").Add<MeshRenderer>(Plate(1, kRed)); };
    const Sprite before = Sprite::Portrait("Before", portrait);
    const Sprite kept = Sprite::FromBitmap("Kept", Bitmap(2, 2, ToPixel(kBlue)));
    // Pictures read from files: one the scene before showed, one that only the rehearsal did, one shown in both.
    Sprites& files = PerRun<Sprites>();
    const Sprite shownBefore = files.At("Pools/Sprites/Global/Clock_Icon");
    const Sprite rehearsed = files.At("Pools/Sprites/Global/Check_Icon");
    const Sprite shownInBoth = files.At("Pools/Sprites/Global/Star_Icon");
    Lay(before);
    Lay(shownBefore);
    // Without this the camera would go with the old scene and the next frame would have nothing to
    // draw through.
    camera->GetNode().KeepAcrossScenes();
    Node& keeper = Node::Create("Keeper");
    keeper.KeepAcrossScenes();
    keeper.Add<SpriteRenderer>(kept, Vec2{1});
    Lay(shownInBoth).GetNode().KeepAcrossScenes();
    DrawAndPresent();
    GraphicsDevice& graphics = Use<GraphicsDevice>();
    ASSERT_TRUE(graphics.HasDrawn(before));
    ASSERT_TRUE(graphics.HasDrawn(shownBefore));
    // This picture was never laid in the scene; it is on the device because the rehearsal read it.
    ASSERT_TRUE(graphics.HasDrawn(rehearsed));

    CurrentScene().Register("Next", [](Node&) {});
    CurrentScene().Load("Next");
    // The load is carried out in the step, and the frame after it is the first of the new scene.
    // The sprites are still held by this test, so those let go are dropped for being out of use,
    // not for having ended.
    Step();
    DrawAndPresent();
    EXPECT_FALSE(graphics.HasDrawn(before));
    EXPECT_FALSE(graphics.HasDrawn(shownBefore));
    EXPECT_FALSE(graphics.HasDrawn(rehearsed));
    EXPECT_TRUE(graphics.HasDrawn(kept));
    EXPECT_TRUE(graphics.HasDrawn(shownInBoth));
}

TEST_F(Drawing, TheRehearsalReadsTheShippedPicturesBeforeAnyIsShown) {
    platform::ProvideOffscreenGraphics();
    while (!PerRun<Rehearsal>().IsOver()) PerRun<Rehearsal>().Continue();

    EXPECT_TRUE(Use<GraphicsDevice>().HasDrawn(PerRun<Sprites>().At("Pools/Sprites/Global/Star_Icon")));
    // Nothing but the floor may show: the rehearsal must leave no trace in a real frame.
    EXPECT_TRUE(ShowsAt(0, 0, kWhite));
}

TEST_F(Drawing, TheFirstFramesMeetTheMakingOfSmallerCopiesForEveryKindOfSide) {
    using namespace std::chrono;
    platform::ProvideOffscreenGraphics();
    // One frame for each kind of side, which is what the rehearsal gets before play may ask for
    // such a picture.
    for (std::size_t frame = 0; frame < platform::gl::Pictures::kKindsOfSides.size(); ++frame) DrawAndPresent();
    // Sides of pictures that play may show first, each a power of two or not, as a portrait's follow the screen: met
    // for the first time, the smaller copies of each kind waited 60 to 100 ms for the driver's code, more than a frame
    // may take.
    constexpr auto kWithinAFrame = milliseconds(25);
    // Neither side a power of two, both, only the width, and only the height: the four kinds there
    // are.
    for (const glm::ivec2 sides : {glm::ivec2{200, 200}, {16, 128}, {256, 300}, {300, 256}}) {
        const platform::gl::Texture texture;
        const auto start = steady_clock::now();
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sides.x, sides.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        platform::gl::MakeMipmaps();
        // Waits until the driver has really done the work; otherwise the clock would measure
        // little more than handing over the commands.
        glFinish();
        const auto took = duration_cast<microseconds>(steady_clock::now() - start);
        if (kTimedAsShipped)
            EXPECT_LT(took, kWithinAFrame) << sides.x << " by " << sides.y << ": " << took.count() / 1000.0 << " ms";
    }
}

TEST_F(Drawing, ASecondCameraDrawsItsOwnLayerIntoASprite) {
    Show(Plate(2, kRed), {2.5f, 1, 2.5f}).GetNode().layer = LayerNamed("Preview");
    camera->cullingMask = ~LayerMask::Of({"Preview"});
    // The plate spans x from 1.5 to 3.5 and any shadow of it would begin at 2.5, so at 2.2 the
    // floor must be plain white if the camera leaves the layer out.
    EXPECT_TRUE(ShowsAt(2.2f, 2.2f, kWhite));

    // As a child without an offset it looks from the same place in the same direction as the main
    // camera.
    Camera& preview = camera->GetNode().AddChild("Preview").Add<Camera>();
    preview.cullingMask = LayerMask::Of({"Preview"});
    preview.clearColor = kBlue;
    preview.target = Sprite::Target("Preview", {64, 64});
    Lay(preview.target);
    EXPECT_TRUE(ShowsAt(1.8f, 1.8f, kRed));
    // The floor is not on the preview's layer, so the clear colour fills the rest of its picture.
    EXPECT_TRUE(ShowsAt(1.8f, -1.8f, kBlue));
}

TEST_F(Drawing, AScreenThatHidesTheWorldLeavesItUndrawnUntilItFades) {
    Show(Plate(2, kRed), {0, 1, 0});
    Node& screen = Node::Create("Screen");
    screen.Add<ui::Canvas>();
    ui::AddRect(screen, "Backdrop").Add<ui::Image>().color = kBlue;
    EXPECT_TRUE(ShowsAt(0, 0, kBlue));
    // One call is the backdrop alone, which shows that neither floor nor plate was drawn behind
    // it.
    EXPECT_EQ(PerRun<Renderer>().Counts().drawCalls, 1);

    // At half strength the world must be drawn again: blue over red gives 0x800080, and blue over
    // the white floor 0x8080FF.
    screen.Add<ui::CanvasGroup>().alpha = 0.5f;
    EXPECT_TRUE(ShowsAt(0, 0, Rgb(0x800080)));
    EXPECT_TRUE(ShowsAt(3, 3, Rgb(0x8080FF)));
}

} // namespace
