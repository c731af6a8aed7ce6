#include "content/ui/Hud.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <ranges>

#include <fmt/core.h>

#include "content/characters/Cast.h"
#include "content/facilities/FacilityRig.h"
#include "content/kit/Outlines.h"
#include "content/progression/Pads.h"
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
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerRideAttractionTrigger.h"
#include "game/characters/player/UIJoystick.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/WorkerStaff.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/facilities/WorkerManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/hub/FacilityKinds.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/shops/GoodsShop.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/facilities/shops/StorageRetrun.h"
#include "game/facilities/upkeep/MaintenanceTrigger.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/progression/areas/LockTrigger.h"
#include "game/progression/areas/ObjToggleController.h"
#include "game/progression/boost/MainPlaceTriggerController.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/progression/rewards/RVItem.h"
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
#include "game/ui/hud/UIMessege.h"
#include "game/ui/map/UI_MapBTN.h"
#include "game/ui/settings/SnsBtn.h"
#include "game/ui/settings/SnsPopUp.h"
#include "game/ui/shop/UserSkinStat.h"
#include "game/ui/widgets/SafeArea.h"
#include "game/ui/widgets/UITriggeringActive.h"
#include "game/ui/widgets/UITubeShopCount.h"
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
constexpr float kColumnGap = 24;
/// How many buttons the right-hand column holds.
constexpr int kRightButtons = 4;
constexpr Vec2 kRideCameraSize{170, 178};
/// From the bottom of the safe area to the top of the ride camera's button.
constexpr float kRideCameraTop = kBannerRoom + kToastRoom + kRideCameraSize.y;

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

    // The figures lie over the bar rather than in it, and stay whole while the bar and the star give way.
    Node& figures = AddRect(gauge, "Figures", At(kMiddleLeft, {96, -2}, {350, 72}));
    Node& numbers = Row(figures, Stretched({.left = 40}), 6);
    for (Ref<Label>* number : {&status._currentexp_txt, &status._slide_txt, &status._maxexp_txt}) {
        *number = Fitted(Text(numbers, "0", 44, Sized(0, 72)));
    }
    status._slide_txt->SetText("/");
    // Points granted and not yet counted in, in the gauge's tone: they are on their way to it.
    status._comingtxt = Fitted(Text(numbers, "", 40, Sized(0, 72)));
    status._comingtxt->color = ColorOf(Tone::Yellow);
    status._comingtxt->GetNode().name = "Coming";
    status._comingtxt->GetNode().SetActive(false);

    status._starLoc = Icon(gauge, SharedSprite("Star_Icon"), CenteredAt(kMiddleLeft, {75, 4}, {156, 156})).GetNode();
    status._StarLevel = Text(gauge, "1", 62, CenteredAt(kMiddleLeft, {75, -2}, {90, 80}));
    auto& givesWay = gauge.Add<ui::GivesWay>();
    givesWay.fading = {Ref<Node>{bar.root}, status._starLoc};
    givesWay.overSigns = true;
    return status;
}

/// A counter that gives way by its pill, icon and all, while its figure lies over the pill whole. Its root holds both.
PillParts Counter(Node& frame, Sprite icon, const Anchoring& at) {
    Node& counter = AddRect(frame, "Counter", at);
    const PillParts pill = Pill(counter, std::move(icon), "0", Stretched());
    pill.label.GetNode().SetParentKeepLocal(counter);
    counter.Add<ui::GivesWay>().fading = {pill.root};
    return {counter, pill.icon, pill.label};
}

/// Returns the ticket counter.
Node& AddCounters(Node& root, UIIndicator& hud, const Theme& theme) {
    Node& canvas = root.AddChild("Counters");
    Overlay(canvas, depth::kCounters);
    // Coins fly in under the counters, so that what lands never hides the figures it adds to.
    hud.moneyUITrf = AddRect(canvas, "Coins");
    Node& frame = SafeChild(canvas);
    const PillParts money = Counter(frame, SharedSprite(fmt::format("UI_Money_Icon_st{}", IntOf(theme.stage) + 1)),
                                    CenteredAt(kTopRight, {-kEdge - 170, -96}, {340, 96}));
    const PillParts tickets = Counter(frame, SharedSprite("UI_Ticket_Icon"), At(kTopRight, {-kEdge, -166}, {230, 72}));

    auto& counters = canvas.Add<MoneyUI>();
    counters.moneyText = money.label;
    counters.moneyIcon = money.icon;
    counters.passticket = tickets.label;
    counters.passTicket = tickets.icon;
    hud.moneyBarUITrf = money.root;
    return tickets.root;
}

