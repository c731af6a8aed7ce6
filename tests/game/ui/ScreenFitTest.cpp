#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/ui/Screens.h"
#include "engine/core/Device.h"
#include "engine/storage/UserSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/ScrollView.h"
#include "game/core/pool/ObjectPool.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/hub/FacilityKinds.h"
#include "game/progression/ads/InterstitialAd.h"
#include "game/progression/boost/MainPlaceRv.h"
#include "game/progression/boost/MainPlaceTriggerController.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/ConfirmUI.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/progression/rewards/RVItem.h"
#include "game/progression/stars/LevelUp.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/upgrades/FacilityUpgradeUI.h"
#include "game/progression/upgrades/UpgradeUI.h"
#include "game/ui/hire/UIHireWorker.h"
#include "game/ui/hire/UIScription.h"
#include "game/ui/map/UIMap.h"
#include "game/ui/settings/SnsBtn.h"
#include "game/ui/settings/SnsPopUp.h"
#include "game/ui/settings/UISetting.h"
#include "game/ui/shop/UIShop.h"
#include "tests/game/ui/HudTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

/// A graphic as it shows on the screen: the part of its rectangle that no mask or edge of the screen cuts off.
struct Drawn {
    std::string name;
    Rect rect;
    float alpha = 1;
    /// Laid out over the whole screen, as a dimmer or a backdrop is, though it may be scaled down as it comes in.
    bool ground = false;
    /// On a list that scrolls, where it passes under whatever is at the list's ends as under the screen's edge.
    bool scrolled = false;
};

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min, b.min);
    return {low, glm::max(glm::min(a.Max(), b.Max()) - low, 0.0f)};
}

Vec2 ScreenSize() { return Use<Device>().ScreenSize(); }

struct Seen {
    float alpha = 1;
    Rect clip{{0, 0}, ScreenSize()};
    bool scrolled = false;
};

/// Every graphic of a canvas's own tree that is drawn at all, seen through the groups and masks above it.
void CollectDrawn(const Node& node, float unit, Seen seen, const std::string& path, std::vector<Drawn>& drawn) {
    if (!node.IsActive()) return;
    if (const Ref<ui::CanvasGroup> group = node.Get<ui::CanvasGroup>(); group && group->IsLive())
        seen.alpha *= group->alpha;
    if (seen.alpha <= 0.05f) return;
    const Ref<ui::RectTransform> rect = node.Get<ui::RectTransform>();
    if (rect && node.Get<ui::Mask>()) seen.clip = Overlap(seen.clip, rect->ScreenRect());
    const std::string named = path + "/" + node.name;
    for (int i = 0; rect && i < node.ComponentCount(); ++i) {
        const auto* graphic = dynamic_cast<const ui::Graphic*>(&node.ComponentAt(i));
        if (!graphic || !graphic->IsLive() || graphic->color.a * seen.alpha <= 0.05f) continue;
        const Rect shown = Overlap(content::PaintedRect(*graphic), seen.clip);
        const bool ground = glm::all(glm::greaterThanEqual(rect->LocalRect().size * unit, ScreenSize() - 1.0f));
        if (shown.size.x > 0 && shown.size.y > 0)
            drawn.push_back({named, shown, graphic->color.a * seen.alpha, ground, seen.scrolled});
    }
    if (node.Get<ui::ScrollView>()) seen.scrolled = true;
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        if (!child.Get<ui::Canvas>()) CollectDrawn(child, unit, seen, named, drawn);
    }
}

std::vector<Drawn> DrawnOn(const ui::Canvas& canvas) {
    std::vector<Drawn> drawn;
    const Ref<Node> parent = canvas.GetNode().Parent();
    CollectDrawn(canvas.GetNode(), canvas.IsOverlay() ? canvas.ScaleFactor() : 0, {}, parent ? parent->name : "",
                 drawn);
    return drawn;
}

struct Opened {
    Ref<Node> root;
    std::function<void()> close;
};

/// The screens that the HUD, a pad or a pickup opens over a finished park, which is drawn under all of them.
class ScreensOverTheHud : public HudTest {
protected:
    struct Layers {
        /// What a screen shows of itself, but the ground that it spreads over the whole screen and what it scrolls.
        std::vector<Drawn> parts;
        /// What stays drawn over it: whatever lies on a canvas in front of all of its own, unless it has faded.
        std::vector<Drawn> over;
        /// It spreads a ground over the park: there is nothing to see behind what stays over it.
        bool hidesPark = false;
    };

