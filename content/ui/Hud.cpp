#include "content/ui/Hud.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include <fmt/core.h>

#include "content/characters/Cast.h"
#include "content/kit/Outlines.h"
#include "content/ui/DeveloperPanel.h"
#include "content/ui/Screens.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Roster.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerRideAttractionTrigger.h"
#include "game/characters/player/UIJoystick.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/FacilityKinds.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/upkeep/MaintenanceTrigger.h"
#include "game/progression/areas/LockTrigger.h"
#include "game/progression/areas/ObjToggleController.h"
#include "game/progression/boost/AdBuff.h"
#include "game/progression/boost/MainPlaceTriggerController.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/stars/Status.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/developer/Cheat.h"
#include "game/ui/developer/TweenInitializer.h"
#include "game/ui/hire/UIHireWorker.h"
#include "game/ui/hire/UIScription.h"
#include "game/ui/hud/MoneyUI.h"
#include "game/ui/hud/OfficePopUp.h"
#include "game/ui/hud/ShowBands.h"
#include "game/ui/hud/UI2DArrow.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/hud/UIManager.h"
#include "game/ui/map/UI_MapBTN.h"
#include "game/ui/settings/SnsBtn.h"
#include "game/ui/settings/SnsPopUp.h"
#include "game/ui/shop/UserSkinStat.h"
#include "game/ui/widgets/SafeArea.h"
#include "game/ui/widgets/UITriggeringActive.h"
#include "game/ui/widgets/WorkerList.h"

using namespace content::widgets;
using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

constexpr float kEdge = 28;
constexpr Vec2 kHudButtonSize{140, 148};
/// From the top of the safe area to the two columns of buttons.
constexpr float kColumnsTop = 270;

Node& SafeChild(Node& canvas) {
    Node& frame = AddRect(canvas, "SafeArea");
    frame.Add<SafeArea>();
    return frame;
}

Status& AddStarGauge(Node& parent) {
    Node& gauge = AddRect(parent, "StarGauge", At(kTopLeft, {kEdge, -24}, {450, 150}));
    const BarParts bar = ProgressBar(gauge, Tone::Yellow, At(kMiddleLeft, {96, -2}, {350, 72}));
    auto& status = gauge.Add<Status>();
    status._frontbar = bar.fill;
    status._behindbar = BackFill(bar, kCream);

    Node& numbers = Row(bar.root, Stretched({.left = 40}), 6);
    for (Ref<Label>* number : {&status._currentexp_txt, &status._slide_txt, &status._maxexp_txt}) {
        *number = Fitted(Text(numbers, "0", 44, Sized(0, 72)));
    }
    status._slide_txt->SetText("/");

    status._starLoc = Icon(gauge, SharedSprite("Star_Icon"), CenteredAt(kMiddleLeft, {75, 4}, {156, 156})).GetNode();
    status._StarLevel = Text(gauge, "1", 62, CenteredAt(kMiddleLeft, {75, -2}, {90, 80}));
    return status;
}

void AddCounters(Node& root, UIIndicator& hud, const Theme& theme) {
    Node& canvas = root.AddChild("Counters");
    Overlay(canvas, depth::kCounters);
    // Coins fly in under the counters, so that what lands never hides the figures it adds to.
    hud.moneyUITrf = AddRect(canvas, "Coins");
    Node& frame = SafeChild(canvas);
    const PillParts money = Pill(frame, SharedSprite(fmt::format("UI_Money_Icon_st{}", IntOf(theme.stage) + 1)), "0",
                                 CenteredAt(kTopRight, {-kEdge - 170, -96}, {340, 96}));
    const PillParts tickets =
        Pill(frame, SharedSprite("UI_Ticket_Icon"), "0", At(kTopRight, {-kEdge, -166}, {230, 72}));

    auto& counters = canvas.Add<MoneyUI>();
    counters.moneyText = money.label;
    counters.moneyIcon = money.icon;
    counters.passticket = tickets.label;
    counters.passTicket = tickets.icon;
    hud.moneyBarUITrf = money.root;
    for (Node* counter : {&money.root, &tickets.root}) counter->Add<ui::GivesWay>().onlyToTheWay = true;
}

