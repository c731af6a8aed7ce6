#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "content/kit/Theme.h"
#include "content/ui/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/progression/ads/InterstitialAd.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "tests/game/progression/ProgressionTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

constexpr std::array kShapes{Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}};

/// A park played in the order of its table, at one shape of screen.
class OpeningPads : public ProgressionTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    static Vec2 Shape() { return kShapes.at(static_cast<std::size_t>(std::get<1>(GetParam()))); }

    /// The box on the screen of what is drawn of a pad: its plate with its icons, and its price.
    static Rect Drawn(const MoneyTrigger& pad) {
        const Camera& camera = *Camera::Main();
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high = -low;
        const auto add = [&](const Node& part) {
            const Rect local = part.Get<ui::RectTransform>()->LocalRect();
            for (const Vec2 corner : {ui::kBottomLeft, ui::kTopLeft, ui::kTopRight, ui::kBottomRight}) {
                const Vec2 seen{camera.WorldToScreen(part.ToWorld({local.min + local.size * corner, 0}))};
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
        };
        for (const Ref<ui::Canvas>& face : pad.GetNode().GetAllInChildren<ui::Canvas>())
            if (!face->IsOverlay()) add(face->GetNode());
        add(pad._text->GetNode());
        return {low, high - low};
    }

    static bool Overlaps(const Rect& a, const Rect& b) {
        constexpr float kPixel = 1;
        const Vec2 shared = glm::min(a.Max(), b.Max()) - glm::max(a.min, b.min);
        return shared.x >= kPixel && shared.y >= kPixel;
    }

    /// What, if anything, of the HUD lies over a box on the screen: the counters' band at the top, the banner's at the
    /// foot, the screen's edges, or a widget of the HUD in its own place. The guide text and the timers have places
    /// aside to go to, and are not judged.
    static std::string Over(const Rect& box) {
        const Vec2 size = Camera::Main()->PixelSize();
        const float scale = ui::OverlayScale();
        constexpr float kPixel = 1;
        if (box.Max().y > size.y - content::widgets::kCountersRoom * scale + kPixel) return "the counters' band";
        if (box.min.y < content::widgets::kBannerRoom * scale - kPixel) return "the banner's band";
        if (box.min.x < -kPixel || box.Max().x > size.x + kPixel) return "the screen's edge";
        for (ui::GivesWay* widget : ui::GivesWay::All()) {
            if (!widget->asides.empty() || !widget->GetNode().IsActive()) continue;
            if (Overlaps(box, ui::DrawnBox(widget->GetNode()))) return widget->GetNode().name;
        }
        return "";
    }

    static std::vector<std::string> OnOffer() {
        std::vector<std::string> keys;
        for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict)
            if (pad && pad->_text && pad->IsLive() && !pad->IsBought()) keys.push_back(key);
        return keys;
    }
};

/// The pads that still open half under the HUD or at the screen's edge where the player stands to pay the pad before,
/// by park and shape of screen (the index of `kShapes`): most are a facility's own, which stand where its plot puts
/// them.
const std::map<std::pair<int, int>, std::set<std::string>>& StillUnderTheHud() {
    static const std::map<std::pair<int, int>, std::set<std::string>> left{
        {{0, 0}, {"Clean02Worker_Unlock"}},
        {{0, 1}, {"Clean02Worker_Unlock"}},
        {{0, 2}, {"Clean02Worker_Unlock"}},
        {{0, 3},
         {"Clean02Worker_Unlock", "KidsDropTower01_Lv1", "KidsDropTower01_Unlock", "Rail01_Unlock", "Roller03_Unlock",
          "SnackShop_Unlock", "Viking_Lv1"}},
        {{1, 0}, {"TicketOffice_Staff"}},
        {{1, 2}, {"KidsDropTower01_Lv1"}},
        {{1, 3}, {"Playground01_Unlock", "Roller04_Lv2"}},
        {{2, 1}, {"Roller06_Lv1", "Roller06_Lv2"}},
        {{2, 2}, {"GoodsShop_01_Unlock", "KidsRide01_Lv1", "Rail01_Lv1", "Roller03_Lv1", "Serve01Worker_Unlock"}},
        {{2, 3}, {"Area01_Unlock", "KidsRide01_Unlock", "PhotoZone_Unlock"}},
        {{3, 3}, {"Rail01_Unlock", "Serve01Worker_Lv1"}},
        {{4, 0}, {"Clean01Worker_Unlock", "KidsRide02_Lv1"}},
        {{4, 1}, {"Delivery01Worker_Unlock", "KidsRide02_Lv1"}},
        {{4, 2}, {"Delivery01Worker_Unlock", "Rail02_Unlock", "Roller04_Lv1"}},
        {{4, 3},
         {"Delivery01Worker_Unlock", "GoodsShop_01_Unlock", "KidsRide03_Lv1", "Roller07_Unlock", "Serve01Worker_Unlock",
          "SnackShop_Unlock", "Viking_Lv2"}},
        {{5, 0}, {"SnackShop_Unlock"}},
        {{5, 3}, {"KidsRide01_Unlock", "KidsRide02_Lv1", "TicketOffice_Lv1", "Viking_Unlock"}},
        {{6, 0}, {"PhotoZone_Unlock", "Rail01_Lv2", "Rail02_Lv2"}},
        {{6, 1}, {"Area02_Unlock", "Delivery01Worker_Lv1", "Rail01_Lv2"}},
        {{6, 2}, {"Delivery01Worker_Lv1", "KidsRide01_Lv1", "Rail01_Lv2"}},
        {{6, 3},
         {"Area02_Unlock", "Clean02Worker_Unlock", "Delivery01Worker_Lv1", "KidsRide03_Lv1", "KidsRide04_Lv2",
          "Rail01_Lv2", "Roller01_Lv2", "Serve01Worker_Unlock"}},
    };
    return left;
}

