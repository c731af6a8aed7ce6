/*
 * Describes how figures move as small sets of numbers and turns these into looping clips and one
 * animation graph per role. A Pose gives each joint a Motion, a sine swing about a rest value, and
 * ClipOf makes tracks of those that are not zero. A role's graph holds its clips and a choose
 * function, which reads the animator's parameters and returns the name of the state to play. Names
 * hold this together: each name that choose can return needs a clip, and the name arrays must keep
 * the order of the enumerations that index them.
 */
#include "content/characters/Poses.h"

#include <array>
#include <cmath>

#include "engine/core/PerRun.h"
#include "game/characters/AnimStates.h"

using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

/// A joint held at `rest` and rocked to either side of it by `swing`, `beats` times in a pass of the clip.
/// For a limb, negative x raises it forwards and positive z outwards.
struct Motion {
    Vec3 rest = kZero;
    Vec3 swing = kZero;
    // A whole number, so that the sine ends a pass where it began and the loop has no jump.
    float beats = 1;
    // In turns of the sine, not seconds: 0.25 starts at the far end of the swing, 0.5 starts
    // towards the other side.
    float phase = 0;

    // Half a turn later the sine has the opposite sign, so this motion is at one end of its swing
    // when the original is at the other.
    Motion Opposed() const { return {rest, swing, beats, phase + 0.5f}; }
};

/// Two limbs, both described as if they were on the right.
struct Pair {
    Motion right;
    Motion left;
};

Pair Together(const Motion& motion) { return {motion, motion}; }
Pair InTurn(const Motion& motion) { return {motion, motion.Opposed()}; }

// The defaults make up the idle stance, so a pose names only what differs from it. To stop a
// default motion, such as the sway of the head, a pose must set it to an empty one, as
// "Photograph" does.
struct Pose {
    float seconds = 2;
    /// Of the hips: how far they move, and how they turn.
    Motion lift{.swing = {0, 0.008f, 0}};
    Motion hips;
    Motion body;
    Motion head{.swing = {0, 0, 2.5f}, .phase = 0.2f};
    Pair arms = Together({{0, 0, 16}, {0, 0, 3}});
    Pair legs;
    /// How far the arms stretch. At their own length, raised hands would be lost beside so big a head.
    float reach = 1;
};

Clip ClipOf(std::string name, const Pose& pose) {
    Clip clip{.name = std::move(name), .length = pose.seconds, .loops = true};
    const auto add = [&](const char* joint, Channel channel, const Motion& motion, Vec3 mirror = kOne) {
        // A motion without rest or swing gets no track.
        if (motion.rest == kZero && motion.swing == kZero) return;
        clip.tracks.push_back({joint, channel, [motion, mirror, length = pose.seconds](float seconds) {
                                   // For the player's walk of 0.44 s, 0.11 s is a quarter turn and
                                   // the sine is 1: the right leg is 48 degrees back, and the
                                   // left, half a turn later, 48 degrees forwards.
                                   const float turns = seconds / length * motion.beats + motion.phase;
                                   return (motion.rest + motion.swing * std::sin(2 * kPi * turns)) * mirror;
                               }});
    };
    // Mirrors a rotation from right to left: pitch stays, yaw and roll change sign. An arm held 16
    // degrees outwards thus gets z 16 on the right and -16 on the left.
    constexpr Vec3 kLeft{1, -1, -1};
    add("Hips", Channel::Position, pose.lift);
    add("Hips", Channel::Rotation, pose.hips);
    add("Body", Channel::Rotation, pose.body);
    add("Skull", Channel::Rotation, pose.head);
    add("Arm_R", Channel::Rotation, pose.arms.right);
    add("Arm_L", Channel::Rotation, pose.arms.left, kLeft);
    if (pose.reach != 1) {
        // Takes no mirror, as kLeft would make two of the scales negative and turn the left arm
        // inside out.
        for (const char* arm : {"Arm_R", "Arm_L"}) add(arm, Channel::Scale, {{1, pose.reach, 1}});
    }
    add("Leg_R", Channel::Rotation, pose.legs.right);
    add("Leg_L", Channel::Rotation, pose.legs.left, kLeft);
    return clip;
}