/// Each widget that gives way - a button, a timer, the guide text, a counter, the star gauge, the banner - goes faint
/// while it lies over something the player needs to see: the player, a pad that is on offer with its plate and price,
/// a pad to stand on (a bin and where goods are taken, put down and handed over among them), money waiting on a pile
/// and the count on the ground of what it holds, the count of boxes on a shop's pallet, a sign that says what opens an
/// area, the plaza's sign whatever its boost is doing (a counter or the timer over it while the boost runs, and what
/// peeks out round it, read as one: "0 INCOME"), the guide arrow, a panel open in the park (a hire dialogue, the
/// plaza's offer), a mascot that a timer counts down, and whatever a show holds the camera on to show it: a ride just
/// built, a worker just hired, the middle of an area just opened. Whatever the shape of the screen, nothing of the HUD
/// hides any of them: not the corner of a plate that a button's corner touches, nor the first of a pad that comes in at
/// the edge of the screen under a button, which the player sees half hidden and walks towards. A button or a timer down
/// a side of the screen steps out towards that side, whole, as far as it takes to lie over none of it, keeping enough
/// of itself in sight to be known by: faint over a plate, it read as half covering it. So does the banner, down past
/// the foot of the screen: faint, it still read as lying over the pad and its price. A timer stops where its
/// countdown still lies whole in sight, if that is clear, and where it must go further its countdown is not drawn until
/// it is back: cut by the edge, it read as another time ("43" for "00:43"). Where what is left of it in sight still
/// lies over something (a pad that comes in at the very edge), that goes faint. Faint, what lies under it reads through
/// it, and it still reads as there, in its place: a widget that went out altogether read as one that had gone for good.
/// While it gives way a drag from where it lies over the thing walks, like one anywhere in the park, and a tap on it
/// still answers: faint, it reads as there, and a click on what reads as a button means that button. It comes back a
/// moment after the spot is clear, and not at once, so that it reads as standing aside on purpose rather than blinking
/// as the player walks. A widget with a place aside (the guide text) moves there instead while that place is clear, and
/// where none is, reads whole where it lies over no more than a pile's money or a sign for later. The star gauge and
/// the timers stay whole over a sign that says what opens an area: the sign is for later, and a gauge gone faint over
/// it read as lying under it. Faint means faint enough for a price or a sign's number to read whole through it: half
/// faded, a button still hid a plate's picture and made "130" read "1?0". The counters, the star gauge and a timer keep
/// each figure whole over their faint plate, for the money and the time left to read over anything in the park: a
/// plate's picture, a pile, a pad to stand on. Only a figure over words or numbers written in the park, which it would
/// garble (a price, a pallet's or a pile's count, the face of a sign that says what opens an area, a
/// panel open in the park), or over the player or a mascot, goes as faint as the rest: drawn whole, "2.5k" over a
/// sign's "NEW AREA" read as one with it. The star gauge and the timers keep their figures whole over a sign's face
/// too: the sign lies under them, and a bar with its figures gone read as one that the sign covered. While a show
/// holds the player the counters and the star gauge give way to nothing, and read whole over the band at the top of
/// the screen. The guide arrow at the edge in its turn lies over
/// nothing of all that, nor over a panel, nor over the visitors who wait for the player to serve them: it keeps clear
/// along its line where it can, and gives way where it cannot.
class GiveWay : public engine::Component {
private:
    /// After the camera has followed the player.
    void OnLateUpdate() override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        if (!gathered) Gather();
        const Rect screen{{0, 0}, camera->PixelSize()};
        KeepPricesInSight(*camera, screen);
        std::vector<Outline> needed = Needed(*camera, screen);
        // Money on a pile, and what it holds read on the ground in front of it: a button over it hid the amount the
        // player walks to. It waits there till the player comes for it, and the guide's words read over it sooner
        // than they fade (see `StepAside`).
        std::vector<Outline> piles = Piles(*camera, screen);
        Takings(*camera, screen, piles);
        // What the bands of a show cover is not seen, and nothing gives way to it: faint there, the banner over the
        // bottom band read as an empty pill.
        if (const Rect inSight = BetweenTheBands(screen); inSight.size != screen.size) {
            for (std::vector<Outline>* outlines : {&needed, &piles}) {
                for (Outline& seen : *outlines) seen = ClippedTo(seen, inSight);
                std::erase_if(*outlines, [](const Outline& seen) { return SignedArea(seen) <= 0; });
            }
        }
        OpenPanels(*camera, screen, needed);
        const std::vector<Outline> signFaces = SignFaces(*camera, screen);
        // The guide at the edge keeps off all of that, off the buttons of a panel too, and off the visitors who wait
        // for the player to serve them; the HUD gives way to it.
        std::vector<Outline> underArrow = needed;
        underArrow.insert(underArrow.end(), piles.begin(), piles.end());
        underArrow.insert(underArrow.end(), signFaces.begin(), signFaces.end());
        PanelButtons(*camera, screen, underArrow);
        Waiting(*camera, screen, underArrow);
        AddEdgeArrow(needed);
        const auto hidesNeeded = [&](const Rect& area) {
            return std::ranges::any_of(needed, [&](const Outline& seen) { return Hides(area, seen, screen); });
        };
        const auto hidesAny = [&](const Rect& area) {
            return hidesNeeded(area) ||
                   std::ranges::any_of(piles, [&](const Outline& seen) { return Hides(area, seen, screen); });
        };
        const auto hidesAll = [&](const Rect& area) {
            return hidesAny(area) ||
                   std::ranges::any_of(signFaces, [&](const Outline& seen) { return Hides(area, seen, screen); });
        };
        // Whatever is written in the park: a figure of the HUD drawn whole over it read as one with it ("2.5k" over
        // a sign's "NEW AREA", "0" into "opens at 5").
        std::vector<Outline> words = Words(*camera, screen);
        Takings(*camera, screen, words);
        const auto garblesWritten = [&](const Rect& area) {
            return std::ranges::any_of(words, [&](const Outline& seen) { return Hides(area, seen, screen); });
        };
        const auto garbles = [&](const Rect& area) {
            return garblesWritten(area) ||
                   std::ranges::any_of(signFaces, [&](const Outline& seen) { return Hides(area, seen, screen); });
        };
        // While a screen is open over the HUD nothing in the park can be played, even where its veil is clear and
        // leaves the park in view (a facility's upgrade chooser): there is nothing to give way to. What lies under a
        // part of the screen is not drawn at all, lest its ends peek out around that part and read as one with it.
        const bool screenOpen = UIJoystick::Instance().UnderAScreen();
        const std::vector<Canvas*> canvases = screenOpen ? Canvas::BackToFront() : std::vector<Canvas*>{};
        const std::vector<ScreenPart> screenParts = ScreenParts(canvases, screen);
        // While a show holds the player, the bands frame what it shows in the middle of the view and there is no way
        // on to walk: the counters and the star gauge stay whole over the top band, to read what the show pays or
        // costs, and the stars that fly in.
        const bool showHolds = UIJoystick::Instance().ShowHolds();
        const Ref<ui::Label> captionText = UIIndicator::Instance()._tutoraltext;
        const Ref<Node> caption = captionText ? Ref<Node>{captionText->GetNode()} : nullptr;
        for (ui::GivesWay* marked : ui::GivesWay::All()) {
            Node& widget = marked->GetNode();
            // A widget whose figures are read all the time fades by its parts, and by itself only under a screen.
            const bool byParts = !marked->fading.empty();
            if (screenOpen) {
                GroupOf(widget).blocksPointer = true;
                marked->clearFor = std::numeric_limits<float>::infinity();
                GiveWayToScreen(widget, screenParts, canvases, screen);
                if (byParts)
                    for (const Ref<Node>& part : widget.Children()) Fade(*part, false, kGivingWayAlpha);
                continue;
            }
            // One hint at a time: the guide's words wait, unseen, while a toast says something, and grow back in
            // once it has gone.
            if (caption && &widget == &*caption && UIMessege::OnScreen()) {
                GroupOf(widget).alpha = 0;
                GroupOf(widget).blocksPointer = false;
                GroupOf(widget).takesTaps = false;
                marked->clearFor = kClearSeconds;
                continue;
            }
            // Given way, it lets a drag through to the joystick, to walk on from anywhere, and still answers a tap:
            // faint, it is still there, and a button there is what a click on it means.
            GroupOf(widget).takesTaps = true;
            using Judge = std::function<bool(const Rect&)>;
            const Judge hides = marked->overSigns ? Judge{hidesAny} : Judge{hidesAll};
            // A widget that lies over a sign keeps its figures whole there too: the sign is for later, and the gauge's
            // figures gone faint over its face read as the sign covering the bar.
            const Judge figuresGarble = marked->overSigns ? Judge{garblesWritten} : Judge{garbles};
            if (marked->stepsOut) {
                // Out of the way, whole; faint only where what is left in sight still lies over something. It takes
                // a drag wherever it is drawn over nothing, also while it is still faint on its way back. It is
                // judged with its figures where its layout put them, and they keep in sight after.
                LayFiguresBack(*marked);
                const bool covers = StepOut(*marked, hides, screen);
                const bool givesWay = StillGivingWay(marked->clearFor, covers);
                for (const Ref<Node>& part : marked->Fading()) Fade(*part, givesWay, kGivingWayAlpha);
                GroupOf(widget).blocksPointer = !hides(RestingBox(widget, screen));
                // It is no counter that a show's band frames: its figures give way while a show holds the player too.
                if (byParts) FadeFigures(*marked, figuresGarble, false, screen);
                continue;
            }
            const bool covers =
                !(byParts && showHolds) && (marked->asides.empty() ? hides(DrawnBox(widget, screen))
                                                                   : StepAside(*marked, hides, hidesNeeded, screen));
            const bool givesWay = StillGivingWay(marked->clearFor, covers);
            const float faint = marked->asides.empty() ? kGivingWayAlpha : kWordsGivingWayAlpha;
            for (const Ref<Node>& part : marked->Fading()) Fade(*part, givesWay, faint);
            GroupOf(widget).blocksPointer = !givesWay;
            if (byParts) FadeFigures(*marked, figuresGarble, showHolds, screen);
        }
        GiveWayToArrow(underArrow, screen, screenOpen);
        // The joystick, which rests as a hint until the first touch, moves the player through the park and gives way
        // to nothing there, but under a screen it is a part of the HUD like the others.
        if (const Ref<Node> stick = UIJoystick::Instance().image)
            GiveWayToScreen(*stick, screenParts, canvases, screen);
    }

    /// The figures of a widget that fades by its parts, each on its own: the money or a countdown reads whole over the
    /// faint plate, whatever of the park lies under it, but for the words and numbers written there that it would
    /// garble, the player and a mascot, over which a figure goes as faint as the rest. A figure that it is read by
    /// keeps inside the edge of the screen however far out the widget steps: a timer out there without its time left
    /// would count down to nothing that the player could read.
    template <typename Garbles>
    void FadeFigures(ui::GivesWay& marked, const Garbles& garbles, bool showHolds, const Rect& screen) {
        Node& widget = marked.GetNode();
        Fade(widget, false, 0);
        for (const Ref<Node>& figure : widget.Children()) {
            if (std::ranges::find(marked.fading, figure) != marked.fading.end()) continue;
            float& clearFor =
                figuresClearFor.try_emplace(&*figure, std::numeric_limits<float>::infinity()).first->second;
            const bool figureCovers = !showHolds && garbles(DrawnBox(*figure, screen));
            // What it is read by, cut by the edge of the screen, would read as another figure ("43" for "00:43"): it
            // slides back in, and is drawn only once it lies whole in sight.
            bool cut = false;
            if (std::ranges::find(marked.readWhole, figure) != marked.readWhole.end() && figure->IsActive()) {
                constexpr float kPixel = 1;
                const Rect ink = KeepInSight(*figure, screen);
                cut = ink.min.x < screen.min.x - kPixel || ink.Max().x > screen.Max().x + kPixel;
            }
            Fade(*figure, StillGivingWay(clearFor, figureCovers) || cut, cut ? 0 : kGivingWayAlpha);
        }
    }

    /// Puts the figures that a widget is read by back where its layout put them, before it is judged.
    void LayFiguresBack(const ui::GivesWay& marked) {
        for (const Ref<Node>& figure : marked.readWhole) {
            const auto slid = figuresSlid.find(figure);
            if (slid == figuresSlid.end() || !slid->second.laidAt || slid->second.by == 0) continue;
            RectOf(*figure).SetAnchoredPosition(*slid->second.laidAt);
            slid->second.by = 0;
        }
    }

    /// Slides a figure along its widget, from where its layout put it, as far as keeps it inside the edge of the
    /// screen, and answers where it lies on the screen now. It is back in its place once the widget is.
    Rect KeepInSight(Node& figure, const Rect& screen) {
        RectTransform& rect = RectOf(figure);
        const Vec2 now = rect.AnchoredPosition();
        constexpr float kStill = 1e-3f;
        FigureSlid& slid = figuresSlid[Ref<Node>{figure}];
        if (!slid.laidAt || glm::distance(now, *slid.laidAt + Vec2{slid.by, 0}) > kStill) {
            slid.laidAt = now;
            slid.by = 0;
        }
        // A little inside the edge, as a button keeps off it.
        const float scale = ui::OverlayScale();
        const float inside = kInsideTheEdge * scale;
        Rect ink = InkBox(figure);
        const float low = ink.min.x - slid.by * scale;
        const float high = ink.Max().x - slid.by * scale;
        float by = 0;
        if (low < screen.min.x + inside)
            by = screen.min.x + inside - low;
        else if (high > screen.Max().x - inside)
            by = screen.Max().x - inside - high;
        by /= scale;
        if (std::abs(by - slid.by) > kStill) {
            ink.min.x += (by - slid.by) * scale;
            slid.by = by;
            rect.SetAnchoredPosition(*slid.laidAt + Vec2{by, 0});
        }
        return ink;
    }

    /// The guide arrow and its picture in their turn keep clear of what the player needs and of the buttons of a panel
    /// open in the park, and give way, as one, wholly, where they still lie over any of it: a ghost of the picture
    /// over a pad reads as that pad's. Only where the arrow finds no clear spot at all do they stay, whole, over the
    /// least of it that they can. Under a screen open over the HUD the way on cannot be walked: they are not
    /// drawn at all, lest the white of the picture read through the veil as a part of the screen.
    static void GiveWayToArrow(const std::vector<Outline>& under, const Rect& screen, bool screenOpen) {
        UI2DArrow& guide = *UIIndicator::Instance()._arrow2DObj;
        guide.keepClearOf.clear();
        for (const Outline& seen : under) {
            if (!seen.empty()) guide.keepClearOf.push_back(BoxOf(seen));
        }
        if (screenOpen) {
            for (Node* part : {&guide.GetNode(), &*guide.picture}) GroupOf(*part).alpha = 0;
            return;
        }
        // Judged where they are gliding to: on the way there, they would blink out over whatever they pass.
        bool covers = false;
        for (const Ref<Node>& part : {Ref<Node>{guide.arrowImage->GetNode()}, guide.picture}) {
            if (!part->IsActive()) continue;
            Rect area = RectOf(*part).ScreenRect();
            area.min += part == guide.picture ? guide.pictureGoesBy : guide.arrowGoesBy;
            // The arrow swings out from its rest and back: judged where it is now, it would blink in and out over the
            // edge of a thing.
            if (part != guide.picture) {
                const Vec2 half = area.size / 2.0f + guide.swing * ui::OverlayScale();
                area = {RectOf(*guide.arrow).ScreenRect().Center() + guide.arrowGoesBy - half, 2.0f * half};
            }
            covers = covers || std::ranges::any_of(under, [&](const Outline& seen) {
                         return Hides(area, seen, screen, kArrowTouches);
                     });
        }
        // Where it found no clear spot it lies over as little as it can, and is seen there: the way on must be.
        covers = covers && !guide.nowhereClear;
        Fade(guide.GetNode(), covers, 0);
        Fade(*guide.picture, covers, 0);
    }

    /// The part of the screen where a price reads whole: inside the edges, below the counters' room at the top and
    /// above the banner's at the foot.
    static Rect ReadableArea(const Rect& screen) {
        const float scale = ui::OverlayScale();
        float top = screen.Max().y;
        if (const Ref<Node> counters = UIIndicator::Instance().moneyBarUITrf)
            if (const Ref<Node> frame = counters->Parent()) top = RectOf(*frame).ScreenRect().Max().y;
        const Vec2 low{kEdge * scale, kBannerRoom * scale};
        const Vec2 high{screen.Max().x - kEdge * scale, top - kCountersRoom * scale};
        return {low, glm::max(high - low, 0.0f)};
    }

    /// The part of the screen that the bands of a show leave in sight.
    Rect BetweenTheBands(const Rect& screen) const {
        if (!bands || bands->Shown() <= 0) return screen;
        const float low = RectOf(*bands->bottom).ScreenRect().Max().y;
        const float high = RectOf(*bands->top).ScreenRect().min.y;
        return {{screen.min.x, low}, {screen.size.x, std::max(high - low, 0.0f)}};
    }

    /// A pad's price reads whole while some of its plate is in sight at the edge of the view, not cut by the screen's
    /// edge nor under the counters or the banner: it slides in along that edge, as far as it takes, but no further than
    /// its own size past the screen's edge, so that it goes on out with its pad, which the edge arrow shows from then
    /// on; out of sight, behind the bands of a show too, it lies at home again, lest it read as a thing of its own.
    /// Under a button or a timer down a side of the screen it stays on its plate, which the button gives way to:
    /// stepped in beside the column, it read as the price of whatever pad lay there. Back in the open it lies where its
    /// pad puts it.
    void KeepPricesInSight(const Camera& camera, const Rect& screen) const {
        const Rect readable = ReadableArea(screen);
        const Rect inSight = BetweenTheBands(screen);
        for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict) {
            if (!pad || !pad->_text || !pad->GetNode().IsActive()) continue;
            const Ref<Node> price = pad->_text->GetNode().Parent();
            const Ref<Node> face = price ? price->Parent() : nullptr;
            if (!face) continue;
            RectTransform& rect = RectOf(*price);
            const Vec2 now = rect.AnchoredPosition();
            const Ref<PriceHome> home = price->Get<PriceHome>();
            const Vec2 at = home ? home->at : price->Add<PriceHome>(now).at;
            // From the face, which lies on the ground, to the screen.
            const auto onScreen = [&](Vec2 local) { return Vec2{camera.WorldToScreen(face->ToWorld({local, 0}))}; };
            const Vec2 origin = onScreen({0, 0});
            const glm::mat2 across{onScreen({1, 0}) - origin, onScreen({0, 1}) - origin};
            if (std::abs(glm::determinant(across)) < 1e-6f) continue;
            // Where it would lie on the screen at home.
            const Vec2 fromHome = across * (now - at);
            Vec2 low{std::numeric_limits<float>::max()};
            Vec2 high = -low;
            for (Node* part : {&*price, &pad->_text->GetNode()}) {
                const Rect local = RectOf(*part).LocalRect();
                for (const Vec2 corner : {kBottomLeft, kTopLeft, kTopRight, kBottomRight}) {
                    const Vec2 seen{camera.WorldToScreen(part->ToWorld({local.min + local.size * corner, 0}))};
                    low = glm::min(low, seen - fromHome);
                    high = glm::max(high, seen - fromHome);
                }
            }
            Vec2 by{0};
            for (int axis = 0; axis < 2; ++axis) {
                const float size = high[axis] - low[axis];
                const float upTo = readable.min[axis] - low[axis];
                const float downTo = readable.Max()[axis] - high[axis];
                if (upTo > 0 && downTo < 0) continue;
                if (upTo > 0) by[axis] = std::min(upTo, size + readable.min[axis] - screen.min[axis]);
                if (downTo < 0) by[axis] = std::max(downTo, -size - (screen.Max()[axis] - readable.Max()[axis]));
            }
            // Slid as far as it goes and still out of sight, it may as well lie at home; so does the price of a pad
            // whose plate has gone wholly out of sight, which would read as a thing of its own beside the edge arrow.
            std::vector<Outline> plate;
            AddFace(camera, inSight, RectOf(*face), plate);
            const bool seen = !plate.empty() && glm::all(glm::lessThan(low + by, screen.Max())) &&
                              glm::all(glm::greaterThan(high + by, screen.min));
            const Vec2 wanted = seen ? at + glm::inverse(across) * by : at;
            // Its canvas is built again only when it moves.
            constexpr float kStill = 1e-3f;
            if (glm::distance(wanted, now) > kStill) rect.SetAnchoredPosition(wanted);
        }
    }

    /// Keeps how long the spot behind a widget has been clear, and answers whether it still gives way to what was
    /// there.
    static bool StillGivingWay(float& clearFor, bool covers) {
        clearFor = covers ? 0 : clearFor + RealDeltaTime();
        return clearFor < kClearSeconds;
    }

    /// Down to `faint` while it gives way, back to whole after: each at its own steady pace, which takes it from the
    /// one to the other in `kGiveWaySeconds` and `kComeBackSeconds`.
    static void Fade(Node& widget, bool out, float faint) {
        ui::CanvasGroup& group = GroupOf(widget);
        // Words that stop short of the buttons' faintness keep the buttons' pace, and come back as soon as they do.
        const float span = 1 - std::min(faint, kGivingWayAlpha);
        const float step = RealDeltaTime() * span / (out ? kGiveWaySeconds : kComeBackSeconds);
        group.alpha = out ? std::max(faint, group.alpha - step) : std::min(1.0f, group.alpha + step);
    }

    /// The banner outlives the stage, and must not stay faded, or stepped down, where nothing lies behind it.
    void OnDisable() override {
        figuresClearFor.clear();
        for (const auto& [figure, slid] : figuresSlid)
            if (figure && slid.laidAt) RectOf(*figure).SetAnchoredPosition(*slid.laidAt);
        figuresSlid.clear();
        for (ui::GivesWay* marked : ui::GivesWay::All()) {
            marked->clearFor = std::numeric_limits<float>::infinity();
            if (marked->laidAt) {
                RectOf(marked->GetNode()).SetAnchoredPosition(*marked->laidAt);
                marked->laidAt.reset();
                marked->steppedBy = Vec2{0};
                marked->heldOut = 0;
                marked->lessFor = 0;
            }
            if (const Ref<ui::CanvasGroup> group = marked->GetNode().Get<ui::CanvasGroup>()) {
                group->alpha = 1;
                group->blocksPointer = true;
                group->takesTaps = false;
            }
            if (marked->fading.empty()) continue;
            for (const Ref<Node>& part : marked->GetNode().Children()) {
                if (const Ref<ui::CanvasGroup> group = part->Get<ui::CanvasGroup>()) group->alpha = 1;
            }
        }
    }

    /// The share of a widget's width that stays in sight however far it steps out: enough of its icon to be known by.
    static constexpr float kStaysInSight = 0.45f;
    /// How many stops it has on its way out, the last where only `kStaysInSight` of it is left in sight.
    static constexpr int kStops = 4;

    /// Steps a widget down a side of the screen out towards that side as far as it takes to lie over nothing, at once,
    /// and back in once a stop further in has stayed clear for `kClearSeconds`, each way at the pace at which the
    /// others fade. Answers whether what is left of it in sight still lies over something. It is judged where its
    /// layout put it, wherever it stands now, so that a layout that moves it is followed.
    template <typename Hides>
    static bool StepOut(ui::GivesWay& marked, const Hides& hides, const Rect& screen) {
        Node& widget = marked.GetNode();
        RectTransform& rect = RectOf(widget);
        const Vec2 now = rect.AnchoredPosition();
        constexpr float kStill = 1e-3f;
        if (!marked.laidAt || glm::distance(now, *marked.laidAt + marked.steppedBy) > kStill) {
            marked.laidAt = now;
            marked.steppedBy = Vec2{0};
        }
        const float scale = ui::OverlayScale();
        // Judged whole, off the screen too.
        constexpr float kFar = 1e6f;
        const Rect drawn = RestingBox(widget, Rect{Vec2{-kFar}, Vec2{2 * kFar}});
        const Rect home{drawn.min - marked.steppedBy * scale, drawn.size};
        // One that lies across the middle of the screen, the banner, steps out towards the nearer of the foot and the
        // top; any other towards its side.
        const bool across = home.min.x < screen.Center().x && home.Max().x > screen.Center().x;
        const int axis = across ? 1 : 0;
        const bool right = home.Center()[axis] > screen.Center()[axis];
        const float toEdge = right ? screen.Max()[axis] - home.Max()[axis] : home.min[axis] - screen.min[axis];
        const float travel = std::max(0.0f, toEdge + home.size[axis] * (1 - kStaysInSight));
        // Its stops, and among them the furthest out at which what it is read by still lies whole in sight: it goes
        // further only to clear what it would hide, and what it is read by is then not drawn at all. Where no stop
        // clears it, it goes faint there, still read, rather than all the way out.
        std::vector<float> stops;
        for (int stop = 0; stop <= kStops; ++stop) stops.push_back(static_cast<float>(stop) / kStops);
        float readable = 1;
        for (const Ref<Node>& part : marked.readWhole) {
            if (!part || !part->IsActive() || travel <= 0 || across) continue;
            const Rect ink = InkBox(*part);
            const float from = (right ? ink.Max().x : ink.min.x) - marked.steppedBy.x * scale;
            // A little inside the edge: the figures of a countdown are not all as wide as each other.
            constexpr float kInside = 12;
            const float room = (right ? screen.Max().x - from : from - screen.min.x) - kInside * scale;
            readable = std::min(readable, std::clamp(room / travel, 0.0f, 1.0f));
            stops.push_back(readable);
        }
        std::ranges::sort(stops);
        const float outwards = right ? 1.0f : -1.0f;
        float wanted = readable;
        bool clear = false;
        Vec2 toward{0};
        toward[axis] = outwards;
        for (std::size_t stop = 0; stop < stops.size() && !clear; ++stop) {
            clear = !hides(Rect{home.min + toward * (stops[stop] * travel), home.size});
            if (clear) wanted = stops[stop];
        }
        // Out at once as far as it takes; in again only once less has done for a moment.
        if (wanted >= marked.heldOut) {
            marked.heldOut = wanted;
            marked.lessFor = 0;
        } else if ((marked.lessFor += RealDeltaTime()) >= kClearSeconds) {
            marked.heldOut = wanted;
            marked.lessFor = 0;
        }
        const float whole = travel / scale;
        const float goal = marked.heldOut * whole;
        float at = std::abs(marked.steppedBy[axis]);
        const bool goingOut = goal > at;
        const float step = RealDeltaTime() * whole / (goingOut ? kGiveWaySeconds : kComeBackSeconds);
        at = goingOut ? std::min(goal, at + step) : std::max(goal, at - step);
        const Vec2 by = toward * at;
        if (glm::distance(by, marked.steppedBy) > kStill) {
            marked.steppedBy = by;
            rect.SetAnchoredPosition(*marked.laidAt + by);
        }
        return !clear;
    }

    /// Moves a widget that has other places to the first clear one, or back, and answers whether it still hides
    /// something. Where no place is clear, words that say what to do now read whole in the first place where they
    /// lie over nothing but what waits for the player (money on a pile and its count, a sign that says what opens an
    /// area later): half faded over a pile, a tip could hardly be read, and the pile is still there once it has been.
    /// Only where every place lies over more than that do they stay, and give way. A widget that a layout fits to
    /// what it holds keeps its size in every place.
    template <typename Hides, typename HidesMore>
    static bool StepAside(ui::GivesWay& marked, const Hides& hides, const HidesMore& hidesMore, const Rect& screen) {
        Node& widget = marked.GetNode();
        RectTransform& rect = RectOf(widget);
        if (!marked.home)
            marked.home = {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(), rect.SizeDelta()};
        const auto place = [&](std::optional<std::size_t> aside) {
            Anchoring at = aside ? marked.asides.at(*aside) : *marked.home;
            at.sizeDelta = rect.SizeDelta();
            rect.Place(at);
        };
        const auto hidesAt = [&](std::optional<std::size_t> aside) {
            place(aside);
            return hides(DrawnBox(widget, screen));
        };
        // Its own place is where it belongs: it leaves that only for a clear one, and goes back once that is clear.
        const std::optional<std::size_t> here = marked.standsAside;
        if (!hidesAt(std::nullopt)) {
            marked.standsAside.reset();
            return false;
        }
        if (here && !hidesAt(here)) return false;
        for (std::size_t aside = 0; aside < marked.asides.size(); ++aside) {
            if (aside != here && !hidesAt(aside)) {
                marked.standsAside = aside;
                return false;
            }
        }
        // Its own place first, then where it stands now, then the others.
        std::vector<std::optional<std::size_t>> places{std::nullopt};
        if (here) places.emplace_back(here);
        for (std::size_t aside = 0; aside < marked.asides.size(); ++aside)
            if (aside != here) places.emplace_back(aside);
        for (const std::optional<std::size_t>& at : places) {
            place(at);
            if (!hidesMore(DrawnBox(widget, screen))) {
                marked.standsAside = at;
                return false;
            }
        }
        place(here);
        return true;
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

    /// The lowest and the highest corner of an outline; an empty one lies nowhere, with the one above the other.
    static std::pair<Vec2, Vec2> ExtentOf(const Outline& outline) {
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high = -low;
        for (const Vec2 point : outline) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        return {low, high};
    }

    /// The box round an outline; an empty one lies nowhere.
    static Rect BoxOf(const Outline& outline) {
        if (outline.empty()) return {};
        const auto [low, high] = ExtentOf(outline);
        return {low, high - low};
    }

    /// The box round all that is drawn of a widget however faded it is now, a backdrop's margin round a text included.
    static Rect DrawnBox(Node& widget, const Rect& screen) {
        std::vector<Rect> drawn;
        DrawnUnder(widget, 1, screen, false, drawn);
        if (drawn.empty()) return RectOf(widget).ScreenRect();
        Rect box = drawn.front();
        for (const Rect& part : drawn) {
            const Vec2 low = glm::min(box.min, part.min);
            box = {low, glm::max(box.Max(), part.Max()) - low};
        }
        return box;
    }

    /// What a widget draws in the pose it was laid out in. A part that an animation of its own turns or swells is
    /// taken upright and at its own size; one that it shrinks to nothing is still not drawn. A button that wiggles to
    /// call the player stands still to what lies round it: were it judged by its swell, each beat would push it out
    /// beyond the edge, its middle off the screen and the rest of it faint, and the call would take no press.
    static Rect RestingBox(Node& widget, const Rect& screen) {
        struct Pose {
            Ref<Node> part;
            Quat rotation;
            Vec3 scale;
        };
        std::vector<Pose> held;
        for (const Ref<Animator>& animator : widget.GetAllInChildren<Animator>()) {
            Node& root = animator->GetNode();
            for (const Clip& clip : animator->Clips()) {
                for (const Track& track : clip.tracks) {
                    if (track.channel == Channel::Position) continue;
                    const Ref<Node> part = track.node.empty()                          ? Ref<Node>{root}
                                           : track.node.find('/') == std::string::npos ? root.FindDescendant(track.node)
                                                                                       : root.Find(track.node);
                    if (!part || std::ranges::any_of(held, [&](const Pose& pose) { return &*pose.part == &*part; }))
                        continue;
                    held.push_back({part, part->LocalRotation(), part->LocalScale()});
                    constexpr float kNothing = 1e-3f;
                    const Vec3 scale = part->LocalScale();
                    part->SetLocalRotation(kNoRotation);
                    if (std::min({std::abs(scale.x), std::abs(scale.y)}) > kNothing) part->SetLocalScale(kOne);
                }
            }
        }
        const Rect box = DrawnBox(widget, screen);
        for (const Pose& pose : std::views::reverse(held))
            pose.part->SetLocalRotation(pose.rotation).SetLocalScale(pose.scale);
        return box;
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

    /// The guide arrow at the edge is laid where it touches what it keeps clear of at most by a corner: that much of
    /// the thing, or of itself, it may cover.
    static constexpr float kArrowTouches = 0.15f;

    /// Only what is drawn on the screen can be hidden, and a widget hides any of it that it covers: a sliver of a pad
    /// at the edge of the screen is what the player walks towards, and a corner under a corner reads as the one lying
    /// on the other. Less than a pixel, where two edges meet, hides nothing; nor does less than `share` of the smaller.
    static bool Hides(const Rect& widget, const Outline& thing, const Rect& screen, float share = 0) {
        const Vec2 low = glm::max(widget.min, screen.min);
        const Vec2 high = glm::min(widget.Max(), screen.Max());
        if (low.x >= high.x || low.y >= high.y) return false;
        constexpr float kPixel = 1;
        // What the thing hides lies within both boxes: where those meet in less than a pixel, there is nothing to cut.
        const Rect meet = Intersection({low, high - low}, BoxOf(thing));
        if (meet.size.x * meet.size.y < kPixel) return false;
        const float hidden = SignedArea(ClippedTo(thing, Rect{low, high - low}));
        return hidden >= kPixel && hidden >= share * std::min(SignedArea(thing), (high.x - low.x) * (high.y - low.y));
    }

    static ui::CanvasGroup& GroupOf(Node& widget) {
        const Ref<ui::CanvasGroup> group = widget.Get<ui::CanvasGroup>();
        return group ? *group : widget.Add<ui::CanvasGroup>();
    }

    /// The volumes of the pads to stand on, the plates of those whose volume is the facility's own, and the signs,
    /// which do not change: the pay pads are asked for each time.
    void Gather() {
        gathered = true;
        bands = GetNode().GetInChildren<ShowBands>(Include::Inactive);
        for (const Ref<LockTrigger>& sign : CurrentScene().FindAll<LockTrigger>(Include::Inactive))
            signs.emplace_back(sign);
        for (const Ref<Collider>& volume : CurrentScene().FindAll<Collider>(Include::Inactive)) {
            const Node& node = volume->GetNode();
            if (node.Get<ServeTrigger>() || node.Get<MaintenanceTrigger>() || node.Get<PlayerRideAttractionTrigger>() ||
                node.Get<MainPlaceTriggerController>() || node.Get<StorageRetrun>())
                standing.emplace_back(volume);
        }
        // Where goods are taken, put down and handed over, and the bins: the plate drawn on the ground, not the
        // volume, which is the whole facility's.
        const auto addPlates = [this](const auto& pads) {
            for (const auto& pad : pads)
                if (pad->shadow) plates.emplace_back(pad->shadow);
        };
        addPlates(CurrentScene().FindAll<GoodsStorageTrigger>(Include::Inactive));
        addPlates(CurrentScene().FindAll<GoodsShop>(Include::Inactive));
        addPlates(CurrentScene().FindAll<SnackShop>(Include::Inactive));
        addPlates(CurrentScene().FindAll<TrashBox>(Include::Inactive));
        // How many boxes wait on a shop's pallet: a figure on the ground, which the player reads to know what to fetch.
        for (const Ref<GoodsShop>& shop : CurrentScene().FindAll<GoodsShop>(Include::Inactive))
            if (shop->countUI) {
                plates.emplace_back(shop->countUI->GetNode());
                counts.emplace_back(shop->countUI->GetNode());
            }
        for (const Ref<BuildingMoneySpawner>& pile : CurrentScene().FindAll<BuildingMoneySpawner>(Include::Inactive))
            moneyPiles.emplace_back(pile);
        for (const Ref<TakingsCounter>& counter : CurrentScene().FindAll<TakingsCounter>(Include::Inactive))
            takings.emplace_back(counter->GetNode());
        for (const Ref<Building>& hub : CurrentScene().FindAll<Building>(Include::Inactive))
            if (hub->serveTrigger) counters.emplace_back(hub);
        for (const Ref<SnackShop>& shop : CurrentScene().FindAll<SnackShop>(Include::Inactive))
            snackShops.emplace_back(shop);
        for (const Ref<ui::Button>& button : CurrentScene().FindAll<ui::Button>(Include::Inactive)) {
            const Ref<Canvas> panel = button->GetNode().GetInParents<Canvas>();
            if (panel && !panel->IsOverlay()) panelButtons.emplace_back(button);
        }
    }

    /// The outline on the screen of points in the park, cut to the screen, if any of it is on the screen.
    static void Project(const Camera& camera, const Rect& screen, const std::vector<Vec3>& corners,
                        std::vector<Outline>& outlines) {
        std::vector<Vec2> points;
        points.reserve(corners.size());
        for (const Vec3 corner : corners) points.emplace_back(camera.WorldToScreen(corner));
        Outline seen = ConvexHull(std::move(points));
        // Most things lie wholly on the screen, or wholly off it, where cutting them changes nothing or leaves nothing.
        const auto [low, high] = ExtentOf(seen);
        const Vec2 edge = screen.Max();
        if (!(low.x < edge.x && low.y < edge.y && high.x > screen.min.x && high.y > screen.min.y)) return;
        if (!glm::all(glm::greaterThanEqual(low, screen.min)) || !glm::all(glm::lessThanEqual(high, edge)))
            seen = ClippedTo(seen, screen);
        if (SignedArea(seen) > 0) outlines.push_back(std::move(seen));
    }
    /// A widget on a canvas in the park.
    static void AddFace(const Camera& camera, const Rect& screen, const Component& face,
                        std::vector<Outline>& outlines) {
        const Rect local = RectOf(face).LocalRect();
        std::vector<Vec3> corners;
        for (const Vec2 corner : {kBottomLeft, kTopLeft, kTopRight, kBottomRight})
            corners.push_back(face.GetNode().ToWorld({local.min + local.size * corner, 0}));
        Project(camera, screen, corners, outlines);
    }

    /// The panels that open in the park while the player stands by them: a hire dialogue, the plaza's offer.
    static void OpenPanels(const Camera& camera, const Rect& screen, std::vector<Outline>& outlines) {
        PerRun<Roster<Canvas>>().ForEach([&](const Canvas& canvas) {
            const Node& node = canvas.GetNode();
            if (canvas.IsOverlay()) return;
            if (const Ref<UIScription> dialogue = node.Get<UIScription>()) {
                if (const Ref<Node> bubble = dialogue->dialogueText->GetNode().Parent())
                    AddFace(camera, screen, RectOf(*bubble), outlines);
            } else if (const Ref<Node> pad = node.Parent()) {
                // The plaza's pad carries its plate on a canvas too, which is no panel.
                const Ref<MainPlaceTriggerController> plaza = pad->Get<MainPlaceTriggerController>();
                if (plaza && plaza->rvCanvas == &canvas) AddFace(camera, screen, canvas, outlines);
            }
        });
    }

    /// The buttons of the panels open in the park, which the guide arrow at the edge does not lie over.
    void PanelButtons(const Camera& camera, const Rect& screen, std::vector<Outline>& outlines) const {
        for (const Ref<ui::Button>& button : panelButtons) {
            if (!button || !button->GetNode().IsActive()) continue;
            if (const Ref<Canvas> panel = button->GetNode().GetInParents<Canvas>(); panel && panel->IsLive())
                AddFace(camera, screen, *button, outlines);
        }
    }

    /// The counters on the ground that read what the piles hold, which the guide arrow at the edge does not lie over: a
    /// picture over the counter left a stray digit of it in sight ("9" for "290"). The HUD's widgets have the pile's
    /// notes to give way to, and the counter goes while it lies beside a figure of theirs.
    void Takings(const Camera& camera, const Rect& screen, std::vector<Outline>& outlines) const {
        for (const Ref<Node>& counter : takings)
            if (counter && counter->IsActive()) AddFace(camera, screen, RectOf(*counter), outlines);
    }

    /// The piles with money on them, each by its stacks of notes, which grow with what it holds, not by where the
    /// player stands to take them.
    std::vector<Outline> Piles(const Camera& camera, const Rect& screen) const {
        std::vector<Outline> outlines;
        for (const Ref<BuildingMoneySpawner>& pile : moneyPiles) {
            if (pile && pile->Money > 0 && pile->GetNode().IsActive())
                Project(camera, screen, SeenCorners(pile->GetNode()), outlines);
        }
        return outlines;
    }

    /// The visitors who wait for the player and the staff who serve at a counter, which the guide arrow at the edge
    /// does not lie over: diners at a table waiting for their food, the line at a counter that the player serves, and
    /// the staff at each counter. Its picture over a diner's face hid whom to serve, over a ticket seller where
    /// tickets are sold. The lines at a counter its staff serve shuffle on all the time: kept clear of, they would
    /// send it on its way, or blink it out, at each step. The HUD does not give way to any of them: in a busy park it
    /// would hardly ever be whole.
    void Waiting(const Camera& camera, const Rect& screen, std::vector<Outline>& outlines) const {
        const auto add = [&](const Ref<VisitorUnit>& visitor) {
            if (visitor && visitor->GetNode().IsActive())
                Project(camera, screen, SeenCorners(visitor->GetNode()), outlines);
        };
        for (const Ref<SnackShop>& shop : snackShops) {
            if (!shop || !shop->GetNode().IsActive()) continue;
            for (const auto& [diner, fed] : shop->serveList) add(diner);
        }
        for (const Ref<Building>& counter : counters) {
            if (!counter || !counter->GetNode().IsActive() || !counter->isBuilt()) continue;
            // Its staff, who sell or serve there, stand at their post.
            if (counter->_facility) {
                for (const Ref<WorkerStaff>& staff : WorkerManager::Instance().allStaff) {
                    if (!staff || !staff->GetNode().IsActive()) continue;
                    const Ref<Node> post = staff->GetNode().Parent();
                    if (post && &*post == &counter->_facility->GetNode())
                        Project(camera, screen, SeenCorners(staff->GetNode()), outlines);
                }
            }
            if (!counter->serveTrigger || !counter->serveTrigger->GetNode().IsActive()) continue;
            for (const Building::VisitorList& line : counter->_visitorQueueList)
                for (const Ref<VisitorUnit>& visitor : line) add(visitor);
        }
    }

    /// The arrow at the edge of the screen, and the picture of where it leads, which the HUD gives way to while they
    /// are drawn: once they have given way in their turn, the HUD has nothing there to give way to.
    static void AddEdgeArrow(std::vector<Outline>& needed) {
        const UI2DArrow& guide = *UIIndicator::Instance()._arrow2DObj;
        for (const Ref<ui::Image>& part : {guide.arrowImage, guide.picture->Get<ui::Image>()}) {
            if (!part->GetNode().IsActive() || !part->IsEnabled()) continue;
            const Ref<ui::CanvasGroup> faded =
                (part == guide.arrowImage ? guide.GetNode() : *guide.picture).Get<ui::CanvasGroup>();
            if (faded && faded->alpha <= kFaint) continue;
            // Where it is gliding to, which its search found clear of the HUD: a button steps aside for it there, and
            // not for a moment as it passes.
            Rect rect = RectOf(part->GetNode()).ScreenRect();
            rect.min += part == guide.arrowImage ? guide.arrowGoesBy : guide.pictureGoesBy;
            needed.push_back({rect.min, {rect.Max().x, rect.min.y}, rect.Max(), {rect.min.x, rect.Max().y}});
        }
    }

    /// The outlines on the screen of what is drawn for each thing the player needs in the park: the boxes of its
    /// meshes turned with them, the face of a sign or a pad, the plate of a volume to stand on, each cut to the screen,
    /// from the first of it that is drawn.
    std::vector<Outline> Needed(const Camera& camera, const Rect& screen) const {
        const ProductionManager& director = ProductionManager::Instance();
        const Ref<Node> arrow = director.Arrow3DObj && director.Arrow3DObj->IsActive() ? director.Arrow3DObj : nullptr;
        const Ref<Node> target = arrow ? director.arrowTarget : nullptr;
        std::vector<Outline> needed;
        const auto project = [&](const std::vector<Vec3>& corners) { Project(camera, screen, corners, needed); };
        // The corners of a box turned and moved by a matrix.
        const auto cornersOf = [](const Bounds& box, const Mat4& pose, std::vector<Vec3>& corners) {
            for (int corner = 0; corner < 8; ++corner) corners.emplace_back(pose * Vec4{box.Corner(corner), 1});
        };
        // All that is drawn of a thing, as one.
        const auto addSeen = [&](const Node& node) {
            std::vector<Vec3> corners;
            for (const MeshRenderer* mesh : RenderersUnder(node))
                cornersOf(mesh->mesh->LocalBounds(), mesh->GetNode().WorldMatrix(), corners);
            project(corners);
        };
        const auto addFace = [&](const Component& face) { AddFace(camera, screen, face, needed); };
        // A volume that draws nothing of its own is seen by its plate, not by its height.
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
        // A pad by each part drawn of it, its plate, its price, its ring, rather than by its volume, which reaches out
        // where the player may stand.
        const auto addPad = [&](const Node& pad) {
            const std::size_t before = needed.size();
            for (const Ref<Canvas>& face : pad.GetAllInChildren<Canvas>())
                if (!face->IsOverlay()) addFace(*face);
            for (const MeshRenderer* mesh : RenderersUnder(pad)) {
                std::vector<Vec3> corners;
                cornersOf(mesh->mesh->LocalBounds(), mesh->GetNode().WorldMatrix(), corners);
                project(corners);
            }
            const Ref<Collider> volume = pad.Get<Collider>();
            if (needed.size() == before && volume) project(plateOf(*volume));
        };

        if (const Ref<Player> player = Player::Existing()) {
            const Vec3 feet = player->GetNode().Position();
            std::vector<Vec3> corners;
            cornersOf({feet - Vec3{0.35f, 0, 0.35f}, feet + Vec3{0.35f, 1.8f, 0.35f}}, Mat4{1}, corners);
            project(corners);
        }
        for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict) {
            if (!pad || !pad->GetNode().IsActive()) continue;
            addPad(pad->GetNode());
            // The price must read whole, however far it reaches out of the face.
            if (pad->_text) addFace(*pad->_text);
        }
        for (const Ref<Collider>& volume : standing) {
            if (volume && volume->GetNode().IsActive()) addPad(volume->GetNode());
        }
        for (const Ref<Node>& plate : plates) {
            if (plate && plate->IsActive()) addPad(*plate);
        }
        // A mascot that its timer counts down on the HUD: the player is to find it.
        for (const Ref<Node>& mascot : Mascots()) addSeen(*mascot);
        // What a show holds the camera on is what it is there to show; a place that draws nothing of its own, the
        // middle of an area or where a pad was put away, by a stretch of ground round it.
        if (const Ref<Node> sight = ShowsNow()) {
            const std::size_t before = needed.size();
            if (sight->IsActive()) addSeen(*sight);
            if (needed.size() == before) {
                constexpr float kAround = 1;
                std::vector<Vec3> corners;
                cornersOf({-Vec3{kAround, 0, kAround}, Vec3{kAround, 0, kAround}},
                          Compose(sight->Position(), kNoRotation, kOne), corners);
                project(corners);
            }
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
            project(corners);
        }
        return needed;
    }

    /// The mascots in the park, each of which a timer counts down.
    static std::vector<Ref<Node>> Mascots() {
        std::vector<Ref<Node>> mascots;
        if (const auto& spawner = TriggerManager::Instance().rvCreatPoint) {
            for (const Ref<RVItem>& pickup : spawner->moneyRVs)
                if (pickup && pickup->rvItemType == RVItemType::Mascot && pickup->GetNode().IsActive())
                    mascots.emplace_back(pickup->GetNode());
        }
        return mascots;
    }

    /// What a show holds the camera on now, if anything.
    static Ref<Node> ShowsNow() {
        const auto& camera = ProductionManager::Instance().mainCamera;
        return camera && camera->_cameraMovement ? camera->_cameraMovement->Sight() : nullptr;
    }

    /// The outlines on the screen of what a figure of the HUD drawn whole would garble or hide: a pad's price, the
    /// count of boxes on a pallet, a panel open in the park, the player and a mascot. The faces of the
    /// signs and the piles' counts, written in the park too, are added by the caller, which has them already.
    std::vector<Outline> Words(const Camera& camera, const Rect& screen) const {
        std::vector<Outline> words;
        if (const Ref<Player> player = Player::Existing()) {
            const Vec3 feet = player->GetNode().Position();
            std::vector<Vec3> corners;
            const Bounds body{feet - Vec3{0.35f, 0, 0.35f}, feet + Vec3{0.35f, 1.8f, 0.35f}};
            for (int corner = 0; corner < 8; ++corner) corners.push_back(body.Corner(corner));
            Project(camera, screen, corners, words);
        }
        for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict) {
            if (pad && pad->_text && pad->GetNode().IsActive()) AddFace(camera, screen, *pad->_text, words);
        }
        // The plaza's disc bears a picture and no words, as every pad to stand on does: the money reads whole over
        // it. What the plaza says is on its panel, which is among the open panels once it opens.
        for (const Ref<Node>& count : counts) {
            if (count && count->IsActive()) AddFace(camera, screen, RectOf(*count), words);
        }
        OpenPanels(camera, screen, words);
        // A mascot, which the player is to find: its own timer's countdown lies over it no more than the dial does.
        for (const Ref<Node>& mascot : Mascots()) Project(camera, screen, SeenCorners(*mascot), words);
        return words;
    }

    /// The corners of the boxes of all the meshes drawn of a thing, turned and moved with them.
    static std::vector<Vec3> SeenCorners(const Node& thing) {
        std::vector<Vec3> corners;
        for (const MeshRenderer* mesh : RenderersUnder(thing)) {
            const Bounds box = mesh->mesh->LocalBounds();
            for (int corner = 0; corner < 8; ++corner)
                corners.emplace_back(mesh->GetNode().WorldMatrix() * Vec4{box.Corner(corner), 1});
        }
        return corners;
    }

    /// The outlines on the screen of the signs that say what opens an area. A sign is read by its face; its posts
    /// hide nothing of that.
    std::vector<Outline> SignFaces(const Camera& camera, const Rect& screen) const {
        std::vector<Outline> faces;
        for (const Ref<LockTrigger>& sign : signs) {
            if (!sign || !sign->GetNode().IsActive()) continue;
            if (const Ref<Canvas> face = sign->textHead ? sign->textHead->GetNode().GetInParents<Canvas>() : nullptr) {
                AddFace(camera, screen, *face, faces);
                continue;
            }
            Project(camera, screen, SeenCorners(sign->GetNode()), faces);
        }
        return faces;
    }

    bool gathered = false;
    std::vector<Ref<Collider>> standing;
    std::vector<Ref<Node>> plates;
    /// The figures among the plates.
    std::vector<Ref<Node>> counts;
    std::vector<Ref<LockTrigger>> signs;
    std::vector<Ref<BuildingMoneySpawner>> moneyPiles;
    std::vector<Ref<Node>> takings;
    /// The facilities with a pad from which the player serves them while they have no staff.
    std::vector<Ref<Building>> counters;
    std::vector<Ref<SnackShop>> snackShops;
    std::vector<Ref<ui::Button>> panelButtons;
    Ref<ShowBands> bands;
    /// How long the spot behind each figure of a counter or the star gauge has been clear.
    std::map<const Node*, float> figuresClearFor;
    /// Where the layout put a figure that is read by, and how far along it has slid from there to keep in sight.
    struct FigureSlid {
        std::optional<Vec2> laidAt;
        float by = 0;
    };
    std::map<Ref<Node>, FigureSlid> figuresSlid;
    /// How far inside the edge of the screen such a figure keeps.
    static constexpr float kInsideTheEdge = 6;
};