/// Each widget that gives way - a button, a timer, the guide text, a counter, the star gauge, the banner - fades out
/// altogether while it hides something the player needs to see: the player, a pad that is on offer with its price, a
/// pad to stand on that answers now (the plaza's boost among them while it is on offer), money waiting on a pile, a
/// sign that says what opens an area, the guide arrow, a panel open in the park (a hire dialogue, the plaza's offer).
/// Whatever the shape of the screen, nothing of the HUD hides them: even a faint ghost of a button over a plate reads
/// as the button lying on it, and a faint figure as one number with the price behind. While it is out of the way it
/// takes no press either, so that a press on what shows there walks like one anywhere in the park. A widget with a
/// place aside (the guide text) moves there instead while that place is clear. The counters and the star gauge give
/// way only to the way on - the player, the guide arrow and what it points at - and to the signs that say what opens
/// an area: a price or a pile is read beside the money it asks for or adds to, and what lies behind them at the far
/// end of the view comes out as the player walks towards it. The guide arrow at the edge in its turn lies over nothing
/// of all that, nor over a panel: it keeps clear along its line where it can, and gives way where it cannot.
class GiveWay : public engine::Component {
public:
    /// A widget hides a thing once it covers this much of the thing as drawn on the screen, or of itself: a corner that
    /// touches leaves both readable.
    static constexpr float kHiddenShare = 0.15f;
    /// A thing is in view once this much of it is on the screen. Before that it cannot be read whatever gives way, and
    /// it is read once the player has brought it in. The guide arrow and what it points at are in view from the first
    /// of them that is drawn.
    static constexpr float kInView = 0.5f;

private:
    /// After the camera has followed the player.
    void OnLateUpdate() override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        if (!gathered) Gather();
        const Rect screen{{0, 0}, camera->PixelSize()};
        std::vector<Outline> underArrow;
        std::vector<Outline> way;
        const std::vector<Outline> panels = OpenPanels(*camera, screen);
        std::vector<Outline> needed = Needed(*camera, screen, underArrow, way);
        needed.insert(needed.end(), panels.begin(), panels.end());
        underArrow.insert(underArrow.end(), panels.begin(), panels.end());
        const auto hides = [&](const Rect& area, const std::vector<Outline>& things) {
            return std::ranges::any_of(things, [&](const Outline& seen) { return Hides(area, seen, screen); });
        };
        // While a screen is open over the HUD nothing in the park can be played, even where its veil is clear and
        // leaves the park in view (a facility's upgrade chooser): there is nothing to give way to. What lies under a
        // part of the screen is not drawn at all, lest its ends peek out around that part and read as one with it.
        const bool screenOpen = UIJoystick::Instance().UnderAScreen();
        const std::vector<Canvas*> canvases = screenOpen ? Canvas::BackToFront() : std::vector<Canvas*>{};
        const std::vector<ScreenPart> screenParts = ScreenParts(canvases, screen);
        for (ui::GivesWay* marked : ui::GivesWay::All()) {
            Node& widget = marked->GetNode();
            if (screenOpen) {
                GroupOf(widget).blocksPointer = true;
                GiveWayToScreen(widget, screenParts, canvases, screen);
                continue;
            }
            const std::vector<Outline>& behind = marked->onlyToTheWay ? way : needed;
            const auto hidesBehind = [&](const Rect& area) { return hides(area, behind); };
            const bool givesWay =
                marked->aside ? StepAside(*marked, hidesBehind) : hidesBehind(RectOf(widget).ScreenRect());
            Fade(widget, givesWay, 0);
            GroupOf(widget).blocksPointer = !givesWay;
        }
        GiveWayToArrow(underArrow, screen, screenOpen);
        // The joystick, which rests as a hint until the first touch, moves the player through the park and gives way
        // to nothing there, but under a screen it is a part of the HUD like the others.
        if (const Ref<Node> stick = UIJoystick::Instance().image)
            GiveWayToScreen(*stick, screenParts, canvases, screen);
    }

    /// The guide arrow and its picture in their turn keep clear of what the player needs and of the buttons of a panel
    /// open in the park, and give way, as one, wholly, where they still lie over any of it: a ghost of the picture
    /// over a pad reads as that pad's. Under a screen open over the HUD the way on cannot be walked: they are not
    /// drawn at all, lest the white of the picture read through the veil as a part of the screen.
    static void GiveWayToArrow(const std::vector<Outline>& under, const Rect& screen, bool screenOpen) {
        UI2DArrow& guide = *UIIndicator::Instance()._arrow2DObj;
        guide.keepClearOf.clear();
        for (const Outline& seen : under) {
            Vec2 low{std::numeric_limits<float>::max()};
            Vec2 high = -low;
            for (const Vec2 point : seen) {
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
            if (!seen.empty()) guide.keepClearOf.push_back({low, high - low});
        }
        if (screenOpen) {
            for (Node* part : {&guide.GetNode(), &*guide.picture}) GroupOf(*part).alpha = 0;
            return;
        }
        bool covers = false;
        for (const Ref<Node>& part : {Ref<Node>{guide.arrowImage->GetNode()}, guide.picture}) {
            if (!part->IsActive()) continue;
            Rect area = RectOf(*part).ScreenRect();
            // The arrow swings out from its rest and back: judged where it is now, it would blink in and out over the
            // edge of a thing.
            if (part != guide.picture) {
                const Vec2 half = area.size / 2.0f + guide.swing * ui::OverlayScale();
                area = {RectOf(*guide.arrow).ScreenRect().Center() - half, 2.0f * half};
            }
            covers =
                covers || std::ranges::any_of(under, [&](const Outline& seen) { return Hides(area, seen, screen); });
        }
        Fade(guide.GetNode(), covers, 0);
        Fade(*guide.picture, covers, 0);
    }

    /// Towards `faded` while it covers something, and back to whole.
    static void Fade(Node& widget, bool covers, float faded) {
        ui::CanvasGroup& group = GroupOf(widget);
        const float target = covers ? faded : 1;
        constexpr float kRate = 12;
        group.alpha += (target - group.alpha) * std::min(1.0f, RealDeltaTime() * kRate);
        if (std::abs(group.alpha - target) < 0.01f) group.alpha = target;
    }

    /// The banner outlives the stage, and must not stay faded where nothing lies behind it.
    void OnDisable() override {
        for (const ui::GivesWay* marked : ui::GivesWay::All()) {
            if (const Ref<ui::CanvasGroup> group = marked->GetNode().Get<ui::CanvasGroup>()) {
                group->alpha = 1;
                group->blocksPointer = true;
            }
        }
    }

    /// Moves a widget that has another place to it, or back, and answers whether it still hides something.
    template <typename Hides>
    static bool StepAside(ui::GivesWay& marked, const Hides& hides) {
        RectTransform& rect = RectOf(marked.GetNode());
        if (!marked.home)
            marked.home = {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(), rect.SizeDelta()};
        const Anchoring& here = marked.standsAside ? *marked.aside : *marked.home;
        const Anchoring& there = marked.standsAside ? *marked.home : *marked.aside;
        const bool hidesHere = hides(rect.ScreenRect());
        rect.Place(there);
        const bool hidesThere = hides(rect.ScreenRect());
        // Its own place is where it belongs: it leaves that only for a clear one, and goes back once that is clear.
        if (marked.standsAside ? !hidesThere : hidesHere && !hidesThere) {
            marked.standsAside = !marked.standsAside;
            return false;
        }
        rect.Place(here);
        return hidesHere;
    }

    /// Below this alpha a graphic is not seen as drawn.
    static constexpr float kFaint = 0.05f;

    /// A graphic that a screen shows of itself, and how far to the front its canvas is drawn.
    struct ScreenPart {
        Rect rect;
        std::size_t depth = 0;
    };

    /// The rectangles on the screen of the graphics below a node that are drawn at more than a faint alpha, cut by the
    /// masks above them. `ownFade` counts the node's own group, which is what a widget that gives way sets itself.
    static void DrawnUnder(const Node& node, float alpha, Rect clip, bool ownFade, std::vector<Rect>& drawn) {
        if (!node.IsActive()) return;
        if (const Ref<ui::CanvasGroup> group = node.Get<ui::CanvasGroup>(); ownFade && group && group->IsLive())
            alpha *= group->alpha;
        if (alpha <= kFaint) return;
        const Ref<RectTransform> rect = node.Get<RectTransform>();
        if (!rect) return;
        if (node.Get<ui::Mask>()) clip = Intersection(clip, rect->ScreenRect());
        for (int i = 0; i < node.ComponentCount(); ++i) {
            const auto* graphic = dynamic_cast<const ui::Graphic*>(&node.ComponentAt(i));
            if (!graphic || !graphic->IsLive() || graphic->color.a * alpha <= kFaint) continue;
            if (const Rect shown = Intersection(PaintedRect(*graphic), clip); shown.size.x > 0 && shown.size.y > 0)
                drawn.push_back(shown);
        }
        for (int i = 0; i < node.ChildCount(); ++i) {
            const Node& child = node.Child(i);
            if (!child.Get<Canvas>()) DrawnUnder(child, alpha, clip, true, drawn);
        }
    }

    static Rect Intersection(const Rect& a, const Rect& b) {
        const Vec2 low = glm::max(a.min, b.min);
        return {low, glm::max(glm::min(a.Max(), b.Max()) - low, 0.0f)};
    }

    /// What the screens open over the HUD show of themselves, but the veil that one spreads over the whole screen.
    /// The canvases that carry widgets which give way - the HUD's own, the counters, the banner - are no screens.
    static std::vector<ScreenPart> ScreenParts(const std::vector<Canvas*>& canvases, const Rect& screen) {
        const Ref<Canvas> hud = UIJoystick::Instance().GetNode().GetInParents<Canvas>();
        std::vector<const Canvas*> ours;
        for (const ui::GivesWay* marked : ui::GivesWay::All()) {
            if (const Ref<Canvas> canvas = marked->GetNode().GetInParents<Canvas>()) ours.push_back(&*canvas);
        }
        std::vector<ScreenPart> parts;
        for (std::size_t depth = 0; depth < canvases.size(); ++depth) {
            const Canvas& canvas = *canvases[depth];
            if (!canvas.IsOverlay() || !hud || canvas.sortOrder <= hud->sortOrder ||
                std::ranges::find(ours, &canvas) != ours.end())
                continue;
            std::vector<Rect> drawn;
            DrawnUnder(canvas.GetNode(), 1, screen, true, drawn);
            for (const Rect& part : drawn) {
                if (!glm::all(glm::greaterThanEqual(part.size, screen.size - 1.0f))) parts.push_back({part, depth});
            }
        }
        return parts;
    }

    /// Whether anything drawn of a widget lies under a part of a screen drawn in front of it.
    static bool UnderAScreenPart(const Node& widget, const std::vector<ScreenPart>& parts,
                                 const std::vector<Canvas*>& canvases, const Rect& screen) {
        const Ref<Canvas> canvas = widget.GetInParents<Canvas>();
        if (parts.empty() || !canvas) return false;
        const auto at = std::ranges::find(canvases, &*canvas);
        const auto depth = static_cast<std::size_t>(at - canvases.begin());
        std::vector<Rect> drawn;
        DrawnUnder(widget, 1, screen, false, drawn);
        return std::ranges::any_of(parts, [&](const ScreenPart& part) {
            return part.depth > depth && std::ranges::any_of(drawn, [&](const Rect& mine) {
                       const Rect both = Intersection(mine, part.rect);
                       return both.size.x > 1 && both.size.y > 1;
                   });
        });
    }

    /// A widget that lies under a part of a screen is not drawn until it is clear, and then comes back.
    static void GiveWayToScreen(Node& widget, const std::vector<ScreenPart>& parts,
                                const std::vector<Canvas*>& canvases, const Rect& screen) {
        if (UnderAScreenPart(widget, parts, canvases, screen))
            GroupOf(widget).alpha = 0;
        else if (widget.Get<ui::CanvasGroup>())
            Fade(widget, false, 0);
    }

    /// Only what is drawn on the screen can be hidden.
    static bool Hides(const Rect& widget, const Outline& thing, const Rect& screen) {
        const Vec2 low = glm::max(widget.min, screen.min);
        const Vec2 high = glm::min(widget.Max(), screen.Max());
        if (low.x >= high.x || low.y >= high.y) return false;
        const float hidden = SignedArea(ClippedTo(thing, Rect{low, high - low}));
        return hidden > 0 && hidden >= kHiddenShare * std::min(SignedArea(thing), (high.x - low.x) * (high.y - low.y));
    }

    static ui::CanvasGroup& GroupOf(Node& widget) {
        const Ref<ui::CanvasGroup> group = widget.Get<ui::CanvasGroup>();
        return group ? *group : widget.Add<ui::CanvasGroup>();
    }

    /// The volumes of the pads to stand on and the signs that say what opens an area, which do not change: the pay
    /// pads are asked for each time.
    void Gather() {
        gathered = true;
        for (const Ref<LockTrigger>& sign : CurrentScene().FindAll<LockTrigger>(Include::Inactive))
            signs.emplace_back(sign);
        for (const Ref<Collider>& volume : CurrentScene().FindAll<Collider>(Include::Inactive)) {
            const Node& node = volume->GetNode();
            if (node.Get<ServeTrigger>() || node.Get<MaintenanceTrigger>() || node.Get<PlayerRideAttractionTrigger>() ||
                node.Get<MainPlaceTriggerController>())
                standing.emplace_back(volume);
        }
        for (const Ref<BuildingMoneySpawner>& pile : CurrentScene().FindAll<BuildingMoneySpawner>(Include::Inactive))
            piles.emplace_back(pile);
        for (const Ref<ui::Button>& button : CurrentScene().FindAll<ui::Button>(Include::Inactive)) {
            const Ref<Canvas> panel = button->GetNode().GetInParents<Canvas>();
            if (panel && !panel->IsOverlay()) panelButtons.emplace_back(button);
        }
    }

    /// A list that takes the outline of a thing once `share` of it is on the screen.
    struct Into {
        float share;
        std::vector<Outline>& outlines;
    };

    /// The outline on the screen of points in the park, cut to the screen, for each list that takes it. It is worked
    /// out once for them all.
    static void Project(const Camera& camera, const Rect& screen, const std::vector<Vec3>& corners,
                        std::initializer_list<Into> into) {
        std::vector<Vec2> points;
        points.reserve(corners.size());
        for (const Vec3 corner : corners) points.emplace_back(camera.WorldToScreen(corner));
        const Outline hull = ConvexHull(std::move(points));
        const Outline seen = ClippedTo(hull, screen);
        const float drawn = SignedArea(seen);
        if (drawn <= 0) return;
        const float whole = SignedArea(hull);
        for (const Into& list : into) {
            if (drawn >= list.share * whole) list.outlines.push_back(seen);
        }
    }
    /// A widget on a canvas in the park.
    static void AddFace(const Camera& camera, const Rect& screen, const Component& face,
                        std::initializer_list<Into> into) {
        const Rect local = RectOf(face).LocalRect();
        std::vector<Vec3> corners;
        for (const Vec2 corner : {kBottomLeft, kTopLeft, kTopRight, kBottomRight})
            corners.push_back(face.GetNode().ToWorld({local.min + local.size * corner, 0}));
        Project(camera, screen, corners, into);
    }

    /// The panels that open in the park while the player stands by them: a hire dialogue, the plaza's offer.
    static std::vector<Outline> OpenPanels(const Camera& camera, const Rect& screen) {
        std::vector<Outline> panels;
        PerRun<Roster<Canvas>>().ForEach([&](const Canvas& canvas) {
            const Node& node = canvas.GetNode();
            if (canvas.IsOverlay()) return;
            if (const Ref<UIScription> dialogue = node.Get<UIScription>()) {
                if (const Ref<Node> bubble = dialogue->dialogueText->GetNode().Parent())
                    AddFace(camera, screen, RectOf(*bubble), {{kInView, panels}});
            } else if (const Ref<Node> pad = node.Parent()) {
                // The plaza's pad carries its plate on a canvas too, which is no panel.
                const Ref<MainPlaceTriggerController> plaza = pad->Get<MainPlaceTriggerController>();
                if (plaza && plaza->rvCanvas == &canvas) AddFace(camera, screen, canvas, {{kInView, panels}});
            }
        });
        return panels;
    }

    /// The outlines on the screen of what is drawn for each thing the player needs: the boxes of its meshes turned with
    /// them, the face of a sign or a pad, the plate of a volume to stand on, each cut to the screen. Those that the
    /// guide arrow at the edge must not lie over go to `underArrow`: all of them, and the buttons of a panel open in
    /// the park. Those that the counters give way to go to `way` as well: the player, the guide arrow and what it
    /// points at, the signs.
    std::vector<Outline> Needed(const Camera& camera, const Rect& screen, std::vector<Outline>& underArrow,
                                std::vector<Outline>& way) const {
        const ProductionManager& director = ProductionManager::Instance();
        const Ref<Node> arrow = director.Arrow3DObj && director.Arrow3DObj->IsActive() ? director.Arrow3DObj : nullptr;
        const Ref<Node> target = arrow ? director.arrowTarget : nullptr;
        // The player walks towards what the arrow points at, so it comes into view at an edge, under the banner or a
        // button: it is needed from the first of it that is drawn. Anything else is needed once it can be read.
        const auto pointedAt = [&](const Node& thing) {
            return target && (target->IsUnder(thing) || thing.IsUnder(*target));
        };
        const auto shareOf = [&](const Node& thing) { return pointedAt(thing) ? 0.0f : kInView; };
        std::vector<Outline> needed;
        // What was just found needed, if anything was, is on the way on as well.
        const auto alsoOnTheWay = [&](std::size_t before, bool onTheWay) {
            if (onTheWay && needed.size() > before) way.push_back(needed.back());
        };
        const auto project = [&](const std::vector<Vec3>& corners, float share, bool onTheWay) {
            const std::size_t before = needed.size();
            // The guide at the edge lies where things come into view: it keeps off them from the first of them drawn.
            Project(camera, screen, corners, {{share, needed}, {0, underArrow}});
            alsoOnTheWay(before, onTheWay);
        };
        // The corners of a box turned and moved by a matrix.
        const auto cornersOf = [](const Bounds& box, const Mat4& pose, std::vector<Vec3>& corners) {
            for (int corner = 0; corner < 8; ++corner) corners.emplace_back(pose * Vec4{box.Corner(corner), 1});
        };
        const auto addBox = [&](const Bounds& box, const Mat4& pose, float share, bool onTheWay) {
            std::vector<Vec3> corners;
            cornersOf(box, pose, corners);
            project(corners, share, onTheWay);
        };
        // All that is drawn of a thing, as one.
        const auto addSeen = [&](const Node& node, float share, bool onTheWay) {
            std::vector<Vec3> corners;
            for (const MeshRenderer* mesh : RenderersUnder(node))
                cornersOf(mesh->mesh->LocalBounds(), mesh->GetNode().WorldMatrix(), corners);
            project(corners, share, onTheWay);
        };
        const auto addFace = [&](const Component& face) {
            const std::size_t before = needed.size();
            AddFace(camera, screen, face, {{shareOf(face.GetNode()), needed}, {0, underArrow}});
            alsoOnTheWay(before, pointedAt(face.GetNode()));
        };
        // Flat things are seen by their plate and price, not by the height of their volume.
        const auto plateOf = [&](const Collider& volume) {
            const Shape shape = volume.WorldShape();
            const Vec3 half = shape.IsSphere() ? Vec3{shape.radius} : shape.halfSize;
            const Vec3 bottom = shape.center - shape.rotation * Vec3{0, half.y, 0};
            constexpr float kPlate = 0.3f;
            std::vector<Vec3> corners;
            cornersOf({{-half.x, 0, -half.z}, {half.x, kPlate, half.z}}, Compose(bottom, shape.rotation, kOne),
                      corners);
            return corners;
        };
        const auto addFlat = [&](const Collider& volume) {
            project(plateOf(volume), shareOf(volume.GetNode()), pointedAt(volume.GetNode()));
        };

        if (const Ref<Player> player = Player::Existing()) {
            const Vec3 feet = player->GetNode().Position();
            addBox({feet - Vec3{0.35f, 0, 0.35f}, feet + Vec3{0.35f, 1.8f, 0.35f}}, Mat4{1}, kInView, true);
        }
        for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict) {
            if (!pad || !pad->GetNode().IsActive()) continue;
            // Its face carries the picture and the price, and the price must read whole however little of the face
            // that is.
            if (const Ref<Canvas> face = pad->_text ? pad->_text->GetNode().GetInParents<Canvas>() : nullptr) {
                addFace(*face);
                addFace(*pad->_text);
                // The guide at the edge keeps off its plate as well, which the player steps on.
                if (const Ref<Collider> volume = pad->GetNode().Get<Collider>())
                    Project(camera, screen, plateOf(*volume), {{0, underArrow}});
            } else if (const Ref<Collider> volume = pad->GetNode().Get<Collider>()) {
                addFlat(*volume);
            }
        }
        for (const Ref<Collider>& volume : standing) {
            if (volume && volume->GetNode().IsActive() && Answers(volume->GetNode())) addFlat(*volume);
        }
        // A pile by its stacks of notes, which grow with what it holds, not by where the player stands to take them.
        for (const Ref<BuildingMoneySpawner>& pile : piles) {
            if (pile && pile->Money > 0 && pile->GetNode().IsActive())
                addSeen(pile->GetNode(), shareOf(pile->GetNode()), pointedAt(pile->GetNode()));
        }
        // The arrow is as needed as what it points at, and is judged by what is drawn of it together with the column
        // below it down to the ground it points at: a widget its tip points into hides where the way leads, however
        // little of the arrow it covers.
        if (arrow) {
            std::vector<Vec3> corners;
            for (const MeshRenderer* mesh : RenderersUnder(*arrow))
                cornersOf(mesh->mesh->LocalBounds(), mesh->GetNode().WorldMatrix(), corners);
            if (target) {
                const std::size_t drawn = corners.size();
                for (std::size_t corner = 0; corner < drawn; ++corner)
                    corners.push_back({corners[corner].x, target->Position().y, corners[corner].z});
            }
            project(corners, 0, true);
        }
        // A sign is read by its face, which says what opens the area; its posts hide nothing of that. What it says is
        // no figure to read beside a counter's, so the counters give way to it as to the way on.
        for (const Ref<LockTrigger>& sign : signs) {
            if (!sign || !sign->GetNode().IsActive()) continue;
            const std::size_t before = needed.size();
            if (const Ref<Canvas> face = sign->textHead ? sign->textHead->GetNode().GetInParents<Canvas>() : nullptr) {
                AddFace(camera, screen, *face, {{shareOf(face->GetNode()), needed}, {0, underArrow}});
            } else
                addSeen(sign->GetNode(), shareOf(sign->GetNode()), false);
            alsoOnTheWay(before, true);
        }
        for (const Ref<ui::Button>& button : panelButtons) {
            if (!button || !button->GetNode().IsActive()) continue;
            if (const Ref<Canvas> panel = button->GetNode().GetInParents<Canvas>(); panel && panel->IsLive())
                AddFace(camera, screen, *button, {{kInView, underArrow}});
        }
        // The arrow at the edge of the screen, and the picture of where it leads.
        const UI2DArrow& guide = *UIIndicator::Instance()._arrow2DObj;
        for (const Ref<ui::Image>& part : {guide.arrowImage, guide.picture->Get<ui::Image>()}) {
            if (!part->GetNode().IsActive() || !part->IsEnabled()) continue;
            const Rect rect = RectOf(part->GetNode()).ScreenRect();
            needed.push_back({rect.min, {rect.Max().x, rect.min.y}, rect.Max(), {rect.min.x, rect.Max().y}});
            way.push_back(needed.back());
        }
        return needed;
    }

    /// Whether standing on a pad does anything now. While the plaza's boost runs, and while it rests after, its pad
    /// does nothing and its plate only shows the phase that the HUD's timer counts: nothing gives way to it, least of
    /// all that timer, which would leave the plate to be read as the HUD's.
    static bool Answers(const Node& pad) {
        if (!pad.Get<MainPlaceTriggerController>()) return true;
        const Ref<AdBuff> boost = AdBuff::Existing();
        return !boost || !boost->IsBuffActive;
    }

    bool gathered = false;
    std::vector<Ref<Collider>> standing;
    std::vector<Ref<LockTrigger>> signs;
    std::vector<Ref<BuildingMoneySpawner>> piles;
    std::vector<Ref<ui::Button>> panelButtons;
};

