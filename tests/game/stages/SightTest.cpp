// What the player needs to see in a park stays in sight and reads for what it is: what they would walk into, the
// player themselves among others, and how much a pile of takings holds.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "content/rides/RideModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/camera/FacilityBehindSystem.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/CleanWorker.h"
#include "game/characters/workers/WorkerStaff.h"
#include "game/core/pool/ObjectPool.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/rides/Attraction_Type4.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/rewards/RVItem.h"
#include "game/ui/developer/Cheat.h"
#include "tests/support/GameTest.h"
#include "tests/support/Screenshot.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class Sight : public GameTest, public testing::WithParamInterface<int> {};

bool IsRide(const Building& hub) {
    return hub._attraction_type1 || hub._attraction_type2 || hub._attraction_type3 || hub._attraction_type4;
}

/// The points of what is drawn under a model, in the model's own space.
std::vector<Vec3> PointsOf(const MeshRenderer& renderer, const Node& model) {
    std::vector<Vec3> points;
    for (const PackedVertex& vertex : renderer.mesh->Vertices())
        points.push_back(model.ToLocal(renderer.GetNode().ToWorld(vertex.position)));
    return points;
}

// A ride fades while it hides the player; what stands round its deck, which the player walks into, stays whole, so
// that they see it and walk round it.
TEST_P(Sight, ARideThatFadesOverThePlayerKeepsItsFenceWhole) {
    // Where a ride's fence stands: along the edges of its deck, a little above it.
    constexpr float kRim = 0.18f;
    constexpr float kLow = content::kDeckHeight + 0.1f;
    constexpr float kHigh = content::kDeckHeight + 0.45f;
    Play(Stage{GetParam()});
    int rides = 0;
    for (const Ref<Building>& hub : CurrentScene().FindAll<Building>(Include::Inactive)) {
        if (!IsRide(*hub) || !hub->_facility) continue;
        FacilityBehindSystem& fading = hub->_facility->facilityBehindSys;
        const Node& levels = hub->GetNode();
        for (int level = 0; level < levels.ChildCount(); ++level) {
            for (int variant = 0; variant < levels.Child(level).ChildCount(); ++variant) {
                const Node& model = levels.Child(level).Child(variant);
                // A ride's works turn on a deck; a photo spot has none.
                if (!model.Find("Works")) continue;
                SCOPED_TRACE(fmt::format("{} at level {}, variant {}", NameOf(hub->_facilityKey), level, variant));
                ++rides;
                // The deck, from the lowest of what is drawn.
                Vec2 low{1e9f};
                Vec2 high{-1e9f};
                const auto all = model.GetAllInChildren<MeshRenderer>(Include::Inactive);
                for (const Ref<MeshRenderer>& renderer : all) {
                    if (!renderer->mesh) continue;
                    for (const Vec3 point : PointsOf(*renderer, model)) {
                        if (point.y > content::kDeckHeight / 2) continue;
                        low = glm::min(low, Vec2{point.x, point.z});
                        high = glm::max(high, Vec2{point.x, point.z});
                    }
                }
                ASSERT_LT(low.x, high.x);
                const auto onTheRim = [&](Vec3 point) {
                    const Vec2 flat{point.x, point.z};
                    const Vec2 in = glm::min(flat - low, high - flat);
                    return point.y > kLow && point.y < kHigh && glm::all(glm::greaterThan(in, Vec2{-0.05f})) &&
                           std::min(in.x, in.y) < kRim;
                };
                fading.meshes->clear();
                fading.FindMeshRenderers(model);
                int whole = 0;
                int faded = 0;
                for (const Ref<MeshRenderer>& renderer : all) {
                    if (!renderer->mesh) continue;
                    const std::vector<Vec3> points = PointsOf(*renderer, model);
                    const int there = static_cast<int>(std::ranges::count_if(points, onTheRim));
                    (std::ranges::find(*fading.meshes, renderer) != fading.meshes->end() ? faded : whole) += there;
                }
                // Some of the works may stand at the deck's edge too.
                EXPECT_GT(whole, 9 * faded)
                    << "Of what stands round the deck, " << faded << " points fade and " << whole << " stay whole";
            }
        }
        fading.OnClear();
    }
    EXPECT_GT(rides, 0);
}