    static bool IsOf(const ui::Canvas& canvas, const Node& root) {
        return &canvas.GetNode() == &root || canvas.GetNode().IsUnder(root);
    }

    static Layers LayersOf(const Node& root) {
        Layers layers;
        std::optional<int> front;
        const std::vector<ui::Canvas*> canvases = ui::Canvas::BackToFront();
        for (const ui::Canvas* canvas : canvases) {
            if (!IsOf(*canvas, root)) continue;
            for (const Drawn& part : DrawnOn(*canvas)) {
                if (!part.ground && !part.scrolled) layers.parts.push_back(part);
                layers.hidesPark = layers.hidesPark || part.ground;
            }
            if (canvas->IsOverlay()) front = std::max(front.value_or(canvas->sortOrder), canvas->sortOrder);
        }
        for (const ui::Canvas* canvas : canvases) {
            if (IsOf(*canvas, root) || !canvas->IsOverlay() || (front && canvas->sortOrder <= *front)) continue;
            for (const Drawn& widget : DrawnOn(*canvas)) {
                if (widget.alpha >= 0.5f) layers.over.push_back(widget);
            }
        }
        return layers;
    }

    /// Adds each part that something drawn over it covers to `found`, once.
    static void Look(const Node& root, const std::string& when, std::vector<std::string>& found) {
        const Layers layers = LayersOf(root);
        for (const Drawn& part : layers.parts) {
            for (const Drawn& widget : layers.over) {
                const Rect both = Overlap(part.rect, widget.rect);
                if (both.size.x <= 1 || both.size.y <= 1) continue;
                std::string line = fmt::format("{}: {} under {}", when, part.name, widget.name);
                if (std::ranges::find(found, line) == found.end()) found.push_back(std::move(line));
            }
        }
    }

    /// Adds each graphic of the HUD that lies under a part of a screen drawn in front of it to `found`, once.
    static void LookUnder(const Node& root, const Node& hud, const std::string& when, std::vector<std::string>& found) {
        const std::vector<ui::Canvas*> canvases = ui::Canvas::BackToFront();
        std::vector<std::pair<std::size_t, Drawn>> parts;
        for (std::size_t depth = 0; depth < canvases.size(); ++depth) {
            if (!IsOf(*canvases[depth], root) || !canvases[depth]->IsOverlay()) continue;
            for (const Drawn& part : DrawnOn(*canvases[depth])) {
                if (!part.ground && !part.scrolled) parts.emplace_back(depth, part);
            }
        }
        for (std::size_t depth = 0; depth < canvases.size(); ++depth) {
            if (!IsOf(*canvases[depth], hud) || !canvases[depth]->IsOverlay()) continue;
            for (const Drawn& widget : DrawnOn(*canvases[depth])) {
                for (const auto& [front, part] : parts) {
                    const Rect both = Overlap(part.rect, widget.rect);
                    if (front <= depth || both.size.x <= 1 || both.size.y <= 1) continue;
                    std::string line = fmt::format("{}: {} under {}", when, widget.name, part.name);
                    if (std::ranges::find(found, line) == found.end()) found.push_back(std::move(line));
                }
            }
        }
    }

    /// Adds each widget of the HUD that has faded while a screen is open though nothing of the screen lies over it.
    static void HiddenBeside(const Node& root, const std::string& when, std::vector<std::string>& found) {
        std::vector<Drawn> parts;
        for (const ui::Canvas* canvas : ui::Canvas::BackToFront()) {
            if (!IsOf(*canvas, root) || !canvas->IsOverlay()) continue;
            for (const Drawn& part : DrawnOn(*canvas)) {
                if (!part.ground) parts.push_back(part);
            }
        }
        for (ui::GivesWay* marked : ui::GivesWay::All()) {
            const Ref<ui::CanvasGroup> group = marked->GetNode().Get<ui::CanvasGroup>();
            if (!group || group->alpha >= 1 || !marked->GetNode().IsActive()) continue;
            // Where it would be drawn were it whole.
            const float faded = group->alpha;
            group->alpha = 1;
            std::vector<Drawn> drawn;
            CollectDrawn(marked->GetNode(), 0, {}, "", drawn);
            group->alpha = faded;
            const bool under = std::ranges::any_of(drawn, [&](const Drawn& mine) {
                return std::ranges::any_of(parts, [&](const Drawn& part) {
                    const Rect both = Overlap(part.rect, mine.rect);
                    return both.size.x > 1 && both.size.y > 1;
                });
            });
            if (!under) found.push_back(fmt::format("{}: {} at {}", when, marked->GetNode().name, faded));
        }
    }