/// A button of the two columns. It greys out with the others.
ButtonParts HudButton(Node& column, UIIndicator& hud, const std::string& icon, Tone tone) {
    ButtonParts parts = IconButton(column, SharedSprite(icon), tone, Sized(kHudButtonSize.x, kHudButtonSize.y));
    RectOf(*parts.icon).SetInsets(Insets::All(2));
    parts.icon->GetNode().name = "Icon";
    auto& greying = parts.button.GetNode().Add<UITriggeringActive>();
    greying.button = parts.button;
    hud.uiBTNs.emplace_back(greying);
    return parts;
}

Node& AlertDot(const ButtonParts& button) {
    Node& dot =
        Icon(button.image.GetNode(), SharedSprite("Alert_Dot"), CenteredAt(kTopRight, {-12, -12}, {58, 58})).GetNode();
    dot.name = "Dot";
    return dot;
}

/// Two states: at rest, and waving its icon under an alert dot.
Animator& AddAttention(const ButtonParts& button, std::string idle, std::string calling) {
    AlertDot(button);
    const Curve wave = Keyed({{0, kZero}, {0.1f, {0, 0, 14}}, {0.25f, {0, 0, -14}}, {0.4f, {0, 0, 9}}, {0.55f, kZero}});
    const Curve swell = Keyed({{0, kOne}, {0.2f, Vec3{1.25f}}, {0.55f, kOne}});
    return button.button.GetNode().Add<Animator>(std::vector<Clip>{
        {.name = std::move(idle), .tracks = {{"Dot", Channel::Scale, Keyed({{0, kZero}})}}},
        {.name = std::move(calling),
         .length = 1.3f,
         .loops = true,
         .tracks = {
             {"Icon", Channel::Rotation, wave}, {"Icon", Channel::Scale, swell}, {"Dot", Channel::Scale, swell}}}});
}