/// Up and down twice in a pass, from the ground to `height`.
Motion Hop(float height, float beats = 2) { return {{0, height / 2, 0}, {0, height / 2, 0}, beats, 0.25f}; }

Pose Reaching(Pose pose) {
    pose.reach = 1.45f;
    return pose;
}

// Replaces arms and body but keeps the timing, legs and hop, so "WalkCarry" steps exactly as
// "Walk" does.
Pose Carrying(Pose pose) {
    pose.arms = Together({{-82, 0, 4}});
    pose.body = {{-4, 0, 0}};
    return Reaching(pose);
}

// The head turns back by the lean of the body that carries it, so the face stays level. The arms
// swing with the opposite sign to the legs, so each arm goes forwards as the leg on its side goes
// back.
Pose Stride(float seconds, float degrees, float lean) {
    return {.seconds = seconds,
            .lift = Hop(0.05f),
            .body = {{lean, 0, 0}, {0, 7, 0}},
            .head = {{-lean, 0, 0}, {0, -5, 3}},
            .arms = InTurn({{0, 0, 17}, {-degrees, 0, 0}}),
            .legs = InTurn({kZero, {degrees, 0, 0}})};
}

/// On a seat whose top is at the figure's origin.
Pose Seated(float seconds, const Pair& arms, const Motion& body = {}, float kick = 6) {
    return {.seconds = seconds,
            .lift = {{0, -0.2f, 0}},
            .body = body,
            .arms = arms,
            .legs = InTurn({{-78, 8, 0}, {kick, 0, 0}})};
}

const Pair kHoldingOn = Together({{-62, 0, 6}});
// The arms swing between 113 and 135 degrees outwards, so the hands stay above the shoulders.
const Motion kCheering{{12, 0, 124}, {0, 0, 11}};

Pose Thrilled() { return Reaching(Seated(0.9f, InTurn(kCheering), {{-6, 0, 0}, {0, 0, 6}}, 14)); }

Pose Dance() {
    return {.seconds = 0.9f,
            .lift = Hop(0.12f),
            .hips = {kZero, {0, 28, 7}},
            .head = {kZero, {0, 0, -11}},
            .arms = InTurn({{-15, 0, 88}, {0, 0, 44}}),
            .legs = InTurn({{0, 0, 12}, {-14, 0, 14}})};
}

/// Standing, with the right arm busy.
Pose Gesture(float seconds, const Motion& rightArm) {
    // The left arm keeps its default until a caller sets it, as the conjuring and hammering poses
    // do.
    Pose pose{.seconds = seconds, .body = {kZero, {0, 0, 3}}};
    pose.arms.right = rightArm;
    return pose;
}

std::vector<Clip> CommonClips(const Pose& walk) {
    return {ClipOf("Idle", {}), ClipOf("Walk", walk), ClipOf("IdleCarry", Carrying({})),
            ClipOf("WalkCarry", Carrying(walk)), ClipOf("waving", Gesture(0.7f, {{-15, 0, 118}, {0, 0, 20}}))};
}

/// The state that the "AnimState" parameter names in a list that follows its enumeration.
template <std::size_t count>
std::string_view Chosen(const Animator& animator, const std::array<std::string_view, count>& states) {
    // The float parameter is cut to an index, and at() throws if it lies past the end of the list.
    const std::string_view state = states.at(static_cast<std::size_t>(animator.GetFloat(kAnimStateParameter)));
    if (!animator.GetBool(kCarriageStateParameter)) return state;
    // Only standing and walking have a carrying version; in other states the flag changes nothing.
    // With the flag set, "Walk" becomes "WalkCarry" while "Sit" stays "Sit".
    return state == "Idle" ? "IdleCarry" : state == "Walk" ? "WalkCarry" : state;
}