/// The word for what a button opens, under its icon: an icon alone leaves a newcomer guessing.
void Word(const ButtonParts& button, std::string word) {
    constexpr float kWordHeight = 32;
    RectOf(*button.icon).SetInsets({.left = 12, .right = 12, .top = 0, .bottom = kWordHeight - 6});
    // Within the face, so that the button is drawn nowhere but where it was.
    Fitted(Text(button.face, std::move(word), kWordHeight - 4, Across(0, 2, kWordHeight, 4))).GetNode().name = "Word";
}

/// A button of the two columns, named under its icon. It greys out with the others.
ButtonParts HudButton(Node& column, UIIndicator& hud, const std::string& icon, Tone tone, std::string word) {
    ButtonParts parts = IconButton(column, SharedSprite(icon), tone, Sized(kHudButtonSize.x, kHudButtonSize.y));
    RectOf(*parts.icon).SetInsets(Insets::All(2));
    parts.icon->GetNode().name = "Icon";
    Word(parts, std::move(word));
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
    // No layout: a button that steps out of the way is moved by what moves it, and nothing puts it back meanwhile.
    Node& column = AddRect(frame, "LeftColumn", At(kTopLeft, {kEdge, -kColumnsTop}, kHudButtonSize));

    // Nothing earns before the first ride stands, so until then nothing else may take the starting money.
    Node& holder = AddRect(column, "OfficeHolder", Stretched());
    auto& gate = holder.Add<ObjToggleController>();
    gate.FacilityKey = FirstRide(theme.stage);
    gate.OffOn = true;
    const ButtonParts button = HudButton(holder, hud, "Office_Icon", Tone::Blue, "OFFICE");
    auto& office = button.button.GetNode().Add<OfficePopUp>();
    office.officePopUpButton = Bind(button.button, "Office", office, &OfficePopUp::OnClickUI);
    office.animator = AddAttention(button, "UpgradePopUp_Idle", "UpgradePopUp_alram");
    hud.officePopUp = office;

    return column;
}