/// The ride whose pad comes first in the stage's table.
FacilityKeys FirstRide(Stage stage) {
    for (const auto& [pad, row] : GameInfo::StageSettingInfo().at(stage).TriggerInfo) {
        for (const auto& [key, name] : EnumeratorsOf<FacilityKeys>()) {
            if (IsRideKey(key) && pad == TriggerKeyOf(key, TriggerType::_Unlock)) return key;
        }
    }
    return FacilityKeys::KidsRide01;
}

Node& AddLeftColumn(Node& frame, UIIndicator& hud, const Theme& theme) {
    Node& column = Column(frame, At(kTopLeft, {kEdge, -kColumnsTop}, {kHudButtonSize.x, 0}), 24, kTop, Fit::Height);

    // Nothing earns before the first ride stands, so until then nothing else may take the starting money.
    Node& holder = AddRect(column, "OfficeHolder", Sized(kHudButtonSize.x, kHudButtonSize.y));
    auto& gate = holder.Add<ObjToggleController>();
    gate.FacilityKey = FirstRide(theme.stage);
    gate.OffOn = true;
    const ButtonParts button = HudButton(holder, hud, "Office_Icon", Tone::Blue);
    auto& office = button.button.GetNode().Add<OfficePopUp>();
    office.officePopUpButton = Bind(button.button, "Office", office, &OfficePopUp::OnClickUI);
    office.animator = AddAttention(button, "UpgradePopUp_Idle", "UpgradePopUp_alram");
    hud.officePopUp = office;

    hud.buffUITrf = Column(column, Sized(kHudButtonSize.x, 0), 16, kTop, Fit::Height);
    return column;
}