AnimationGraph PlayerGraph() {
    // The left leg stands still on the board, 0.11 up, while the right one pushes between 12 and
    // 64 degrees back.
    const Pose scoot{.seconds = 0.8f,
                     .lift = {{0, 0.11f, 0}},
                     .body = {{9, 0, 0}},
                     .head = {{-9, 0, 0}},
                     .arms = Together({{-80, 0, 2}}),
                     .legs = {.right = {{38, 0, 6}, {26, 0, 0}}, .left = {{-6, 0, -12}}}};
    const Pose glide{.lift = {{0, 0.19f, 0}}, .body = {{7, 0, 0}, {0, 0, 2}}, .arms = Together({{-78, 0, 2}})};
    const Pose fly{.seconds = 1.4f,
                   .lift = {{0, 0.22f, 0}, {0, 0.04f, 0}},
                   .hips = {kZero, {3, 0, 2}, 1, 0.25f},
                   .body = {{14, 0, 0}},
                   .head = {{-14, 0, 0}},
                   .arms = Together({{-62, 0, -18}}),
                   .legs = Together({{-25, 0, 16}, {8, 0, 0}})};

    AnimationGraph graph{.states = CommonClips(Stride(0.44f, 48, 7))};
    graph.states.insert(graph.states.end(),
                        {ClipOf("Dance", Reaching(Dance())),
                         ClipOf("Clap", {.seconds = 0.35f, .arms = Together({{-88, 0, -16}, {0, 0, 18}})}),
                         ClipOf("Sit", Seated(2, kHoldingOn)), ClipOf("Thrill", Thrilled()),
                         ClipOf("Photograph", {.body = {{5, 0, 0}}, .head = {}, .arms = Together({{-112, 0, -6}})}),
                         ClipOf("Offer", Gesture(2, {{-90, 0, 0}})), ClipOf("KickScooter", scoot),
                         ClipOf("Segway", glide), ClipOf("Broom", fly)});
    graph.choose = [](const Animator& animator) {
        constexpr std::array<std::string_view, 8> kStates{"Idle", "Walk",   "Dance",      "Clap",
                                                          "Sit",  "Thrill", "Photograph", "Offer"};
        constexpr std::array<std::string_view, 4> kVehicles{"", "KickScooter", "Segway", "Broom"};
        const auto vehicle = static_cast<std::size_t>(animator.GetFloat(kRideStateParameter));
        // Relies on idle and walking being the lowest values of the enumeration. Later states,
        // such as sitting, take precedence over the vehicle, whose prop then hides as well.
        const bool onFoot = animator.GetFloat(kAnimStateParameter) <= static_cast<float>(PlayerAnimState::isWalking);
        // A vehicle's pose ignores whether the player carries something. Index 0 means no vehicle
        // and is tested first, so the first entry of kVehicles is only a placeholder.
        return vehicle != 0 && onFoot ? kVehicles.at(vehicle) : Chosen(animator, kStates);
    };
    return graph;
}