    struct Case {
        std::string name;
        std::function<Opened()> open;
        /// A panel in the park, which the widgets of the HUD over it give way to once it is there. A screen on a
        /// canvas of its own is looked at in every frame, as it swells in and out.
        bool inPark = false;
    };
    /// The shapes of window that the game accepts: 9:21, 9:16, 3:4 and 16:9.
    static constexpr std::array kShapes{Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}};

    /// A finished park with the banner up and every page of the settings shown, so that they are as full as they get.
    void PlayFinishedParkUnderTheBanner() {
        for (const char* page : {"youtube_url", "tiktok_url", "instagram_url"})
            PerRun<UserSettings>().Set(page, "https://example.com/jubilora");
        PlayFinishedPark();
        InterstitialAd::Instance().StopInterstitialAdLoop();
        InterstitialAd::Instance().BannerADStart();
        // The piles fill as visitors come and go, and at some shape of the window one lies behind a button of the
        // HUD, which is then out of its way and takes no tap.
        for (const Ref<BuildingMoneySpawner>& pile : Showing<BuildingMoneySpawner>()) pile->GetNode().SetActive(false);
    }

    /// Each screen that the HUD, a pad, a pickup or a level opens in a park, and the panels that open in it.
    std::vector<Case> ScreensOfAPark() {
        return {
            {"the level-up reward",
             [] {
                 Node& popup = ObjectPool::Instance().GetObjectFromPool("UI_LevelUp");
                 popup.SetActive(true);
                 popup.Get<LevelUp>()->Init();
                 return Opened{popup, [&popup] { popup.Get<LevelUp>()->Close(); }};
             }},
            {"the upgrade chooser",
             [] {
                 Ref<Facility> ride;
                 for (const Ref<Facility>& facility : CurrentScene().FindAll<Facility>())
                     if (IsRideKey(facility->_FacilityKey)) ride = facility;
                 const Ref<FacilityUpgradeUI> chooser = FacilityUpgradeUI::Show(*ride, 0, {});
                 return Opened{chooser->GetNode(), [chooser] { chooser->Dismiss(); }};
             }},
            {"the office", [this] { return OpenFromHud<UpgradeUI>("Office"); }},
            {"the hire dialogue",
             [] {
                 auto& lines = GameInfo::hireWorkerScriptsDatas();
                 const int id = static_cast<int>(lines.size());
                 const std::string line = "Looking for help? I can sell tickets all day!";
                 lines[id] = {.num = id, .context = {line, line}, .transformStr = "Player"};
                 UIHireWorker& area = Node::Create("HireArea").Add<UIHireWorker>();
                 area.PopUpUI();
                 return Opened{The<UIScription>().GetNode(), [&area] { area.CloseUI(); }};
             },
             true},
            {"a pickup's offer",
             [] {
                 RVItem& pickup = TriggerManager::Instance().rvCreatPoint->SetRV(RVItemType::Money, 0);
                 Hud().PopUpConfirmUI([] {}, pickup, GameInfo::RvItemSetting().at("Money"), 100, 0);
                 const Ref<ConfirmUI> offer = Hud().confirmUI;
                 return Opened{offer->GetNode(), [offer] { offer->Cancel(); }};
             }},
            {"the skin shop", [this] { return OpenFromHud<UIShop>("Skins"); }},
            {"the map", [this] { return OpenFromHud<UIMap>("Map"); }},
            {"the settings", [this] { return OpenFromHud<UISetting>("Settings"); }},
            {"the social pages",
             [this] {
                 PressFromHud("Social");
                 Step(2);
                 const Ref<SnsPopUp> social = ShowingPanel(&SnsPopUp::allSnsPopupUI);
                 return Opened{social->GetNode(), [social] { social->CloseBtn(); }};
             }},
            {"the day's gift",
             [] {
                 SnsBtn::SetSnspopup();
                 const Ref<SnsPopUp> social = ShowingPanel(&SnsPopUp::setSnsPopupUI);
                 return Opened{social->GetNode(), [social] { social->CloseBtn(); }};
             }},
            {"the plaza's boost",
             [] {
                 const Ref<MainPlaceTriggerController> pad = MainPlaceRv::Instance().trigger;
                 Node& player = Player::Instance().GetNode();
                 const Vec3 home = player.Position();
                 player.SetPosition(pad->GetNode().Position());
                 return Opened{pad->rvCanvas->GetNode(), [&player, home] { player.SetPosition(home); }};
             },
             true},
        };
    }

    static Ref<SnsPopUp> ShowingPanel(Ref<Node> SnsPopUp::* panel) {
        for (const Ref<SnsPopUp>& each : Showing<SnsPopUp>()) {
            if ((*each).*panel && ((*each).*panel)->IsActive()) return each;
        }
        return nullptr;
    }
    void PressFromHud(std::string_view button) {
        Node& widget = Widget(Hud(), button);
        if (ui::TapTargetAt(MiddleOf(widget)) == &widget)
            QueueTap(widget);
        else
            widget.Get<ui::Button>()->onClick();
    }
    /// Taps a button of the HUD and returns the screen of that kind that it opened, which is just coming in. A button
    /// that is out of the way of something in the park at this shape of window takes no tap: it is pressed as a tap
    /// would once it is back.
    template <class Screen>
    Opened OpenFromHud(std::string_view button) {
        PressFromHud(button);
        Step(2);
        const Ref<Node> root = The<Screen>().GetNode();
        return {root, [root] { QueueTap(Widget(*root->Get<Screen>(), "Close")); }};
    }
};

