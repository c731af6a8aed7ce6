#include "game/ui/hud/UI2DArrow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/tutorial/Wayfinding.h"

using namespace engine;

namespace VELMODEV::Component::UI {

namespace {

/// In canvas units: how far inside the safe area the picture, or an arrow without one, keeps from its edges.
constexpr float kMargin = 24;
/// In canvas units: how far inside the clear view a target's point lies to be in sight. A bin whose foot lies a bin's
/// width inside the edge is drawn mostly beyond it, and is not seen.
constexpr float kWellInside = 48;
/// The share of what is drawn of a target that is seen, in the clear view and under no widget, for it to be in sight: a
/// bin two-thirds on the screen and half of that under a button was passed by.
constexpr float kSeenShare = 2.0f / 3;
/// In canvas units: the room between the arrow's swing and the picture.
constexpr float kGap = 8;
/// In canvas units: the nearest the arrow's middle comes to the player while it makes room for the buttons at the
/// sides of the screen.
constexpr float kNearest = 160;
/// In canvas units: the farthest in from the edge the guide moves to keep clear of the HUD. Deeper in, mid-screen, it
/// would read as pointing at what lies there; it stays at the edge and what of the HUD it lies on gives way to it.
constexpr float kInward = 300;
/// The share of the screen's shorter side that the arrow's middle comes in at most from where its line leaves the
/// screen: out through a corner, `kInward` along the line reaches that far in.
constexpr float kDeepest = 0.35f;
/// In canvas units: how far two boxes may run into each other and still both read whole.
constexpr float kTouch = 6;
/// In canvas units: the least room between the guide and a widget of the HUD beside it. In a narrower gap between two
/// buttons, or a button and a timer, it read as lying under them.
constexpr float kApart = 8;
/// The least cosine of the angle between the line to the target and the way from the player to the arrow where the
/// arrow, moved along the edge, still reads as pointing the same way without anything giving way to it. Moved further,
/// past a button below a counter in a corner, it read as pointing down the side of the screen.
constexpr float kOnTheLine = 0.995f;
/// The same, where no spot that near the line is clear of the HUD: beside a column of buttons, in from the edge or
/// along it past them, it still reads as pointing that way. It is also as far as it moves off the line for the HUD
/// alone: moved on down a side past a column of buttons and a timer, towards a corner, it read as leading to something
/// there, and its point, which turns to the way on, as pointing across the line from there.
constexpr float kBesideTheLine = 0.98f;
/// The same, the furthest it moves off the line to keep clear of what the player needs in the park, a pile's money or a
/// pad to stand on, while anything that near is clear of it.
constexpr float kAsideForThePark = 0.9f;
/// The least share of the way out to where the line leaves the screen that the arrow's middle stays, and the same
/// beside a column of buttons that fills the edge there, on a narrow screen.
constexpr float kHalfway = 0.5f;
constexpr float kBesideTheHud = 0.4f;
/// In canvas units: how far from where it stood a frame ago a spot may lie and be taken as the same spot, for the way
/// the line slides as the player walks.
constexpr float kHold = 16;
/// In canvas units: how much nearer to where the line leaves the screen another clear spot must be for the guide to
/// move there from the one it stands on.
constexpr float kStay = 64;

/// In metres: how far the player may walk, or the target move, before the walk there is sought again.
constexpr float kWalkOn = 0.4f;
/// In metres: how near the walk must end to the target to lead there.
constexpr float kReached = 1;
/// In metres: how much longer the way through the corner the arrow leads to may be than the shortest, and it still
/// leads there.
constexpr float kClearlyLonger = 3;
/// In metres: how much longer than the straight line the walk to a corner ahead may be, and the player still walk
/// there straight.
constexpr float kNearlyStraight = 1;
/// In metres: the furthest a player walks between two looks for the way on; further, the player was set down there.
constexpr float kStep = 1.5f;
/// How many corners of the walk ahead of the player it looks for one in sight, the furthest first.
constexpr std::size_t kCornersAhead = 3;
/// In radians a second: the fastest the arrow turns to a new way on while it leads to the same target, quickly enough
/// that a player who follows it does not walk on past the corner it turns at.
constexpr float kTurn = 6;
/// In metres: how far ahead along the walk, from where the player is on it, the arrow aims.
constexpr float kLookAhead = 2;
/// In metres: how near the player comes to the tip of a fence that the walk turns back round before the arrow aims on
/// past it.
constexpr float kTurnAt = 0.8f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// How far a box of that half size reaches along a way from its middle.
float Along(Vec2 way, Vec2 half) { return std::abs(way.x) * half.x + std::abs(way.y) * half.y; }

/// How far from `from` along `way` the middle of a box of that half size can go and the box stay inside `area`.
float Reach(Vec2 from, Vec2 way, Vec2 half, const Rect& area) {
    float reach = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(way[axis]) < 1e-5f) continue;
        const float end = way[axis] > 0 ? area.Max()[axis] - half[axis] : area.min[axis] + half[axis];
        reach = std::min(reach, (end - from[axis]) / way[axis]);
    }
    return reach;
}