AnimationGraph VisitorGraph() {
    Pose chat = Seated(1.6f, {.right = {{-75, 0, 12}, {-22, 0, 0}, 2}, .left = {{-58, 0, 6}}});
    chat.head = {kZero, {6, 0, 5}, 2};
    Pose conjure = Gesture(0.8f, {{0, 0, 30}});
    // Here the left arm does the work. It is still described as if on the right, because ClipOf
    // mirrors it.
    conjure.arms.left = {{-85, 0, 35}, {-25, 0, 18}};
    // Hips, arms and legs share one beat and phase, so the limbs are spread widest at the top of
    // the jump: the legs go from 0 at the ground to 24 degrees outwards.
    const Pose jump{.seconds = 0.62f,
                    .lift = Hop(0.3f, 1),
                    .arms = Together({{-10, 0, 85}, {0, 0, 45}, 1, 0.25f}),
                    .legs = Together({{8, 0, 12}, {8, 0, 12}, 1, 0.25f})};
    // The hips shake sideways by 0.012 about six times a second, which reads as trembling.
    const Pose cower{.seconds = 0.16f,
                     .lift = {{0, -0.03f, 0}, {0.012f, 0, 0}},
                     .body = {{-14, 0, 0}},
                     .head = {{10, 0, 0}, {0, 7, 0}},
                     .arms = Together({{-118, 0, -4}}),
                     .legs = Together({{-16, 0, 14}})};

    AnimationGraph graph{.states = CommonClips(Stride(0.6f, 36, 3))};
    graph.states.insert(
        graph.states.end(),
        {ClipOf("Sit", Seated(2, kHoldingOn)), ClipOf("Thrill", Thrilled()),
         ClipOf("SitStill", Seated(2.4f, Together({{-40, 0, 10}}))),
         ClipOf("HandsUp", Reaching(Seated(0.6f, Together(kCheering), {{-8, 0, 0}, {4, 0, 0}}))), ClipOf("Chat", chat),
         ClipOf("Conjure", conjure), ClipOf("Jump", Reaching(jump)), ClipOf("Cower", cower)});
    graph.choose = [](const Animator& animator) {
        constexpr std::array<std::string_view, 10> kStates{"Idle",    "Walk", "Sit",     "Thrill", "SitStill",
                                                           "HandsUp", "Chat", "Conjure", "Jump",   "Cower"};
        return Chosen(animator, kStates);
    };
    return graph;
}

AnimationGraph WorkerGraph() {
    // With nothing to do: on its feet at home, rocking on its toes and looking about for the next job.
    const Pose ready{.seconds = 4,
                     .lift = {{0, 0.012f, 0}, {0, 0.012f, 0}, 4, 0.25f},
                     .body = {kZero, {0, 7, 0}},
                     .head = {{-4, 0, 0}, {0, 26, 0}},
                     .arms = Together({{10, 0, 14}, {4, 0, 2}, 4})};
    Pose hammer = Gesture(0.42f, {{-88, 0, 24}, {-38, 0, 0}});
    // Moves against the arm: as the arm rises to -126 degrees the body straightens to 7, and as it
    // falls to -50 the body leans in to 17.
    hammer.body = {{12, 0, 0}, {-5, 0, 0}};
    hammer.arms.left = {{-50, 0, 8}};

    AnimationGraph graph{.states = CommonClips(Stride(0.54f, 40, 5))};
    graph.states.insert(
        graph.states.end(),
        {ClipOf("Ready", ready), ClipOf("Type", {.seconds = 1.6f, .arms = InTurn({{-72, 0, 2}, {12, 0, 0}, 5})}),
         ClipOf("Guide", Gesture(1.3f, {{-25, 0, 100}, {0, 0, 22}})), ClipOf("Mend", hammer),
         ClipOf("Dance", Reaching(Dance()))});
    graph.choose = [](const Animator& animator) {
        constexpr std::array<std::string_view, 7> kStates{"Idle", "Walk", "Ready", "Type", "Guide", "Mend", "Dance"};
        return Chosen(animator, kStates);
    };
    return graph;
}

struct Graphs {
    // The order must match the values of Role, which PosesOf uses as the index. Figures of one
    // role share a graph, hence the pointer to const.
    std::array<std::shared_ptr<const AnimationGraph>, 3> byRole{std::make_shared<AnimationGraph>(PlayerGraph()),
                                                                std::make_shared<AnimationGraph>(VisitorGraph()),
                                                                std::make_shared<AnimationGraph>(WorkerGraph())};
};

} // namespace

std::shared_ptr<const AnimationGraph> PosesOf(Role role) {
    return PerRun<Graphs>().byRole.at(static_cast<std::size_t>(role));
}

} // namespace content