Node& AddRightColumn(Node& frame, UIIndicator& hud) {
    Node& column = Column(frame, At(kTopRight, {-kEdge, -kColumnsTop}, {kHudButtonSize.x, 0}), 24, kTop, Fit::Height);
    Bind(HudButton(column, hud, "Settings_Icon", Tone::Purple).button, "Settings", hud, &UIIndicator::PushSettingBTN);

    const ButtonParts map = HudButton(column, hud, "Map_Icon", Tone::Orange);
    hud._mapBtn = map.button.GetNode().Add<UI_MapBTN>();
    Bind(map.button, "Map", *hud._mapBtn, &UI_MapBTN::MoveMap);
    AddAttention(map, "MapIdle", "MapMove");

    hud.uiSkinShop =
        Bind(HudButton(column, hud, "Shop_Icon", Tone::Yellow).button, "Skins", hud, &UIIndicator::PushUIShopBTN)
            .GetNode();

    const ButtonParts social = HudButton(column, hud, "Social_Icon", Tone::Pink);
    Bind(social.button, "Social", hud, &UIIndicator::PushSNSPopUpBTN).GetNode().Add<SnsBtn>().reddotIcon =
        AlertDot(social);
    return column;
}

Label& AddGuideText(Node& frame) {
    Node& node = AddRect(frame, "GuideText", CenteredAt(kTop, {0, -kColumnsTop - 110}, {610, 140}));
    AddBackdrop(node, {36, 26});
    auto& label = node.Add<Label>();
    label.color = kInk;
    return label.SetStyle({.size = 54, .wrap = true, .lineHeight = 1.1f, .ink = {.weight = 0.02f}});
}

