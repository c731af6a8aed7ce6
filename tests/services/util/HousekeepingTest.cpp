/*
 * Checks a set of small helpers that have little to do with one another: the frame meter and its
 * overlay, numbered templates, followers, bitmap scaling and screenshots. Each test builds what it
 * needs on the engine fixture and steps the frames by hand, which makes frame rates and one-frame
 * delays exact. Refused calls are judged twice, by what they leave unchanged and by the error
 * lines that TakeErrors returns.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "services/util/debug/FrameHelper.h"
#include "services/util/debug/ScreenLogPrinter.h"
#include "services/util/objects/ObjectUtil.h"
#include "services/util/objects/VisibleFollower.h"
#include "services/util/pictures/ScreenShotUtil.h"
#include "services/util/pictures/TextureScaleUtil.h"
#include "tests/services/util/CollidingKeys.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshot.h"

using namespace engine;
using namespace Tamberlo;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Housekeeping = EngineTest;

TEST_F(Housekeeping, TheMeterAveragesAWindowAndShowsOnTheOverlayUntilThatIsSwitchedOff) {
    ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
    // Switching off first lets the next line switch on from a known state.
    printer.UseDebugLogScreen(false);
    printer.UseDebugLogScreen(true);
    FrameHelper::Init(true, 10);
    int changes = 0;
    FrameHelper::AddOnChangeFrameListener([&](float) { ++changes; });

    // One frame of 0.1 s counts as 10 FPS and the next nine as 60, so the average is (10 + 9 * 60)
    // / 10 = 55. It is a mean of the rates per frame; ten frames over their total time would give
    // 40.
    runtime->Step(0.1f);
    Step(9);
    EXPECT_NEAR(FrameHelper::AvgFPS(), 55, 0.01f);
    // Enough frames for the slow one to leave the window, or MIN would read 10.
    Step(30);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(CurrentScene().FindActive<ui::Label>()->Text(), "[FPS] MIN: 60,  MAX: 60,  AVG: 60");

    printer.UseDebugLogScreen(false);
    Step();
    EXPECT_FALSE(CurrentScene().FindActive<ui::Label>());
}

TEST_F(Housekeeping, EveryKeyOfTheOverlayHasALineOfItsOwn) {
    ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
    // A table keyed by the short hash code would give both texts one handler, and "second" would
    // overwrite "first".
    const auto [one, other] = CollidingKeys();
    printer.GetPrinterHandler(one).Log = "first";
    printer.GetPrinterHandler(other).Log = "second";
    EXPECT_EQ(printer.GetPrinterHandler(one).Log, "first");
    EXPECT_EQ(printer.GetPrinterHandler(other).Key, other);
    EXPECT_EQ(&printer.GetPrinterHandler("FPS"), &printer.GetPrinterHandler("FPS"));
}

TEST_F(Housekeeping, NumberedTemplatesAreFoundByTypeAndEveryFailureIsReported) {
    PerRun<Templates>().Add("UI/Item_3", [](Node& node) { node.Add<VisibleFollower>(); });
    TemplateLoader& loader = TemplateLoader::Instance();
    // Two types against one path cannot be paired, so the call is refused and the lookup below
    // finds no path format. The later call with one type for one path is what registers it; "{0}"
    // then takes the number, giving "UI/Item_3".
    loader.AddResourcePathes({typeid(VisibleFollower), typeid(ui::Label)}, {"UI/Item_{0}"});
    EXPECT_FALSE(loader.GetTemplate<VisibleFollower>(3));
    loader.AddResourcePathes({typeid(VisibleFollower)}, {"UI/Item_{0}"});

    Node& shelf = Node::Create("Shelf").SetPosition({1, 0, 0});
    // The position is relative to the shelf: (1, 0, 0) + (0, 2, 0) = (1, 2, 0).
    const auto item = ObjectUtil::LoadAndInstantiate<VisibleFollower>(3, shelf, {.position = {0, 2, 0}});
    EXPECT_EQ(item->GetNode().Position(), Vec3(1, 2, 0));
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<VisibleFollower>(4));
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<ui::Label>("UI/Item_3"));
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<ui::Label>("UI/Nothing"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("AddResourcePathes"), HasSubstr("pathFormat"),
                            HasSubstr("type: VisibleFollower,  path: UI/Item_4"), HasSubstr("type: Label")));
}

TEST_F(Housekeeping, FollowersHideAtOnceAndShowAFrameLate) {
    Node& shadow = Node::Create("Shadow");
    auto& leader = Node::Create("Leader").Add<VisibleFollower>();
    // The empty entry comes first, so failing on it would keep the shadow behind it from being
    // hidden and shown.
    leader._followers = {nullptr, shadow};
    leader.SetEnabled(false);
    Step();
    leader.SetEnabled(true);
    // Checked before the next Step, as showing waits one frame after the leader is enabled.
    EXPECT_FALSE(shadow.IsActive());
    Step();
    EXPECT_TRUE(shadow.IsActive());
}

TEST_F(Housekeeping, RescalingFillsEveryRowAndRefusesSizesThatAreNone) {
    Bitmap ramp(2, 1, {0, 0, 0, 255});
    ramp.At(1, 0).r = 200;
    // The last of four columns lies three quarters of the way from 0 to 200 when blended, which
    // gives 150. Without blending it takes the right-hand pixel whole, 200.
    for (const auto& [bilinear, expected] : {std::pair{true, 150}, {false, 200}}) {
        Bitmap scaled = ramp;
        TextureScaleUtil::ChangeScale(&scaled, 4, 37, bilinear);
        // 37 is prime, so a scaler that shares the rows out in equal blocks would leave some
        // unfilled; hence the look at each row.
        for (int y = 0; y < 37; ++y) EXPECT_EQ(scaled.At(3, y).r, expected);
    }
    // A size below 1 is refused with one error line, and the bitmap keeps its old width.
    TextureScaleUtil::ChangeScale(&ramp, -1, 4, true);
    TextureScaleUtil::ChangeScale(&ramp, 4, 0, true);
    EXPECT_EQ(ramp.width, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("width"), HasSubstr("height")));
}

TEST_F(Housekeeping, AScreenshotKeepsTheCamerasOwnTargetAndStaysInsideIt) {
    platform::ProvideOffscreenGraphics();
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.clearColor = Rgb(0xFF0000);
    const std::string folder = options.dataFolder + "/shots/";
    // A name without an ending gets ".png", while "small.png" below keeps the one it has.
    ScreenShotUtil::SaveScene(folder, "plain", camera, 32);
    const Bitmap plain = Use<ImageCodec>().Load(folder + "plain.png", 0, 0);
    EXPECT_EQ(plain.height, 32);
    EXPECT_EQ(plain.At(5, 5), (Pixel{255, 0, 0, 255}));

    // The target is 24 by 16, so the 32 asked for is cut to its shorter side, 16. The camera must
    // still have a target afterwards.
    camera.target = Sprite::Target("Preview", {24, 16});
    ScreenShotUtil::SaveScene(folder, "small.png", camera, 32);
    EXPECT_EQ(Use<ImageCodec>().Load(folder + "small.png", 0, 0).width, 16);
    EXPECT_TRUE(camera.target);
}

} // namespace