/// The timers of the running boosts, down the left-hand side under its first button. Each counts down something the
/// player has paid for or may still go to, and is found where it was, every time: it keeps its place for as long as it
/// runs, and where it would hide what the player needs it gives way there, as the buttons do. The column ends well
/// above the toasts and the banner at every shape of screen, so that neither is ever laid over a timer.
void AddTimers(Node& frame, UIIndicator& hud) {
    constexpr float kTimerHeight = 176;
    constexpr float kTimerGap = 16;
    const float top = kColumnsTop + kHudButtonSize.y + kColumnGap;
    Node& timers = AddRect(frame, "Timers", At(kTopLeft, {kEdge, -top}, {kHudButtonSize.x, 0}));
    hud.buffUITrf = timers;
    hud.buffStep = kTimerHeight + kTimerGap;
}

/// The buttons of a column, each in a slot of its own: one that shows keeps its slot for as long as it shows, so that a
/// button that shows later never moves those already there from under a finger aimed at one of them; it takes the
/// first slot that none shown holds. Those shown from the start take theirs in order, from the top.
class ButtonSlots final : public engine::Component {
public:
    static constexpr float kPitch = kHudButtonSize.y + kColumnGap;

private:
    /// Each frame, and again after all have updated, so that a button shown on the way is drawn in its slot, and
    /// judged there by what makes the HUD give way.
    void OnUpdate() override { Settle(); }
    void OnLateUpdate() override { Settle(); }