// A player runs to the park's mascot for its show: nothing else in the park wears its look, neither a figure on a
// facility of any level nor a prop, only the pickup that offers the show and the mascot that dances it.
TEST_P(Sight, OnlyTheMascotLooksLikeTheMascot) {
    Play(Stage{GetParam()});
    const Template* mascot =
        PerRun<Templates>().Find(fmt::format("Pools/Skins_Worker/Mascot_Worker_st{}", GetParam() + 1));
    ASSERT_TRUE(mascot);
    Node& figure = mascot->Instantiate();
    std::set<const Mesh*> looks;
    for (const Ref<MeshRenderer>& part : figure.GetAllInChildren<MeshRenderer>(Include::Inactive)) {
        if (part->mesh) looks.insert(part->mesh.get());
    }
    ASSERT_GE(looks.size(), 3) << "head, body and limbs";
    std::set<std::string> others;
    for (const Ref<MeshRenderer>& part : CurrentScene().FindAll<MeshRenderer>(Include::Inactive)) {
        if (!part->mesh || !looks.contains(part->mesh.get()) || part->GetNode().IsUnder(figure)) continue;
        const Node& node = part->GetNode();
        // What the pool holds is not in the park; the mascot's own model waits there to be worn.
        if (node.IsUnder(ObjectPool::Instance().GetNode())) continue;
        if (node.GetInParents<RVItem>() || node.GetInParents<WorkerStaff>()) continue;
        std::string path = node.name;
        for (Ref<Node> up = node.Parent(); up; up = up->Parent()) path = up->name + "/" + path;
        others.insert(path.substr(0, path.rfind("/Hips")));
    }
    EXPECT_THAT(others, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryStage, Sight, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

/// A finished park, drawn as on a small phone.
class DrawnSight : public GameTest, public testing::WithParamInterface<int> {
protected:
    void OnLaunch() override {
        device->screenSize = {270, 480};
        GameTest::OnLaunch();
        platform::ProvideOffscreenGraphics();
    }
};

/// Leaves out of the picture what is drawn under some nodes, meshes and canvases, for as long as it lives.
class LeftOut {
public:
    explicit LeftOut(const std::vector<Ref<Node>>& roots) {
        for (const Ref<Node>& root : roots) {
            for (MeshRenderer* renderer : RenderersUnder(*root)) {
                renderer->SetEnabled(false);
                off.emplace_back(*renderer);
            }
            for (const Ref<Painter>& painter : root->GetAllInChildren<Painter>()) {
                if (!painter->IsEnabled()) continue;
                painter->SetEnabled(false);
                off.emplace_back(painter);
            }
        }
    }
    LeftOut(const LeftOut&) = delete;
    LeftOut& operator=(const LeftOut&) = delete;
    ~LeftOut() {
        for (const Ref<engine::Component>& part : off) {
            if (part) part->SetEnabled(true);
        }
    }

private:
    std::vector<Ref<engine::Component>> off;
};

/// The figures of everybody but the player.
std::vector<Ref<Node>> OthersFigures() {
    std::vector<Ref<Node>> figures;
    const Node& player = Player::Instance().GetNode();
    for (const Ref<CharacterModel>& body : CurrentScene().FindAll<CharacterModel>()) {
        if (!body->GetNode().IsUnder(player)) figures.emplace_back(body->GetNode());
    }
    return figures;
}

/// Of the pixels that a thing changes when nobody else stands round it, the share where it still changes them by at
/// least `part` as much among others: where it is seen, whole, through a faded figure or through what stands well in
/// front of it.
float ShareSeen(const Bitmap& seen, const Bitmap& without, const Bitmap& alone, const Bitmap& neither, float part,
                int& whole) {
    const auto apart = [](Pixel a, Pixel b) {
        const Color x = ToColor(a);
        const Color y = ToColor(b);
        return glm::length(Vec3{x.r - y.r, x.g - y.g, x.b - y.b});
    };
    whole = 0;
    int shown = 0;
    for (std::size_t i = 0; i < seen.pixels.size(); ++i) {
        const float own = apart(alone.pixels[i], neither.pixels[i]);
        if (own < 0.1f) continue;
        ++whole;
        shown += apart(seen.pixels[i], without.pixels[i]) >= part * own;
    }
    return whole > 0 ? static_cast<float>(shown) / static_cast<float>(whole) : 0;
}

/// The screen drawn with `thing` left out.
Bitmap ScreenshotWithout(const std::vector<Ref<Node>>& thing) {
    const LeftOut out(thing);
    return Screenshot();
}

/// ShareSeen of what is drawn under `thing`, among what is drawn under `others`.
float ShareOfItSeen(const std::vector<Ref<Node>>& thing, const std::vector<Ref<Node>>& others, int& whole) {
    const Bitmap seen = Screenshot();
    const Bitmap without = ScreenshotWithout(thing);
    Bitmap alone;
    Bitmap neither;
    {
        const LeftOut apart(others);
        alone = Screenshot();
        const LeftOut out(thing);
        neither = Screenshot();
    }
    return ShareSeen(seen, without, alone, neither, 0.4f, whole);
}

/// ShareSeen of the player, among what is drawn under `others`.
float ShareOfThePlayerSeen(const std::vector<Ref<Node>>& others, int& whole) {
    return ShareOfItSeen({Player::Instance().GetNode()}, others, whole);
}

// A player who walks into a queue or a crowd stands among its visitors, closer to the one in front than what shows them
// through what stands well in front of them reaches: that one fades, so that the player is seen whole, not only their
// hat.
TEST_P(DrawnSight, APlayerWhoWalksIntoAQueueIsSeenThroughTheVisitorsInFront) {
    SkipTutorial();
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    ASSERT_TRUE(RunUntil([] { return CurrentScene().FindAll<VisitorUnit>().size() >= 4; }, 120));
    // Towards the camera, and across the screen.
    const Vec3 front = -Normalized(Flat(Euler(CameraMovement::kPitch, CameraMovement::kYaw, 0) * kForward));
    const Vec3 side = glm::cross(kUp, front);
    Node& player = Player::Instance().GetNode();
    const Vec3 spot = player.Position();
    // As in a queue: one a step in front, walked into, and others in front and beside.
    const std::vector<Vec3> crowd{spot + front * 0.1f, spot + front * 0.6f + side * 0.3f,
                                  spot + front * 0.5f - side * 0.4f, spot + side * 0.55f};
    const auto visitors = CurrentScene().FindAll<VisitorUnit>();
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        Node& visitor = visitors.at(i)->GetNode();
        visitor.Get<NavAgent>()->SetEnabled(false);
        visitor.SetPosition(crowd[i]).SetRotation(Euler(0, CameraMovement::kYaw + 180, 0));
    }
    Run(0.6f);
    int whole = 0;
    const float share = ShareOfThePlayerSeen(OthersFigures(), whole);
    ASSERT_GT(whole, 500) << "The player is in the picture.";
    // Their shadow counts too, which falls on the others' feet; those still hide a little of them.
    EXPECT_GT(share, 0.6f) << "Of the " << whole << " pixels of the player";
}

// Wherever the player stands, they are seen: behind a tree, a bin or a full pile, and standing still behind a ride
// that has just been built over them, which does not fade for one who does not walk.
TEST_P(DrawnSight, ThePlayerIsSeenBehindWhatStandsInFrontOfThem) {
    SkipTutorial();
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    // Towards the camera.
    const Vec3 front = -Normalized(Flat(Euler(CameraMovement::kPitch, CameraMovement::kYaw, 0) * kForward));
    Node& player = Player::Instance().GetNode();
    player.Get<NavAgent>()->SetEnabled(false);
    const Vec3 spot = player.Position();
    const auto hubs = CurrentScene().FindAll<Building>();
    const auto ride = std::ranges::find_if(hubs, [](const Ref<Building>& hub) { return IsRide(*hub); });
    ASSERT_NE(ride, hubs.end());
    BuildingMoneySpawner& pile = *CurrentScene().FindAll<BuildingMoneySpawner>().at(0);
    pile.Money = 300;
    pile.Income();
    const struct {
        const char* what;
        Ref<Node> hider;
        /// Where the hider stands, and the player.
        Vec3 at;
        Vec3 feet;
    } cases[] = {
        {"a tree",
         PerRun<Templates>().Find(fmt::format("Gallery/Props/{}/RoundTree", NameOf(Stage{GetParam()})))->Instantiate(),
         spot + front * 1.2f, spot},
        {"a bin", CurrentScene().FindAll<TrashBox>().at(0)->GetNode(), spot + front * 0.6f, spot},
        {"a full pile", pile.GetNode(), spot + front * 0.7f, spot},
        {"a ride", (*ride)->GetNode(), (*ride)->GetNode().Position(), (*ride)->GetNode().Position() - front * 1.5f},
    };
    for (const auto& [what, hider, at, feet] : cases) {
        SCOPED_TRACE(what);
        const Vec3 home = hider->Position();
        // A pile walked into would be picked up.
        const auto volumes = hider->GetAllInChildren<Collider>();
        for (const Ref<Collider>& volume : volumes) volume->SetEnabled(false);
        hider->SetPosition(at);
        player.SetPosition(feet);
        Run(0.6f);
        ASSERT_FALSE(Player::Instance().moving);
        int whole = 0;
        const float share = ShareOfThePlayerSeen({hider}, whole);
        hider->SetPosition(home);
        for (const Ref<Collider>& volume : volumes) volume->SetEnabled(true);
        ASSERT_GT(whole, 500) << "The player is in the picture.";
        EXPECT_GT(share, 0.5f) << "Of the " << whole << " pixels of the player";
    }
}

/// The park's signs, which stand as tall as a figure or hang over the ground: every canvas in the park that faces the
/// camera rather than the sky and is wider than the player, with the node of what is drawn with it. What waits in the
/// pool is not in the park.
std::vector<std::pair<Ref<ui::Canvas>, Ref<Node>>> SignsOfThePark() {
    constexpr float kWiderThanAFigure = 1;
    const Node& pool = ObjectPool::Instance().GetNode();
    std::vector<std::pair<Ref<ui::Canvas>, Ref<Node>>> signs;
    for (const Ref<ui::Canvas>& canvas : CurrentScene().FindAll<ui::Canvas>(Include::Inactive)) {
        Node& face = canvas->GetNode();
        if (canvas->IsOverlay() || !canvas->IsEnabled() || std::abs(face.Forward().y) > 0.9f || face.IsUnder(pool))
            continue;
        const Rect local = ui::RectOf(face).LocalRect();
        const float wide = glm::distance(face.ToWorld({local.min, 0}), face.ToWorld({local.Max().x, local.min.y, 0}));
        if (wide < kWiderThanAFigure) continue;
        Ref<Node> drawnWith = face.Parent();
        while (drawnWith && RenderersUnder(*drawnWith).empty()) drawnWith = drawnWith->Parent();
        signs.emplace_back(canvas, drawnWith ? drawnWith : Ref<Node>{face});
    }
    return signs;
}

// No sign hides the player: one who walks behind what says what opens an area, the plaza's boost or the first lesson,
// is seen through it, as through a tree or a tower.
TEST_P(DrawnSight, ThePlayerIsSeenBehindEverySignOfThePark) {
    SkipTutorial();
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    const Vec3 forward = Euler(CameraMovement::kPitch, CameraMovement::kYaw, 0) * kForward;
    Node& player = Player::Instance().GetNode();
    player.Get<NavAgent>()->SetEnabled(false);
    // Where the middle of a face meets the figure, up from the feet.
    constexpr float kMeets = 0.5f;
    const auto signs = SignsOfThePark();
    std::set<std::string> kinds;
    for (const auto& [canvas, drawnWith] : signs) {
        Node& face = canvas->GetNode();
        // A sign of a part of the park that is open now, or of a lesson that is over, shows here too.
        std::vector<Ref<Node>> shown;
        for (Ref<Node> up{face}; up; up = up->Parent()) {
            if (!up->IsActiveSelf()) shown.emplace_back(up);
        }
        for (const Ref<Node>& node : shown) node->SetActive(true);
        const Rect local = ui::RectOf(face).LocalRect();
        const Vec3 middle = face.ToWorld({local.Center(), 0});
        const Vec3 feet = middle + forward * ((kMeets - middle.y) / forward.y) - kUp * kMeets;
        SCOPED_TRACE(fmt::format("{}/{}/{} at {:.1f}, {:.1f}", drawnWith->Parent() ? drawnWith->Parent()->name : "",
                                 drawnWith->name, face.name, middle.x, middle.z));
        kinds.insert(drawnWith->name);
        player.SetPosition(feet);
        Run(0.6f);
        ASSERT_FALSE(Player::Instance().moving);
        int whole = 0;
        const float share = ShareOfThePlayerSeen({drawnWith}, whole);
        for (const Ref<Node>& node : shown) node->SetActive(false);
        ASSERT_GT(whole, 500) << "The player is in the picture.";
        EXPECT_GT(share, 0.5f) << "Of the " << whole << " pixels of the player";
    }
    EXPECT_GE(signs.size(), 2u) << fmt::format("{}", fmt::join(kinds, ", "));
}

/// One of each kind of the park's bubbles and gauges: the canvases in the park that face the camera, are drawn over
/// the scenery and are no wider than a figure, but the player's own, by the names of the face and what holds it.
std::vector<Ref<ui::Canvas>> BubblesOfThePark() {
    const Node& pool = ObjectPool::Instance().GetNode();
    const Node& player = Player::Instance().GetNode();
    std::set<std::string> kinds;
    std::vector<Ref<ui::Canvas>> bubbles;
    for (const Ref<ui::Canvas>& canvas : CurrentScene().FindAll<ui::Canvas>(Include::Inactive)) {
        Node& face = canvas->GetNode();
        if (canvas->placement != Placement::WorldOnTop || !canvas->IsEnabled() || std::abs(face.Forward().y) > 0.9f ||
            face.IsUnder(pool) || face.IsUnder(player) || !face.Parent())
            continue;
        // Its own size: what holds a bubble may have shrunk it away until it pops up.
        if (ui::RectOf(face).LocalRect().size.x * face.LocalScale().x > 1) continue;
        if (kinds.insert(face.name).second) bubbles.emplace_back(canvas);
    }
    return bubbles;
}

// No bubble hides the player: a visitor's mood, a ride's call for a repair or a sweep, a helper's gauge or a table's
// meal bar is drawn over everything in the park, so one that lies over the player turns see-through, and shows whole
// again once the player is clear of it.
TEST_P(DrawnSight, ThePlayerIsSeenUnderEveryBubbleOfThePark) {
    SkipTutorial();
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    ASSERT_TRUE(RunUntil([] { return !CurrentScene().FindAll<VisitorUnit>().empty(); }, 120));
    const Vec3 forward = Euler(CameraMovement::kPitch, CameraMovement::kYaw, 0) * kForward;
    const Vec3 side = glm::cross(kUp, -Normalized(Flat(forward)));
    Node& player = Player::Instance().GetNode();
    player.Get<NavAgent>()->SetEnabled(false);
    // A metre nearer the camera than the middle of the figure, on the line of sight through it.
    const Vec3 over = player.Position() + kUp * (Player::kFigureHeight / 2) - forward;
    const auto bubbles = BubblesOfThePark();
    // Where a bubble is held for a while, away from what shows it and hides it again.
    Node& stand = CurrentScene().Root().AddChild("Stand");
    std::set<std::string> kinds;
    for (const Ref<ui::Canvas>& canvas : bubbles) {
        Node& face = canvas->GetNode();
        const Ref<Node> holder = face.Parent();
        kinds.insert(face.name);
        SCOPED_TRACE(holder->name + "/" + face.name);
        if (const Ref<VisitorUI> mood = holder->Get<VisitorUI>()) {
            mood->Cancel();
            mood->SetIcon(IconType::VisitorHungryIcon);
        }
        const Vec3 home = face.LocalPosition();
        const Quat turn = face.LocalRotation();
        face.SetParentKeepLocal(stand);
        face.SetLocalPosition(kZero).SetRotation(Euler(43.3f, 45, 0));
        std::vector<Ref<Node>> shown;
        for (const Ref<ui::RectTransform>& part : face.GetAllInChildren<ui::RectTransform>(Include::Inactive)) {
            if (!part->GetNode().IsActiveSelf()) shown.emplace_back(part->GetNode());
        }
        for (const Ref<Node>& node : shown) node->SetActive(true);

        stand.SetPosition(over + side * 2.0f);
        Run(0.6f);
        const Bitmap drawn = Screenshot();
        Bitmap without;
        {
            const LeftOut out({face});
            without = Screenshot();
        }
        EXPECT_GT(PixelsThatDiffer(drawn, without, 0.3f), 100) << "Beside the player it is drawn whole.";

        stand.SetPosition(over);
        Run(0.6f);
        ASSERT_FALSE(Player::Instance().moving);
        int whole = 0;
        const float share = ShareOfThePlayerSeen({face}, whole);
        for (const Ref<Node>& node : shown) node->SetActive(false);
        face.SetParentKeepLocal(holder);
        face.SetLocalPosition(home).SetLocalRotation(turn);
        ASSERT_GT(whole, 500) << "The player is in the picture.";
        EXPECT_GT(share, 0.9f) << "Of the " << whole << " pixels of the player";
    }
    EXPECT_GE(bubbles.size(), 3u) << fmt::format("{}", fmt::join(kinds, ", "));
}

// A pad on offer reads where it lies, its plate as well as its price, which is drawn over everything: no building of
// the park stands between it and the camera, neither a shop's roof nor the sign on it. A pad of a facility is seen
// with the facility as it stands while the pad is on offer, the other buildings at the biggest that each grows.
TEST_P(DrawnSight, NoBuildingHidesThePlateOfAPad) {
    SkipTutorial();
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    const Vec3 forward = Euler(CameraMovement::kPitch, CameraMovement::kYaw, 0) * kForward;
    const Vec3 side = glm::cross(kUp, -Normalized(Flat(forward)));
    Node& player = Player::Instance().GetNode();
    player.Get<NavAgent>()->SetEnabled(false);
    std::vector<Ref<Node>> buildings;
    for (const Ref<Building>& hub : CurrentScene().FindAll<Building>()) buildings.emplace_back(hub->GetNode());
    const Node& pool = ObjectPool::Instance().GetNode();
    // Of its pixels, what the plate's rim and words take.
    constexpr float kWhole = 0.9f;
    // Pads that a building still hides in part in a finished park, with the share of the plate seen: a list that may
    // only shrink.
    const std::array<std::set<std::string>, content::kStageCount> kPartlyHidden{{
        {"Roller02_Lv1" /* 0.80 */},
        {"Clean01Worker_Lv1" /* 0.89 */},
        {"Roller05_Lv1" /* 0.42 */},
        {"TicketOffice_Lv2" /* 0.79 */, "TicketOffice_Staff" /* 0.79 */},
        {"Delivery01Worker_Lv1" /* 0.02 */},
        {"PhotoZone_Unlock" /* 0.85 */},
        {},
    }};
    const std::set<std::string>& partlyHidden = kPartlyHidden.at(static_cast<std::size_t>(GetParam()));
    int pads = 0;
    for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive)) {
        Node& node = pad->GetNode();
        if (node.IsUnder(pool) || !node.Find("Face")) continue;
        SCOPED_TRACE(fmt::format("{} at {:.1f}, {:.1f}", pad->_triggerKey, node.Position().x, node.Position().z));
        std::vector<Ref<Node>> shown;
        for (Ref<Node> up{node}; up; up = up->Parent()) {
            if (!up->IsActiveSelf()) shown.emplace_back(up);
        }
        for (const Ref<ui::RectTransform>& part : node.GetAllInChildren<ui::RectTransform>(Include::Inactive)) {
            if (!part->GetNode().IsActiveSelf()) shown.emplace_back(part->GetNode());
        }
        for (const Ref<Node>& hidden : shown) hidden->SetActive(true);
        // Its own facility: none yet for the pad that builds it, the level before for an upgrade's.
        std::vector<std::pair<Ref<Node>, bool>> looks;
        Ref<Building> own;
        for (Ref<Node> up = node.Parent(); up && !own; up = up->Parent()) {
            if (const Ref<Facility> facility = up->Get<Facility>()) own = facility->_building;
        }
        const std::map<TriggerType, int> levelOnOffer{
            {TriggerType::_Unlock, -1}, {TriggerType::_Lv1, 0}, {TriggerType::_Lv2, 1}};
        if (own && levelOnOffer.contains(pad->TriggerType)) {
            const int level = levelOnOffer.at(pad->TriggerType);
            Node& levels = own->GetNode();
            for (int i = 0; i < levels.ChildCount(); ++i) {
                Node& models = levels.Child(i);
                looks.emplace_back(models, models.IsActiveSelf());
                models.SetActive(i == level);
                for (int variant = 0; variant < models.ChildCount() && i == level; ++variant) {
                    looks.emplace_back(models.Child(variant), models.Child(variant).IsActiveSelf());
                    models.Child(variant).SetActive(variant == 0);
                }
            }
        }
        // Only the plate: what is drawn over everything is seen anyway.
        std::vector<Ref<ui::Canvas>> over;
        for (const Ref<ui::Canvas>& canvas : node.GetAllInChildren<ui::Canvas>()) {
            if (canvas->placement == Placement::WorldOnTop && canvas->IsEnabled()) over.emplace_back(canvas);
        }
        for (const Ref<ui::Canvas>& canvas : over) canvas->SetEnabled(false);
        // Beside it, clear of it.
        player.SetPosition(node.Position() + side * 2.5f);
        Run(0.6f);
        // A pad shares its place with the one before it or after it, which may show there too.
        std::vector<Ref<Node>> there;
        for (const Ref<MoneyTrigger>& other : CurrentScene().FindAll<MoneyTrigger>()) {
            if (glm::distance(other->GetNode().Position(), node.Position()) < 0.05f)
                there.emplace_back(other->GetNode());
        }
        int whole = 0;
        // A pad that stands on a ride's own deck is left out with it otherwise.
        std::vector<Ref<Node>> others;
        std::ranges::copy_if(buildings, std::back_inserter(others),
                             [&](const Ref<Node>& building) { return !node.IsUnder(*building); });
        const float share = ShareOfItSeen(there, others, whole);
        for (const Ref<ui::Canvas>& canvas : over) canvas->SetEnabled(true);
        for (const Ref<Node>& hidden : shown) hidden->SetActive(false);
        for (const auto& [look, active] : looks) look->SetActive(active);
        ++pads;
        EXPECT_GT(whole, 200) << "The pad is in the picture.";
        if (partlyHidden.contains(pad->_triggerKey)) {
            EXPECT_LE(share, kWhole) << "It reads whole now: take it off the list.";
        } else {
            EXPECT_GT(share, kWhole) << "Of the " << whole << " pixels of the plate";
        }
    }
    EXPECT_GT(pads, 20);
}