TEST_F(ScreensOverTheHud, NothingDrawnOverAScreenLiesOnItsPartsAtAnyShapeOfWindow) {
    PlayFinishedParkUnderTheBanner();
    const std::vector<Case> cases = ScreensOfAPark();
    std::vector<std::string> found;
    for (const Vec2 size : kShapes) {
        device->screenSize = size;
        Run(0.5f);
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", each.name, size.x, size.y));
            const Opened screen = each.open();
            if (each.inPark) {
                Run(1.5f);
                Look(*screen.root, fmt::format("{} at {}x{}", each.name, size.x, size.y), found);
            } else {
                for (int frame = 0; frame < 40; ++frame) {
                    Step();
                    Look(*screen.root, fmt::format("{} opening at {}x{}", each.name, size.x, size.y), found);
                }
                // Both counters and the banner stay drawn over a screen that hides the park, whatever lies behind.
                const Layers layers = LayersOf(*screen.root);
                for (const auto& [widget, count] : {std::pair{"/Pill", 2}, {"/Ground", 1}}) {
                    if (!layers.hidesPark) continue;
                    EXPECT_EQ(std::ranges::count_if(layers.over,
                                                    [&](const Drawn& drawn) { return drawn.name.ends_with(widget); }),
                              count)
                        << widget;
                }
            }
            screen.close();
            for (int frame = 0; !each.inPark && frame < 30 && screen.root->IsActive(); ++frame) {
                Step();
                Look(*screen.root, fmt::format("{} closing at {}x{}", each.name, size.x, size.y), found);
            }
            Run(0.6f);
        }
    }
    EXPECT_TRUE(found.empty()) << fmt::format("{}", fmt::join(found, "\n"));
}

} // namespace