    void Settle() {
        const std::vector<Ref<Node>> buttons = GetNode().Children();
        for (const Ref<Node>& button : buttons) {
            if (!button->IsActiveSelf()) slots.erase(&*button);
        }
        for (const Ref<Node>& button : buttons) {
            if (!button->IsActiveSelf() || slots.contains(&*button)) continue;
            int slot = 0;
            while (std::ranges::any_of(slots, [&](const auto& held) { return held.second == slot; })) ++slot;
            slots.emplace(&*button, slot);
            RectOf(*button).Place(
                CenteredAt(kTop, {0, -static_cast<float>(slot) * kPitch - kHudButtonSize.y / 2}, kHudButtonSize));
        }
    }

    std::map<const Node*, int> slots;
};

Node& AddRightColumn(Node& frame, UIIndicator& hud) {
    Node& column = AddRect(
        frame, "RightColumn",
        At(kTopRight, {-kEdge, -kColumnsTop}, {kHudButtonSize.x, kRightButtons * ButtonSlots::kPitch - kColumnGap}));
    Bind(HudButton(column, hud, "Settings_Icon", Tone::Purple, "SETTINGS").button, "Settings", hud,
         &UIIndicator::PushSettingBTN);

    const ButtonParts map = HudButton(column, hud, "Map_Icon", Tone::Orange, "MAP");
    hud._mapBtn = map.button.GetNode().Add<UI_MapBTN>();
    Bind(map.button, "Map", *hud._mapBtn, &UI_MapBTN::MoveMap);
    AddAttention(map, "MapIdle", "MapMove");

    // In the order in which they come in the first park, where the social button shows once the first ride is
    // upgraded and the skins' once the drop tower is.
    const ButtonParts social = HudButton(column, hud, "Social_Icon", Tone::Pink, "FOLLOW");
    Bind(social.button, "Social", hud, &UIIndicator::PushSNSPopUpBTN).GetNode().Add<SnsBtn>().reddotIcon =
        AlertDot(social);

    hud.uiSkinShop = Bind(HudButton(column, hud, "Shop_Icon", Tone::Yellow, "SKINS").button, "Skins", hud,
                          &UIIndicator::PushUIShopBTN)
                         .GetNode();
    column.Add<ButtonSlots>();
    return column;
}