/// How far two boxes run into each other along each axis, nothing where they do not.
Vec2 SharedSize(const Rect& a, const Rect& b) {
    return glm::max(glm::min(a.Max(), b.Max()) - glm::max(a.min, b.min), Vec2{0});
}

/// Whether one box lies over another by more than a touch along both axes. A small share is enough to hide what a
/// counter or a button shows at its end, its icon.
bool Covers(const Rect& a, const Rect& b, float touch) {
    const Vec2 shared = SharedSize(a, b);
    return shared.x > touch && shared.y > touch;
}

/// The area that two boxes share.
float Shared(const Rect& a, const Rect& b) {
    const Vec2 shared = SharedSize(a, b);
    return shared.x * shared.y;
}

Rect Box(Vec2 middle, Vec2 half) { return {middle - half, 2.0f * half}; }

/// What the player will find there: a pad's own picture, a bin, a pile of takings; none for anything else.
Sprite PictureOf(const Node& target) {
    if (const Ref<Trigger::MoneyTrigger> pad = target.Get<Trigger::MoneyTrigger>())
        return pad->_TriggerImage ? pad->_TriggerImage->sprite : Sprite{};
    const ResourcesPoolingManager& pictures = ResourcesPoolingManager::Instance();
    if (target.Get<TrashBox>()) return pictures.GetSprite(TrashBox::kPicture);
    if (target.Get<BuildingMoneySpawner>()) return pictures.GetSprite(BuildingMoneySpawner::kPicture);
    return {};
}

/// A pad that raises a facility's level, whose face bears the upgrade's mark over the facility's picture.
bool IsUpgradePad(const Node& target) {
    const Ref<Trigger::MoneyTrigger> pad = target.Get<Trigger::MoneyTrigger>();
    return pad && (pad->TriggerType == TriggerType::_Lv1 || pad->TriggerType == TriggerType::_Lv2);
}

/// The screen less the bands at its bottom and top edges under a widget that lies across its middle there, the banner:
/// what lies in such a band is not in sight, even while the widget gives way to it, and the guide keeps out of them.
Rect ClearView(Vec2 screen) {
    float low = 0;
    float high = screen.y;
    for (ui::GivesWay* widget : ui::GivesWay::All()) {
        const Rect box = ui::DrawnBox(widget->GetNode());
        if (box.min.x >= screen.x / 2 || box.Max().x <= screen.x / 2) continue;
        if (box.min.y <= box.size.y)
            low = std::max(low, box.Max().y);
        else if (screen.y - box.Max().y <= box.size.y)
            high = std::min(high, box.min.y);
    }
    return {{0, low}, {screen.x, std::max(high - low, 0.0f)}};
}

bool Inside(const Rect& area, Vec2 point) {
    return point.x > area.min.x && point.x < area.Max().x && point.y > area.min.y && point.y < area.Max().y;
}

/// Whether a point lies under a widget of the HUD, where it stands now: a button that has stepped out towards the
/// edge, faint, still lies over what is there.
bool UnderTheHud(Vec2 point) {
    return std::ranges::any_of(ui::GivesWay::All(),
                               [&](ui::GivesWay* widget) { return Inside(ui::DrawnBox(widget->GetNode()), point); });
}

/// Whether a point lies well inside the clear view and under no widget of the HUD: what stands there is seen.
bool PointInSight(const Rect& view, Vec2 point) {
    const float inset = kWellInside * ui::OverlayScale();
    const Rect wellInside{view.min + inset, glm::max(view.size - 2 * inset, Vec2{0})};
    return Inside(wellInside, point) && !UnderTheHud(point);
}