namespace {

TEST_F(ScreensOverTheHud, NothingOfTheHudIsDrawnUnderThePartsOfAScreenOpenOverItAtAnyShapeOfWindow) {
    PlayFinishedParkUnderTheBanner();
    // A line of the guide stays up in a park that still has a way on, where a screen may open over it.
    VELMODEV::ProductionManager::Instance().TutorialGuideText("No stars here, but new pads with stars come after it!");
    Node& guide = Hud()._tutoraltext->GetNode();
    std::vector<std::string> found;
    std::vector<std::string> notBack;
    std::vector<std::string> hiddenBeside;
    for (const Vec2 size : kShapes) {
        device->screenSize = size;
        Run(0.5f);
        for (const Case& each : ScreensOfAPark()) {
            // Those in the park are no screens over the HUD: the HUD gives way to them as to the rest of the park.
            if (each.inPark) continue;
            const std::string when = fmt::format("{} at {}x{}", each.name, size.x, size.y);
            SCOPED_TRACE(when);
            ASSERT_TRUE(guide.IsActive());
            const Opened screen = each.open();
            // In, and settled, so that what was under it only as it swelled is back.
            for (int frame = 0; frame < 70; ++frame) {
                Step();
                LookUnder(*screen.root, Hud().GetNode(), when + " opening", found);
            }
            HiddenBeside(*screen.root, when, hiddenBeside);
            screen.close();
            for (int frame = 0; frame < 30 && screen.root->IsActive(); ++frame) {
                Step();
                LookUnder(*screen.root, Hud().GetNode(), when + " closing", found);
            }
            Run(0.6f);
            // Once it has gone, all of the HUD is back.
            if (const Ref<ui::CanvasGroup> group = guide.Get<ui::CanvasGroup>(); group && group->alpha < 1)
                notBack.push_back(when);
        }
    }
    EXPECT_TRUE(found.empty()) << fmt::format("{}", fmt::join(found, "\n"));
    EXPECT_TRUE(notBack.empty()) << fmt::format("{}", fmt::join(notBack, "\n"));
    EXPECT_TRUE(hiddenBeside.empty()) << fmt::format("{}", fmt::join(hiddenBeside, "\n"));
}

} // namespace

namespace {

// A card that has just come up takes a press only as the beginning of a drag, so its buttons are drawn faint until a
// press would be theirs: a button that looks ready takes a press in every frame of a screen's coming in, and once it
// is in, every button looks ready and takes one.
TEST_F(ScreensOverTheHud, EveryButtonOfAScreenComingInLooksReadyExactlyWhenAPressIsItsOwn) {
    PlayFinishedParkUnderTheBanner();
    ui::PointerInput& pointers = PerRun<ui::PointerInput>();
    std::vector<std::string> found;
    for (const Case& each : ScreensOfAPark()) {
        SCOPED_TRACE(each.name);
        const Opened screen = each.open();
        int seen = 0;
        int pressed = 0;
        for (int frame = 0; frame < 45; ++frame) {
            const bool in = frame == 44;
            std::vector<Ref<ui::Button>> buttons;
            for (const Ref<ui::Button>& button : screen.root->GetAllInChildren<ui::Button>()) {
                Node& node = button->GetNode();
                const Vec2 middle = MiddleOf(node);
                const bool onScreen = Rect{{0, 0}, ScreenSize()}.Contains(middle);
                if (button->IsLive() && button->interactable && onScreen && ui::TapTargetAt(middle) == &node)
                    buttons.push_back(button);
            }
            std::vector<bool> looksReady;
            seen += static_cast<int>(buttons.size());
            for (const Ref<ui::Button>& button : buttons) looksReady.push_back(button->Tint() == kWhite);
            for (std::size_t i = 0; i < buttons.size(); ++i)
                pointers.Push({ui::PointerEvent::Phase::Down, MiddleOf(buttons[i]->GetNode()), static_cast<int>(i)});
            Step();
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                const std::string name = fmt::format("{} {}", each.name, buttons[i]->GetNode().name);
                const bool takes = buttons[i]->IsPressed();
                pressed += takes ? 1 : 0;
                if (looksReady[i] && !takes) found.push_back(fmt::format("{} looks ready in frame {}", name, frame));
                if (in && !(looksReady[i] && takes)) found.push_back(name + " is not ready once in");
                pointers.Push({ui::PointerEvent::Phase::Cancel, MiddleOf(buttons[i]->GetNode()), static_cast<int>(i)});
            }
            Step();
        }
        // A panel in the park may be all words.
        if (!each.inPark || seen > 0) EXPECT_GT(pressed, 0) << "of " << seen << " buttons none took a press";
        screen.close();
        Run(0.8f);
    }
    EXPECT_TRUE(found.empty()) << fmt::format("{}", fmt::join(found, "\n"));
}

} // namespace