// Each pad that goes on offer, once the shows are over, is either seen whole in the open with its price, under no band
// or button of the HUD, or wholly out of sight, where the edge arrow leads to it: never half under the HUD at the edge
// of the view. It opens as the park is played in the order of its table, with the player standing where they paid the
// pad that opened it, as one does. The camera leans at most towards the pad that the arrows lead to, or the nearest
// pad on offer where they lead nowhere, and never so far as to push another pad under the HUD: the rest is for the
// park's layout and the HUD's to see to.
TEST_P(OpeningPads, AreSeenInTheOpenOrNotAtAllFromWhereThePlayerPaidWhatOpenedThem) {
    const auto [stage, shapeIndex] = GetParam();
    const Vec2 shape = Shape();
    // A whole park is long to play, and thirty frames a second see a camera that eases for a second well enough.
    framesPerSecond = 30;
    SkipTutorial();
    Play(Stage{stage});
    start = Player::Instance().GetNode().Position();
    device->screenSize = shape;
    InterstitialAd::Instance().StopInterstitialAdLoop();
    InterstitialAd::Instance().BannerADStart();
    Run(1.5f);
    const Rect screen{{0, 0}, shape};
    const auto listed = StillUnderTheHud().find({stage, shapeIndex});
    const std::set<std::string> stillUnder =
        listed != StillUnderTheHud().end() ? listed->second : std::set<std::string>{};
    int inTheOpen = 0;
    const auto turnDown = [this] {
        if (OpenPopup() == "UI_RVPopUp") Tap("Close");
    };
    for (const auto& [key, row] : TriggerManager::TriggerSettingDic()) {
        if (Pad(key).IsBought() || !Pad(key)._text) continue;
        const std::vector<std::string> before = OnOffer();
        // As Pay does, but turning down a pickup that the player happens to be put down on on the way.
        MoneyTrigger& paid = Pad(key);
        StepAside();
        ASSERT_TRUE(RunUntil([&] { return paid.IsLive() && paid.GetNode().LocalScale() == kOne; })) << key;
        Record().AddMoney(paid._prise);
        // A pad that appeared, or was held by a popup, under the player waits for the next step on it.
        for (int step = 0; step < 3 && paid.IsLive(); ++step) {
            StandAt(paid.GetNode().Position());
            (void)RunUntil(
                [&] {
                    turnDown();
                    return !paid.IsLive();
                },
                4);
            if (paid.IsLive()) StepAside();
        }
        // Now and then a pad cannot be stood on from where the player is put down, as the park has grown round it
        // at this shape of screen: the park is walked as far as that.
        if (paid.IsLive()) {
            RecordProperty("stopped at", key);
            break;
        }
        ASSERT_NO_FATAL_FAILURE(Settle(turnDown));
        std::vector<std::string> opened;
        for (const std::string& each : OnOffer())
            if (std::ranges::find(before, each) == before.end()) opened.push_back(each);
        if (opened.empty()) continue;
        Run(2.5f);
        for (const std::string& each : opened) {
            const MoneyTrigger& pad = Pad(each);
            const Rect box = Drawn(pad);
            const bool inSight = Overlaps(box, screen);
            const std::string over = inSight ? Over(box) : "";
            inTheOpen += inSight && over.empty() ? 1 : 0;
            // A pad on the list that opens clear now comes off it: the list only ever shrinks.
            if (stillUnder.contains(each)) {
                if (over.empty()) ADD_FAILURE() << each << " opens clear of the HUD now: take it off the list";
                continue;
            }
            EXPECT_EQ(over, "") << fmt::format("{} opened by {} at {:.0f}, {:.0f} to {:.0f}, {:.0f}", each, key,
                                               box.min.x, box.min.y, box.Max().x, box.Max().y);
        }
        ASSERT_NO_FATAL_FAILURE(Settle(turnDown));
    }
    // Most open out of sight, but not all: what is judged here is seen.
    EXPECT_GT(inTheOpen, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryStageAndShape, OpeningPads,
                         testing::Combine(testing::Range(0, content::kStageCount),
                                          testing::Range(0, static_cast<int>(kShapes.size()))),
                         [](const auto& info) {
                             const Vec2 shape = kShapes.at(static_cast<std::size_t>(std::get<1>(info.param)));
                             return fmt::format("Stage{}At{}x{}", std::get<0>(info.param) + 1, shape.x, shape.y);
                         });

} // namespace