/// Whether most of what is drawn of the target lies in the clear view, and not under a widget of the HUD: it is read
/// there as it is, though the point it stands on may lie just beyond the edge.
bool DrawnInSight(const Node& target, const Camera& camera, const Rect& view) {
    const std::optional<Rect> drawn = DrawnOnScreen(target, camera);
    if (!drawn) return false;
    const Vec2 low = glm::max(drawn->min, view.min);
    const Rect inView{low, glm::max(glm::min(drawn->Max(), view.Max()) - low, Vec2{0})};
    float seen = inView.size.x * inView.size.y;
    for (ui::GivesWay* widget : ui::GivesWay::All()) seen -= Shared(inView, ui::DrawnBox(widget->GetNode()));
    return seen >= kSeenShare * drawn->size.x * drawn->size.y;
}

/// Whether the arrow in the park over the same target is drawn in the clear view, the middle of it at least, and not
/// under a widget of the HUD: it shows the way there itself, and a second arrow at the edge would only lie over it and
/// what it points at.
bool ParkArrowInSight(const Ref<Node>& target, const Camera& camera, const Rect& view) {
    const Ref<ProductionManager> director = ProductionManager::Existing();
    if (!director || !director->Arrow3DObj || !director->Arrow3DObj->IsActive() || director->arrowTarget != target)
        return false;
    // Not yet grown in, or nothing drawn.
    const std::optional<Rect> drawn = DrawnOnScreen(*director->Arrow3DObj, camera);
    return drawn && Inside(view, drawn->Center()) && !UnderTheHud(drawn->Center());
}

} // namespace

void UI2DArrow::OnCreate() { ShowArrow(false); }

void UI2DArrow::Start2DArrow_co(Ref<Node> targetTransform, Ref<MainCamera> camera) {
    Stop2DArrow();
    _targetTransform = std::move(targetTransform);
    changeImage->sprite = _targetTransform ? PictureOf(*_targetTransform) : Sprite{};
    if (upgradeMark) upgradeMark->GetNode().SetActive(_targetTransform && IsUpgradePad(*_targetTransform));
    if (!maincamera) maincamera = std::move(camera);
    guidance = Guide();
}

void UI2DArrow::Stop2DArrow() {
    guidance.Stop();
    turnedTo.reset();
    walk.clear();
    walkedFrom.reset();
    laidAt.reset();
    sought.reset();
    arrowGoesBy = pictureGoesBy = Vec2{0};
    ArrowBool = false;
    ShowArrow(false);
    GetNode().SetLocalRotation(kNoRotation);
}

void UI2DArrow::ArrowOff(bool Off) {
    arrowImage->SetEnabled(!Off);
    for (const Ref<ui::Image>& part : picture->GetAllInChildren<ui::Image>(Include::Inactive)) part->SetEnabled(!Off);
}

void UI2DArrow::ShowArrow(bool shown) {
    arrow->SetActive(shown);
    picture->SetActive(shown && changeImage->sprite);
}

Routine UI2DArrow::Guide() {
    co_await Until([this] { return !maincamera->MainCameraCanMove(); });
    ArrowBool = true;
    while (ArrowBool && _targetTransform) {
        Aim();
        co_await NextFrame();
    }
    Stop2DArrow();
}