/// ShareSeen of what is drawn under `thing` among everything else that is drawn, the ground, the HUD and the signs
/// over the world too.
float ShareOfItSeenAmongAll(const std::vector<Ref<Node>>& thing, int& whole) {
    const Bitmap seen = Screenshot();
    const Bitmap without = ScreenshotWithout(thing);
    Bitmap alone;
    Bitmap neither;
    std::vector<Ref<MeshRenderer>> own;
    for (const Ref<Node>& root : thing) {
        for (MeshRenderer* renderer : RenderersUnder(*root)) own.emplace_back(*renderer);
    }
    {
        const LeftOut apart({CurrentScene().Root(), CurrentScene().PersistentRoot()});
        for (const Ref<MeshRenderer>& renderer : own) renderer->SetEnabled(true);
        alone = Screenshot();
        const LeftOut out(thing);
        neither = Screenshot();
    }
    return ShareSeen(seen, without, alone, neither, 0.4f, whole);
}

// The litter that a ride's riders drop lies where a player who comes to the ride sees it: on the ground beside the
// deck, not behind the ride's tower, wheel or cars, nor under anything else: on a wide screen from where the player
// pays for the ride, and on a tall one, which shows less to either side, by a player who walks up to it.
TEST_P(DrawnSight, ARidesLitterIsSeenByAPlayerWhoComesToTheRide) {
    SkipTutorial();
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Node& player = Player::Instance().GetNode();
    player.Get<NavAgent>()->SetEnabled(false);
    // Nobody sweeps it up while it is looked at.
    for (const Ref<CleanWorker>& cleaner : CurrentScene().FindAll<CleanWorker>()) cleaner->GetNode().SetActive(false);
    // Of its pixels, what must show.
    constexpr float kSeen = 0.6f;
    int rides = 0;
    for (const Ref<Attraction_Type4>& ride : CurrentScene().FindAll<Attraction_Type4>()) {
        if (ride->trashPoint.empty()) continue;
        Ref<Facility> facility;
        for (Ref<Node> up = ride->GetNode().Parent(); up && !facility; up = up->Parent())
            facility = up->Get<Facility>();
        ASSERT_TRUE(facility);
        // Where the ride's pads stand, in front of it.
        Vec3 paying = kZero;
        int pads = 0;
        for (const Ref<MoneyTrigger>& pad : facility->GetNode().GetAllInChildren<MoneyTrigger>(Include::Inactive)) {
            paying += pad->GetNode().Position();
            ++pads;
        }
        ASSERT_GT(pads, 0);
        paying /= static_cast<float>(pads);
        for (std::size_t i = 0; i < ride->trashPoint.size(); ++i) ride->CreateTrash();
        std::vector<Ref<Node>> litter;
        for (const Ref<Node>& point : ride->trashPoint) {
            for (const Ref<Node>& towel : point->Children()) litter.push_back(towel);
        }
        ASSERT_EQ(litter.size(), ride->trashPoint.size());
        ++rides;
        Vec3 lying = kZero;
        for (const Ref<Node>& towel : litter) lying += Flat(towel->Position()) / static_cast<float>(litter.size());
        const Vec3 walkingUp = lying + Normalized(Flat(MainCamera::kOffset)) * 2.5f;
        for (const auto& [size, stance, where] : {std::tuple{Vec2{480, 270}, paying, "at its pads"},
                                                  std::tuple{Vec2{270, 480}, walkingUp, "walking up to it"}}) {
            SCOPED_TRACE(fmt::format("{}, {}x{}, the player {} at {:.1f}, {:.1f}", facility->GetNode().name, size.x,
                                     size.y, where, stance.x, stance.z));
            device->screenSize = size;
            player.SetPosition(stance);
            Run(0.6f);
            int whole = 0;
            const float share = ShareOfItSeenAmongAll(litter, whole);
            EXPECT_GT(whole, 20) << "The litter is in the picture.";
            EXPECT_GT(share, kSeen) << "Of the " << whole << " pixels of the litter";
        }
        for (const Ref<Trashes>& towel : std::vector(ride->Trashes)) {
            ride->GetTrash(*towel);
            ObjectPool::Instance().ReturnObjectToPool(towel->GetNode());
        }
    }
    EXPECT_GT(rides, 0);
}