/// It points the way from near the edge of the screen, and the picture of where it leads lies at the edge. Neither
/// takes a press: what lies under them still answers.
UI2DArrow& AddGuideArrow(Node& canvas) {
    constexpr float kSwing = 28;
    Node& pivot = AddRect(canvas, "GuideArrow", Sized(0, 0));
    pivot.Add<ui::CanvasGroup>().blocksPointer = false;
    auto& guide = pivot.Add<UI2DArrow>();
    guide.swing = kSwing;
    guide.arrow = AddRect(pivot, "Arrow", Sized(0, 0));
    guide.arrowImage = Icon(*guide.arrow, SharedSprite("Guide_Arrow"), Sized(110, 110));
    Image& plate = Plate(canvas, kWhite, Sized(120, 120), 34);
    plate.GetNode().name = "GuideArrowPicture";
    plate.GetNode().Add<ui::CanvasGroup>().blocksPointer = false;
    guide.picture = plate.GetNode();
    guide.changeImage = Icon(*guide.picture, Sprite{}, Stretched(14));
    // As on the pad, at its corner.
    guide.upgradeMark = Icon(*guide.picture, SharedSprite("Pad_Upgrade"), CenteredAt(kTopRight, {-14, -14}, {54, 54}));
    guide.upgradeMark->GetNode().SetActive(false);
    const Curve nudge = Keyed({{0, kZero}, {0.4f, {0, kSwing, 0}}, {0.8f, kZero}});
    guide.arrow->Add<Animator>(std::vector<Clip>{
        {.name = "Nudge", .length = 0.8f, .loops = true, .tracks = {{"Guide_Arrow", Channel::Position, nudge}}}});
    return guide;
}