void UI2DArrow::Aim() {
    const Camera& camera = *Camera::Main();
    const Vec2 screen = camera.PixelSize();
    const Vec3 seen = camera.WorldToScreen(_targetTransform->Position());
    // Through a perspective lens a point behind it comes out turned round the middle of the screen. An orthographic
    // one sees as far behind as ahead and turns nothing round: what lies far below the player is behind the lens.
    const Vec2 target = seen.z < 0 && !camera.orthographic ? screen - Vec2{seen} : Vec2{seen};

    // One arrow for one target: none at the edge while the target is in sight, or the arrow over it is. A point just
    // inside the edge, or under a button, is not: what stands there is drawn mostly beyond the edge or under the
    // button, and the arrow over it too.
    const Rect view = ClearView(screen);
    const bool inSight = PointInSight(view, target) || DrawnInSight(*_targetTransform, camera, view) ||
                         ParkArrowInSight(_targetTransform, camera, view);
    ShowArrow(!inSight);
    arrowGoesBy = pictureGoesBy = Vec2{0};
    if (inSight) {
        // Back in sight and out again, it starts from where the way then leaves the screen.
        laidAt.reset();
        sought.reset();
        return;
    }
    const Vec3 player = Player::Instance().GetNode().Position();
    const Vec2 from{camera.WorldToScreen(player)};
    // Along the walk round what stands across the straight line, where something does. A corner of the walk lies
    // near the player, in front of the lens.
    const Vec3 lead = LeadsTowards();
    const Vec3 corner = camera.WorldToScreen(Vec3{lead.x, player.y, lead.z});
    const bool round = lead != _targetTransform->Position() && corner.z > 0;
    // The arrow and the picture lie where the straight line to the target leaves the screen, and stay there as the
    // walk turns round what stands in the way: only the arrow turns, to the way on. Laid along the walk instead, they
    // jumped from one edge to another at each corner, and a player read the new spot as a new target.
    const Vec2 line = Normalized(target - from);
    // The way on round is the way the joystick walks when dragged along the arrow: the joystick reads the screen's up
    // as the way the lens looks along the ground, and its sides as the ground's. Pointed at where the way on shows on
    // the slanted screen instead, the arrow led a player who followed it a few degrees aside at every leg, in against
    // the very fence or ride that the walk turns round, and from there the walk on led back the way it came.
    const Vec3 ground = glm::inverse(LookRotation(Flat(camera.GetNode().Forward()))) * (Flat(lead) - Flat(player));
    Vec2 way = round ? Normalized(Vec2{ground.x, ground.z}) : line;
    // Where the way on turns, at a corner of the walk or as the walk goes round the other side, the arrow turns after
    // it rather than jumping, and the picture swings round with it.
    if (laidAt && turnedTo && laidOn == screen) {
        const float turn = std::atan2(Cross(*turnedTo, way), glm::dot(*turnedTo, way));
        const float dt = RealDeltaTime();
        const float most = std::clamp(std::abs(turn) * 12 * dt, 0.0f, kTurn * dt);
        if (std::abs(turn) > most) {
            const float by = std::copysign(most, turn);
            way = Vec2{std::cos(by) * turnedTo->x - std::sin(by) * turnedTo->y,
                       std::sin(by) * turnedTo->x + std::cos(by) * turnedTo->y};
        }
    }
    turnedTo = way;
    GetNode().SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(-way.x, way.y))));
    Place(from, line, way, screen, view);
}