// A pile of a few visits' takings is a few notes in the middle of its tray, a full one a block that fills it: the
// player sees from afar which pile is worth the walk. Above the most a pile shows, they all look full.
TEST_P(DrawnSight, APilesLookGrowsWithWhatItHolds) {
    SkipTutorial();
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    BuildingMoneySpawner& pile = *CurrentScene().FindAll<BuildingMoneySpawner>().at(0);
    pile.Money = 0;
    pile.Income();
    const int visit = pile.Money;
    ASSERT_GT(visit, 0);
    struct Look {
        int amount;
        /// Of the ground that the full pile covers.
        float covered;
        float height;
    };
    std::vector<Look> looks;
    for (const int amount : {3, 7, 15, 40, 117, 300, 770}) {
        pile.Money = amount - visit;
        pile.Income();
        ASSERT_EQ(pile.Money, amount);
        Look& look = looks.emplace_back(Look{amount, 0, 0});
        for (const Ref<Node>& stack : pile.GetNode().Find("Stacks")->Children()) {
            if (!stack->IsActiveSelf()) continue;
            const Bounds box = stack->Get<MeshRenderer>()->WorldBounds();
            look.covered += (box.max.x - box.min.x) * (box.max.z - box.min.z);
            look.height = std::max(look.height, box.max.y - pile.GetNode().Position().y);
        }
    }
    const float full = looks.back().covered;
    for (Look& look : looks) look.covered /= full;
    const auto lookOf = [&](int amount) { return *std::ranges::find(looks, amount, &Look::amount); };
    EXPECT_LE(lookOf(3).covered, 0.25f);
    EXPECT_LE(lookOf(7).covered, 0.5f);
    EXPECT_FLOAT_EQ(lookOf(15).covered, 1);
    for (std::size_t i = 1; i + 1 < looks.size(); ++i) {
        EXPECT_GT(looks[i].covered * looks[i].height, looks[i - 1].covered * looks[i - 1].height)
            << looks[i].amount << " against " << looks[i - 1].amount;
    }
    EXPECT_EQ(lookOf(770).height, lookOf(300).height) << "A pile shows at most 300.";
    EXPECT_LT(lookOf(300).height, Player::kFigureHeight) << "A full pile stands lower than the player.";
}