/// From the screen's edges rather than the safe area's: they frame the whole picture.
void AddShowBands(Node& canvas) {
    // Night ink rather than black, a little see-through, with a lighter seam on the side towards the park.
    static constexpr Color kBand = Rgb(0x140E22, 0.9f);
    static constexpr Color kSeam = Rgb(0x3B2A63, 0.7f);
    static constexpr float kSeamWidth = 5;
    Node& frame = AddRect(canvas, "ShowBands");
    auto& bands = frame.Add<ShowBands>();
    const auto band = [&frame](std::string name, float seamAt) -> Ref<ui::RectTransform> {
        Node& node = AddRect(frame, std::move(name));
        node.Add<Image>().color = kBand;
        AddRect(node, "Seam", Across(seamAt, 0, kSeamWidth)).Add<Image>().color = kSeam;
        return RectOf(node);
    };
    bands.top = band("Top", 0);
    bands.bottom = band("Bottom", 1);
}

void BuildHud(Node& root, const Theme& theme) {
    auto& hud = root.Add<UIIndicator>();
    hud.eventSystem = root.Add<EventSystem>();
    hud.eventSystem->SetEnabled(false);
    hud._staff_Btn = root.Add<UIHireWorkerPopUp>();
    hud.buffIconSprs = PerRun<Sprites>().InFolder("Pools/Sprites/Global");
    root.Add<SnsPopUp>().complateLink_sprite = ScreenSprite("Settings/Followed_Btn");
    root.Add<UIManager>();
    root.Add<WorkerOffice>();
    root.Add<StaticStarter>();
    root.Add<TweenInitializer>();

    Node& canvas = root.AddChild("Canvas");
    Overlay(canvas, depth::kHud);
    // Under everything else of the HUD, the joystick among it, so that a caption stays readable.
    AddShowBands(canvas);
    AddJoystick(canvas);
    Node& frame = SafeChild(canvas);
    root.Add<GiveWay>();
    for (Node* column : {&AddLeftColumn(frame, hud, theme), &AddRightColumn(frame, hud)}) {
        for (const Ref<Node>& entry : column->Children()) {
            // The timers of that column give way one by one.
            if (entry != hud.buffUITrf) entry->Add<ui::GivesWay>();
        }
    }
    hud._tutoraltext = AddGuideText(frame);
    hud._status = AddStarGauge(frame);
    const ButtonParts rideCamera = IconButton(frame, SharedSprite("Icon_Camera"), Tone::Green,
                                              At(kBottomRight, {-kEdge, kBannerRoom + 60}, {170, 178}));
    hud.CamChange = Bind(rideCamera.button, "RideCamera", hud, &UIIndicator::PushCamChangeBtn).GetNode();
    for (Node* widget : {&hud._tutoraltext->GetNode(), &hud._status->GetNode(), &*hud.CamChange})
        widget->Add<ui::GivesWay>();
    hud._status->GetNode().Get<ui::GivesWay>()->onlyToTheWay = true;
    // What to do now must stay readable: over the player or a pad, it goes down to just above the banner.
    hud._tutoraltext->GetNode().Get<ui::GivesWay>()->aside =
        CenteredAt(kBottom, {0, kBannerRoom + 240}, RectOf(*hud._tutoraltext).SizeDelta());
    // Over the buttons, which give way to it.
    hud._arrow2DObj = AddGuideArrow(canvas);

    AddCounters(root, hud, theme);
    hud.cheat = AddDeveloperPanel(root);
}

} // namespace

Node& AddHud(Node& root, const Theme& theme) {
    return root.AddChild("HUD", [&theme](Node& hud) { BuildHud(hud, theme); });
}

} // namespace content