Vec3 UI2DArrow::LeadsTowards() {
    const Vec3 target = _targetTransform->Position();
    const Vec3 player = Flat(Player::Instance().GetNode().Position());
    const auto lengthOf = [&](const std::vector<Vec3>& way) {
        float length = 0;
        for (std::size_t i = 1; i < way.size(); ++i) length += glm::distance(Flat(way[i - 1]), Flat(way[i]));
        return length;
    };
    if (!walkedFrom || glm::distance(*walkedFrom, player) > kWalkOn ||
        glm::distance(walkedTo, Flat(target)) > kWalkOn) {
        std::vector<Vec3> next = WayFromPlayer(target);
        // Round a ride the way by either side may be nearly as long, and which is the shorter changes back and forth
        // as the player walks: once the player has set off along a walk, the arrow keeps to it while one of its
        // corners ahead can be walked to straight and the way on through it is not clearly longer. Of those corners
        // it takes the furthest, so that it turns on to the next as soon as that is in sight, not once the player has
        // reached the last.
        // A player set down elsewhere, off a ride or back from another scene, has not walked it, and is led afresh.
        const bool sameTarget = !walk.empty() && glm::distance(walkedTo, Flat(target)) <= kWalkOn;
        const bool walkedOn = walkedFrom && glm::distance(*walkedFrom, player) <= kStep;
        if (sameTarget && walkedOn && next.size() > 2 && walk.size() > 2) {
            const std::size_t last = std::min(walk.size() - 2, kCornersAhead);
            for (std::size_t corner = last; corner >= 1; --corner) {
                const Vec3 at = Flat(walk[corner]);
                // A corner that the player, cutting inside it, is already past: led back to it, the player turned
                // round.
                const Vec3 on = Flat(walk[corner + 1]);
                if (glm::distance(player, on) < glm::distance(at, on)) continue;
                const std::vector<Vec3> there = WayFromPlayer(at);
                // The next corner itself may be kept where the walk there bends a little round the cut edge of
                // the ground: sought afresh from beside that edge, the walk turned aside there and back.
                const float bends = corner == 1 ? kNearlyStraight : 0.01f;
                if (there.empty() || glm::distance(Flat(there.back()), at) >= kWalkOn ||
                    lengthOf(there) > glm::distance(player, at) + bends)
                    continue;
                std::vector<Vec3> kept{player};
                kept.insert(kept.end(), walk.begin() + static_cast<std::ptrdiff_t>(corner), walk.end());
                if (lengthOf(kept) <= lengthOf(next) + kClearlyLonger) next = std::move(kept);
                break;
            }
        }
        walk = std::move(next);
        walkedFrom = player;
        walkedTo = Flat(target);
    }
    // Two corners, where the player stands and where the target does: the straight line can be walked. A walk that
    // ends short of the target, where it stands off the ground that the player walks, does not lead there.
    if (walk.size() <= 2 || glm::distance(Flat(walk.back()), Flat(target)) > kReached) return target;
    // The point of the walk a little way on from where the player now is along it. Aimed at the next corner itself,
    // the arrow swung ever further aside as the player passed by it, and back again once past: a newcomer read each
    // swing as a new target. Aimed ahead along the walk, it turns only as the walk does, and round each corner once.
    // The walk was sought from a spot within `kWalkOn` of the player, who is still by its first leg. The legs after
    // may pass nearer on the other side of a fence, which the arrow would lead across.
    const std::size_t leg = 1;
    const Vec3 start = Flat(walk[0]);
    const Vec3 first = Flat(walk[1]) - start;
    const float firstLength = glm::length(first);
    const float onLeg =
        firstLength > 0 ? std::clamp(glm::dot(player - start, first) / firstLength, 0.0f, firstLength) : 0;
    // Round the tip of a fence, where the walk turns back on itself, a point past the tip would lead across the
    // fence: the arrow aims at the tip until the player is there.
    float ahead = kLookAhead + onLeg;
    for (std::size_t i = leg; i + 1 < walk.size(); ++i) {
        const Vec3 a = Flat(walk[i - 1]);
        const Vec3 b = Flat(walk[i]);
        const float length = glm::distance(a, b);
        if (ahead <= length) return a + (b - a) * (ahead / length);
        if (glm::dot(b - a, Flat(walk[i + 1]) - b) < 0 && glm::distance(b, player) > kTurnAt) return b;
        ahead -= length;
    }
    return target;
}