Label& AddGuideText(Node& frame) {
    Node& node = AddRect(frame, "GuideText", CenteredAt(kTop, {0, -kColumnsTop - 110}, {610, 140}));
    AddBackdrop(node, {36, 26});
    auto& label = node.Add<Label>();
    label.color = kInk;
    return label.SetStyle({.size = 54, .wrap = true, .lineHeight = 1.1f, .ink = {.weight = 0.02f}});
}

/// It points the way on past the edge of the screen, and the picture of where it leads lies just inside it. Neither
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
ShowBands& AddShowBands(Node& canvas) {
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
    return bands;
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
    ShowBands& bands = AddShowBands(canvas);
    AddJoystick(canvas);
    Node& frame = SafeChild(canvas);
    root.Add<GiveWay>();
    for (Node* column : {&AddLeftColumn(frame, hud, theme), &AddRightColumn(frame, hud)}) {
        for (const Ref<Node>& entry : column->Children()) entry->Add<ui::GivesWay>().stepsOut = true;
    }
    AddTimers(frame, hud);
    hud._tutoraltext = AddGuideText(frame);
    hud._status = AddStarGauge(frame);
    // Above the band where toasts stand, which a ride's may say while it runs.
    const ButtonParts rideCamera =
        IconButton(frame, SharedSprite("Icon_Camera"), Tone::Green,
                   At(kBottomRight, {-kEdge, kRideCameraTop - kRideCameraSize.y}, kRideCameraSize));
    Word(rideCamera, "VIEW");
    hud.CamChange = Bind(rideCamera.button, "RideCamera", hud, &UIIndicator::PushCamChangeBtn).GetNode();
    hud._tutoraltext->GetNode().Add<ui::GivesWay>();
    hud.CamChange->Add<ui::GivesWay>().stepsOut = true;
    // What to do now must stay readable: over the player or a pad, it goes down to just above the banner.
    hud._tutoraltext->GetNode().Get<ui::GivesWay>()->asides = {
        CenteredAt(kBottom, {0, kBannerRoom + 240}, RectOf(*hud._tutoraltext).SizeDelta())};
    // Over the buttons, which give way to it.
    hud._arrow2DObj = AddGuideArrow(canvas);

    Node& tickets = AddCounters(root, hud, theme);
    // What a show pays, costs and brings in is read over the top band, which reaches down past all of it.
    bands.over = {RectOf(hud._status->GetNode()), RectOf(*hud.moneyBarUITrf), RectOf(tickets)};
    hud.cheat = AddDeveloperPanel(root);
}

} // namespace

Node& AddHud(Node& root, const Theme& theme) {
    return root.AddChild("HUD", [&theme](Node& hud) { BuildHud(hud, theme); });
}

} // namespace content