// Seen from the camera a layer of notes looks much like a block a few notes high, so every pile's takings read on the
// ground in front of it as well: the figure, whole, as it pops up when the money is taken, and a bar that fills as the
// notes rise. It lies where a player who steps on it takes the money, and goes with the money. Cut to hundreds with a
// k, as the money counter has it, a pile read "1.2k" through many visits, as if none paid.
TEST_P(DrawnSight, EveryPilesCounterReadsWhatItHoldsAndGoesWithTheMoney) {
    SkipTutorial();
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    int piles = 0;
    for (const Ref<BuildingMoneySpawner>& pile : CurrentScene().FindAll<BuildingMoneySpawner>()) {
        const Ref<Node> counter = pile->GetNode().Parent()->Find("Fittings")->Find("Takings");
        // The plaza's takings are never shown as a pile.
        if (!pile->GetNode().Get<Collider>()->IsLive() || !counter) continue;
        SCOPED_TRACE(pile->GetNode().Parent()->name);
        ++piles;
        const ui::Label& figure = *counter->GetInChildren<ui::Label>();
        const ui::Image& fill = *counter->FindDescendant("Bar")->Child(1).Get<ui::Image>();
        // Beside it, where the camera shows its counter in the middle of the screen, clear of the HUD's figures.
        Node& player = Player::Instance().GetNode();
        player.SetPosition(counter->Position() + Vec3{1.8f, 0, -1.8f});
        pile->Money = 0;
        pile->Income();
        const int visit = pile->Money;
        for (const auto& [amount, text, filled] : std::vector<std::tuple<int, std::string, float>>{
                 {visit, std::to_string(visit), static_cast<float>(visit) / 300},
                 {150, "150", 0.5f},
                 {300, "300", 1},
                 {1234, "1234", 1},
                 {1250, "1250", 1},
                 {23456, "23456", 1}}) {
            pile->Money = amount - visit;
            pile->Income();
            Run(0.05f);
            EXPECT_TRUE(counter->IsActive()) << amount;
            EXPECT_EQ(figure.Text(), text);
            EXPECT_FLOAT_EQ(fill.fillAmount, filled) << amount;
        }
        player.SetPosition(counter->Position());
        ASSERT_TRUE(RunUntil([&] { return pile->Money == 0; }, 2)) << "standing on the counter took no money";
        Run(0.05f);
        EXPECT_FALSE(counter->IsActive()) << "the counter outlived the money";
        player.SetPosition(player.Position() + Vec3{0, 0, -30});
        Run(0.1f);
    }
    EXPECT_GE(piles, 3);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, DrawnSight, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