void UI2DArrow::Place(Vec2 from, Vec2 way, Vec2 pointing, Vec2 screen, const Rect& view) {
    // On a screen of another shape the spots are others: it starts afresh.
    if (laidOn != screen) {
        laidAt.reset();
        sought.reset();
    }
    laidOn = screen;
    // Both lie on the line from the player to the target, where it leaves the screen: the arrow outermost, pointing on
    // past the edge, and the picture just inside it. Read together they say "that, over there", not "this, here", as an
    // arrow that points at a picture would: what lies under them is then never taken for what they lead to. On an
    // overlay canvas a node's position is in pixels.
    const float scale = ui::OverlayScale();
    const Rect fractions = ui::SafeAreaFractions();
    Rect safe{fractions.min * screen, fractions.size * screen};
    const Vec2 low = glm::max(safe.min, view.min);
    safe = {low, glm::max(glm::min(safe.Max(), view.Max()) - low, Vec2{0})};
    safe = {safe.min + kMargin * scale, glm::max(safe.size - 2 * kMargin * scale, Vec2{0})};
    const bool withPicture = picture->IsActive();
    const Vec2 arrowHalf = ui::RectOf(*arrowImage).ScreenRect().size / 2.0f;
    const Vec2 pictureHalf = withPicture ? ui::RectOf(*picture).ScreenRect().size / 2.0f : Vec2{0};
    // The arrow's image swings out from its node, towards the edge, by `reach` and back.
    const float reach = swing * scale;
    // From the arrow's node back to the picture's middle.
    const float back = withPicture ? Along(way, arrowHalf) + Along(way, pictureHalf) + kGap * scale : 0;
    const float outermost = Reach(from, way, arrowHalf, safe) - reach;
    const auto at = [&](float out) { return from + out * way; };
    // Its middle stays at least half way out to where the line leaves the screen: however wide the screen, nearer in
    // it reads as pointing at what lies there.
    const float halfway = 0.5f * Reach(from, way, Vec2{0}, Rect{{0, 0}, screen});

    // Clear of the HUD's buttons, counters and banner, and of what the player needs in the park, where the line leaves
    // room, moving in towards the player, or else along the edge. Where nothing is clear, clear at least of what lies
    // in the park and of the counters, whose figures are read all the time; what else of the HUD it lies on gives way
    // to it. Where not even that is clear, clear of the counters, over as little of the rest as it can.
    std::vector<Rect> hud = keepClearOf;
    std::vector<Rect> counters;
    for (ui::GivesWay* widget : ui::GivesWay::All()) {
        // Where its layout put it: one that steps out of the arrow's way would otherwise send the arrow on its way
        // in turn.
        Rect box = ui::DrawnBox(widget->GetNode());
        box.min -= widget->steppedBy * ui::OverlayScale();
        hud.push_back(box);
        if (!widget->fading.empty()) counters.push_back(hud.back());
    }
    const float touch = kTouch * scale;
    // However the screen is shaped, the whole of both shows, clear of the banner, the arrow's swing included.
    const auto inside = [&](Vec2 middle, Vec2 half, Vec2 beyond) {
        const Vec2 least = view.min + half + glm::max(-beyond, Vec2{0});
        const Vec2 most = view.Max() - half - glm::max(beyond, Vec2{0});
        return glm::clamp(middle, least, glm::max(most, least));
    };
    const auto arrowAt = [&](Vec2 node) { return inside(node, arrowHalf, pointing * reach); };
    const auto pictureAt = [&](Vec2 node) { return inside(node - back * way, pictureHalf, Vec2{0}); };
    // Where the arrow's node at that point would put both, the arrow judged with its swing all round, as the HUD judges
    // what it lies over.
    // With `room`, clear by that much more all round.
    const auto clearAt = [&](const std::vector<Rect>& widgets, Vec2 node, float room = 0) {
        const Rect arrowSeen = Box(arrowAt(node), arrowHalf + reach + room);
        return std::ranges::none_of(widgets, [&](const Rect& widget) {
            return Covers(widget, arrowSeen, touch) ||
                   (withPicture && Covers(widget, Box(pictureAt(node), pictureHalf + room), touch));
        });
    };
    const float step = 4 * scale;
    // The spots on the line, from the outermost in towards the player, as far as it moves in to keep clear. Counted in
    // steps: a way that leaves the screen nowhere, or a scale of nothing, must not hold it here.
    // `deeper` lets a spot it already stands on stay a little past that, as the line shortens; `share` is the least
    // share of the way out to the edge that its middle stays.
    const auto onTheLine = [&](const auto& take, float deeper = 0, float share = kHalfway) {
        // Where the corner's own room already reaches that deep, the outermost spot is still tried.
        // Let nearer the player, it comes half as much nearer in from the edge.
        const float deepest = std::max(
            0.0f, outermost - (2 * halfway - (kDeepest + (kHalfway - share) / 2) * std::min(screen.x, screen.y)));
        const float room =
            std::min({kInward * scale, outermost - back - kNearest * scale, outermost - 2 * share * halfway, deepest}) +
            deeper;
        if (!std::isfinite(room) || room < 0 || step <= 0) return;
        const int steps = static_cast<int>(std::min(room / step, 1000.0f));
        for (int taken = 0; taken <= steps; ++taken) {
            if (take(at(outermost - static_cast<float>(taken) * step))) return;
        }
    };
    // Where nothing on the line is clear, as where the player stands near the edge that it leaves by, along that edge
    // towards the nearest spot that is: it still points that way.
    const Vec2 base = at(outermost);
    // The line leaves by a side when it reaches one before the top or the foot.
    const auto toEdge = [&](int axis) {
        return std::abs(way[axis]) < 1e-5f ? std::numeric_limits<float>::max()
                                           : Reach(from, way * Vec2{axis == 0, axis == 1}, arrowHalf, safe);
    };
    const Vec2 edge = toEdge(0) <= toEdge(1) ? Vec2{0, 1} : Vec2{1, 0};
    const Rect room{safe.min + arrowHalf, glm::max(safe.size - 2.0f * arrowHalf, Vec2{0})};
    // The spot that far along the edge from `base`, on round the corner where it runs out. Near a corner the line
    // leaves by the side one frame and by the top or the foot the next: walked round the corner, the spots are the same
    // either way, and the nearest clear one does not jump from the one edge to the other.
    const int along = edge.y != 0 ? 1 : 0;
    const int across = 1 - along;
    const float nearerLow = base[across] - room.min[across] < room.Max()[across] - base[across] ? 1.0f : -1.0f;
    const auto onTheRim = [&](float by) -> std::optional<Vec2> {
        Vec2 node = base;
        node[along] += by;
        const float past = std::max(node[along] - room.Max()[along], room.min[along] - node[along]);
        if (past > 0) {
            node[along] = std::clamp(node[along], room.min[along], std::max(room.min[along], room.Max()[along]));
            node[across] += nearerLow * past;
        }
        constexpr float kOnTheBound = 0.5f;
        const Rect rim{room.min - kOnTheBound, room.size + 2 * kOnTheBound};
        if (!Inside(rim, node)) return std::nullopt;
        return node;
    };
    // The spots along the edge, nearest first, as far as `span` each way.
    const auto alongTheEdge = [&](float span, const auto& take) {
        const int steps = step > 0 ? static_cast<int>(std::min(span / step, 1000.0f)) : 0;
        for (int taken = 1; taken <= steps; ++taken) {
            for (const float side : {1.0f, -1.0f}) {
                const std::optional<Vec2> node = onTheRim(side * static_cast<float>(taken) * step);
                if (node && take(*node)) return;
            }
        }
    };
    const float wholeEdge = std::max(screen.x, screen.y);
    const auto pointsTheSameWay = [&](Vec2 node, float leastCosine) {
        const Vec2 seen = arrowAt(node) - from;
        return glm::length(seen) > 0 && glm::dot(Normalized(seen), way) >= leastCosine;
    };
    // The first spot clear of those widgets by `apart`, where the way from the player to the arrow keeps within that
    // cosine of the line and its middle that share of the way out.
    const auto firstSpotClearOf = [&](const std::vector<Rect>& widgets, float span, float leastCosine, float apart,
                                      float share = kHalfway) -> std::optional<Vec2> {
        std::optional<Vec2> found;
        const auto take = [&](Vec2 node) {
            if (clearAt(widgets, node, apart)) found = node;
            return found.has_value();
        };
        const auto allowed = [&](Vec2 node) { return pointsTheSameWay(node, leastCosine); };
        onTheLine(take, 0, share);
        if (!found) alongTheEdge(span, [&](Vec2 node) { return allowed(node) && take(node); });
        // Where it stood a frame ago is still clear, or a spot a step from there: it stays there, unless the first
        // clear spot lies nearer where the line leaves the screen by more than `kStay`. Taken afresh each frame, the
        // nearest clear spot swaps sides of a button as the line slides past its middle, and back, as the player walks.
        if (!sought) return found;
        // Already a step from there: it follows the line as it slides.
        if (found && glm::distance(*found, *sought) < kHold * scale) return found;
        // Nor does it hold on to a spot that the line leaves behind faster than it slides.
        const float wasOff = glm::distance(*sought, soughtBase.value_or(base));
        std::optional<Vec2> held;
        float nearest = kHold * scale;
        const auto hold = [&](Vec2 node) {
            if (const float off = glm::distance(node, *sought);
                off < nearest && allowed(node) && clearAt(widgets, node, apart)) {
                nearest = off;
                held = node;
            }
            return false;
        };
        onTheLine(hold, kHold * scale, share);
        alongTheEdge(span, hold);
        // Just past the room it moves in by, it stays a step longer.
        if (!found) return held;
        // It moves only to a spot clear by a step's room more, lest it move back as soon as the line slides back.
        if (held && glm::distance(*held, base) <= wasOff + kHold * scale &&
            (glm::distance(*held, base) <= glm::distance(*found, base) + kStay * scale ||
             !clearAt(widgets, *found, apart + kHold * scale)))
            return held;
        return found;
    };
    // Clear of all near the line, else of what the player needs in the park and the counters, the rest of the HUD
    // giving way to it; near the line, else anywhere along its edge, where it still points the same way. Out through
    // a corner, under the counters or the star gauge, it lies just past them over the button below, which gives way,
    // rather than down the side past that button too.
    const float apart = kApart * scale + touch;
    // A counter, the star gauge or a timer, whose figures are read all the time, it keeps apart from even there:
    // pressed up against a timer's dial, over the button above it, it read as lying under them both.
    std::vector<Rect> needed = keepClearOf;
    for (const Rect& counter : counters) needed.push_back({counter.min - apart, counter.size + 2 * apart});
    std::optional<Vec2> spot = firstSpotClearOf(hud, kInward * scale, kOnTheLine, apart);
    // Where the buttons and a timer stand down the side it leaves by, it lies beside them, in from the edge or along
    // it, rather than over them or squeezed between two.
    if (!spot) spot = firstSpotClearOf(hud, wholeEdge, kBesideTheLine, apart, kBesideTheHud);
    // Where the HUD crowds the edge near the line, it lies near the line all the same, over a button or a timer that
    // gives way to it, rather than down the side past them. Where what the player needs in the park, a price or a
    // pile, lies there, it moves in along its line past it, as far in as it comes beside the player. Only where that
    // finds nothing clear either does it move further along the edge, and first no further than `kAsideForThePark`.
    if (!spot) spot = firstSpotClearOf(needed, wholeEdge, kBesideTheLine, apart, kBesideTheHud);
    // Counted in steps, as on the line: a way that leaves the screen nowhere must not hold it here.
    if (const float span = outermost - back - kNearest * scale; !spot && std::isfinite(span) && span > 0 && step > 0) {
        const int steps = static_cast<int>(std::min(span / step, 1000.0f));
        for (int taken = 0; taken <= steps && !spot; ++taken) {
            const Vec2 node = at(outermost - static_cast<float>(taken) * step);
            if (clearAt(needed, node, apart)) spot = node;
        }
    }
    if (!spot) spot = firstSpotClearOf(needed, wholeEdge, kAsideForThePark, apart, kBesideTheHud);
    if (!spot) spot = firstSpotClearOf(needed, wholeEdge, -1, 0);
    // Where no spot at all is clear, it is still shown, and the way on with it: clear of the counters, over what hides
    // the least of the rest. That much the player's eye takes in round it, and it does not give way there.
    nowhereClear = !spot;
    if (!spot) {
        float least = std::numeric_limits<float>::max();
        const auto hidden = [&](Vec2 node) {
            const Rect arrowSeen = Box(arrowAt(node), arrowHalf + reach);
            const Rect pictureSeen = Box(pictureAt(node), pictureHalf);
            float area = 0;
            for (const Rect& thing : keepClearOf) {
                area += Shared(thing, arrowSeen) + (withPicture ? Shared(thing, pictureSeen) : 0);
            }
            return area;
        };
        const auto take = [&](Vec2 node) {
            if (!clearAt(counters, node)) return false;
            if (const float area = hidden(node); area < least) {
                least = area;
                spot = node;
            }
            return false;
        };
        take(base);
        onTheLine(take);
        alongTheEdge(wholeEdge, take);
    }
    const Vec2 wanted = spot.value_or(base);
    // From one frame to the next the spot may jump: the line turns with each step the player takes, and the first
    // clear spot along it or along the edge changes with what lies there. A picture that jumps about reads as leading
    // somewhere new each time; it glides there instead, quickly over a long way and gently over a short one.
    Vec2 node = wanted;
    if (laidAt) {
        constexpr float kRate = 12;
        constexpr float kSlowest = 120;
        const Vec2 left = wanted - *laidAt;
        const float distance = glm::length(left);
        const float dt = RealDeltaTime();
        const float move = std::clamp(distance * kRate * dt, kSlowest * scale * dt, kGlide * scale * dt);
        node = distance <= move ? wanted : *laidAt + left * (move / distance);
    }
    // The picture lies behind the arrow along the line, and swings round it as the line turns: no faster than it
    // glides, for a quick turn would otherwise fling it across.
    Vec2 pictureSpot = pictureAt(node);
    if (laidAt && pictureLaidAt) {
        const Vec2 left = pictureSpot - *pictureLaidAt;
        const float most = kGlide * scale * RealDeltaTime();
        if (glm::length(left) > most) pictureSpot = *pictureLaidAt + Normalized(left) * most;
    }
    laidAt = node;
    pictureLaidAt = withPicture ? std::optional{pictureSpot} : std::nullopt;
    sought = wanted;
    soughtBase = base;
    arrowGoesBy = arrowAt(wanted) - arrowAt(node);
    pictureGoesBy = withPicture ? pictureAt(wanted) - pictureSpot : Vec2{0};
    arrow->SetPosition(Vec3{arrowAt(node), 0});
    if (withPicture) picture->SetPosition(Vec3{pictureSpot, 0});
}

} // namespace VELMODEV::Component::UI
