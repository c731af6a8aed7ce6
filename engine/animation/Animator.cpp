/*
 * Plays clips on the nodes below an animator. In each update an animator on the roster first
 * follows its parameters and trigger, then moves its time on, shows the pose, fires the events it
 * has passed and, at the end of a clip that does not loop, enters the state that follows. The rig
 * is made when the first pose is shown and takes the nodes' transforms at that moment as the rest
 * pose, to which the clips' values are applied.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Roster.h"

namespace engine {

/// The nodes that a graph's clips move, looked up once.
class Animator::Rig {
public:
    Rig(Node& root, const AnimationGraph& graph) {
        for (const Clip& clip : graph.states) {
            // Every state gets a list, even an empty one, because Show looks it up by the state's
            // index. Tracks whose node is not found are left out.
            auto& bindings = bindingsOfState.emplace_back();
            for (const Track& track : clip.tracks) {
                const Ref<Node> node = Resolve(root, track.node);
                if (!node) continue;
                const std::size_t joint = JointOf(*node);
                joints[joint].channels |= Bit(track.channel);
                bindings.push_back({&track, joint});
            }
        }
    }

    /// The next blend starts from the pose now shown.
    void Freeze() {
        for (Joint& joint : joints) joint.frozen = joint.shown;
    }

    void Show(std::size_t state, float seconds, float blend) {
        // Starting from rest each time keeps values from piling up: a rest height of 2 and a track
        // at 0.5 show 2.5 in every frame. Joints that this state does not move return to rest.
        for (Joint& joint : joints) joint.shown = joint.rest;
        for (const auto& [track, joint] : bindingsOfState[state]) {
            Pose& pose = joints[joint].shown;
            const Vec3 value = track->curve(seconds);
            switch (track->channel) {
                case Channel::Position: pose.position += value; break;
                case Channel::Rotation: pose.rotation = pose.rotation * Euler(value); break;
                case Channel::Scale: pose.scale *= value; break;
            }
        }
        for (Joint& joint : joints) {
            Pose& pose = joint.shown;
            if (blend < 1) {
                pose = {Lerp(joint.frozen.position, pose.position, blend),
                        Slerp(joint.frozen.rotation, pose.rotation, blend),
                        Lerp(joint.frozen.scale, pose.scale, blend)};
            }
            Node* node = joint.node.Get();
            if (!node) continue;
            if (joint.channels & Bit(Channel::Position)) node->SetLocalPosition(pose.position);
            if (joint.channels & Bit(Channel::Rotation)) node->SetLocalRotation(pose.rotation);
            if (joint.channels & Bit(Channel::Scale)) node->SetLocalScale(pose.scale);
        }
    }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Joint {
        Ref<Node> node;
        Pose rest;
        Pose shown = rest;
        Pose frozen = rest;
        /// Those that any clip moves. The others are left to whoever else sets them.
        unsigned channels = 0;
    };
    struct Binding {
        const Track* track;
        // An index, since a pointer into the joints would dangle when the vector grows.
        std::size_t joint;
    };

    static unsigned Bit(Channel channel) { return 1U << static_cast<unsigned>(channel); }

    static Ref<Node> Resolve(Node& root, const std::string& name) {
        // An empty name means the root, a name with a slash is looked up as a path, and a plain
        // name as a descendant.
        if (name.empty()) return root;
        return name.find('/') == std::string::npos ? root.FindDescendant(name) : root.Find(name);
    }

    // Tracks for the same node share one joint, so their channels combine into one pose and its
    // rest is read only once.
    std::size_t JointOf(Node& node) {
        const auto known = std::ranges::find_if(joints, [&node](const Joint& joint) { return joint.node == &node; });
        if (known != joints.end()) return static_cast<std::size_t>(known - joints.begin());
        joints.push_back({node, {node.LocalPosition(), node.LocalRotation(), node.LocalScale()}});
        return joints.size() - 1;
    }

    std::vector<Joint> joints;
    std::vector<std::vector<Binding>> bindingsOfState;
};

Animator::Animator(std::shared_ptr<const AnimationGraph> animationGraph) : graph(std::move(animationGraph)) {
    // The first state is the one that OnDisable returns to, so the list must not be empty.
    if (graph->states.empty()) throw std::invalid_argument("An animator needs a state");
}

Animator::Animator(std::vector<Clip> clips)
    : Animator(std::make_shared<AnimationGraph>(AnimationGraph{.states = std::move(clips)})) {}

Animator::~Animator() = default;

void Animator::SetFloat(std::string_view parameter, float value) {
    parameters.insert_or_assign(std::string(parameter), value);
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 0 : found->second;
}

// Only noted here and taken up by the next Advance. A second trigger before then replaces the
// first, and an unknown one is ignored.
void Animator::SetTrigger(std::string_view trigger) {
    if (const auto found = graph->triggers.find(trigger); found != graph->triggers.end()) triggered = found->second;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!HasState(state)) return;
    // Recording the present choice stops the next Advance from taking it for a change and leaving
    // the played state at once.
    if (graph->choose) chosen = graph->choose(*this);
    Enter(state, 0);
    time = static_cast<double>(normalizedTime) * CurrentClip().length;
    // A start partway through must not fire events that sit exactly at the starting time.
    atEntry = time == 0;
    ShowPose();
}

bool Animator::HasState(std::string_view state) const {
    return std::ranges::find(graph->states, state, &Clip::name) != graph->states.end();
}

// Time is not wrapped, so a looping clip counts its passes: 5 seconds into a clip of 2 gives 2.5.
// A clip without length counts as finished.
float Animator::NormalizedTime() const {
    return CurrentClip().length > 0 ? static_cast<float>(time / CurrentClip().length) : 1;
}

void Animator::UpdateAll() {
    const Clock& clock = PerRun<Clock>();
    PerRun<Roster<Animator>>().ForEach([&clock](Animator& animator) {
        Guarded([&] { animator.Advance(animator.inRealTime ? clock.RealDelta() : clock.Delta()); });
    });
}

void Animator::OnEnable() { PerRun<Roster<Animator>>().Add(*this); }

void Animator::OnDisable() {
    PerRun<Roster<Animator>>().Remove(*this);
    // Switching off the component alone keeps the state. When the node itself is inactive, the
    // animator goes back to the first state, while its parameters stay.
    if (GetNode().IsActive()) return;
    chosen.clear();
    triggered.clear();
    Enter(graph->states.front().name, 0);
}

void Animator::Advance(float seconds) {
    FollowParameters();
    const Clip& clip = CurrentClip();
    const double from = time;
    // A finished clip no longer changes its pose, so showing it is skipped. The values from before
    // this step are tested, so the last frame of the clip and of a blend is still shown.
    const bool settled = !clip.loops && from >= clip.length && blendLeft == 0 && !atEntry;
    time += static_cast<double>(seconds) * speed;
    blendLeft = std::max(blendLeft - seconds, 0.0f);
    if (!settled) ShowPose();

    const unsigned entry = entries;
    if (time > from) FireEvents(from, time);
    // An event's handler may have entered another state, whose time must not be judged by the old
    // clip's length.
    if (entry != entries || clip.loops || time < clip.length) return;
    if (const auto next = graph->next.find(clip.name); next != graph->next.end())
        Enter(next->second, graph->blendSeconds);
}

void Animator::FollowParameters() {
    if (graph->choose) {
        const std::string_view wanted = graph->choose(*this);
        if (wanted != chosen) {
            // The first choice after being shown has nothing to blend from.
            const bool first = chosen.empty() && time == 0;
            chosen = wanted;
            if (wanted != CurrentClip().name) Enter(wanted, first ? 0 : graph->blendSeconds);
        }
    }
    // The trigger comes after the choice and so wins over it. It is cleared as it is taken, so it
    // acts once.
    if (!triggered.empty()) Enter(std::exchange(triggered, {}), graph->blendSeconds);
}

void Animator::Enter(std::string_view state, float blendSeconds) {
    const auto clip = std::ranges::find(graph->states, state, &Clip::name);
    if (clip == graph->states.end()) return;
    current = static_cast<std::size_t>(clip - graph->states.begin());
    time = 0;
    atEntry = true;
    ++entries;
    blendLeft = blendLength = blendSeconds;
    // Freezing the pose on show, even one in mid-blend, lets a new blend start without a jump.
    if (rig) rig->Freeze();
}

void Animator::FireEvents(double from, double to) {
    const Clip& clip = CurrentClip();
    const bool includeFrom = std::exchange(atEntry, false);
    if (clip.events.empty()) return;

    const unsigned entry = entries;
    const bool repeats = clip.loops && clip.length > 0;
    const auto passAt = [&](double seconds) { return repeats ? Truncate(seconds / clip.length) : 0; };
    // A step may cross several passes of a loop. With a length of 1, going from 0.9 to 2.1 visits
    // passes 0 to 2, and an event at 0.5 fires once, at 1.5.
    for (int pass = passAt(from); pass <= passAt(to); ++pass) {
        for (const ClipEvent& event : clip.events) {
            const double at = static_cast<double>(pass) * clip.length + std::min(event.time, clip.length);
            // An event exactly at the start of the step was fired by the step before, unless the
            // state has just been entered.
            if (at > to || at < from || (at == from && !includeFrom)) continue;
            for (int i = 0; i < GetNode().ComponentCount(); ++i) {
                Guarded([&] { GetNode().ComponentAt(i).OnAnimationEvent(event.name); });
            }
            if (entry != entries) return;
        }
    }
}

void Animator::ShowPose() {
    if (!rig) rig = std::make_unique<Rig>(GetNode(), *graph);
    const Clip& clip = CurrentClip();
    const double length = clip.length;
    // Rounding down also wraps negative times: -0.5 in a looping clip of 2 becomes 1.5. Other
    // clips hold their first or last pose.
    const double inClip =
        clip.loops && length > 0 ? time - std::floor(time / length) * length : std::clamp(time, 0.0, length);
    // With 0.05 left of a blend of 0.2 the new pose weighs 0.75. A blend of no length takes the
    // other branch and never divides by zero.
    rig->Show(current, static_cast<float>(inClip), blendLeft > 0 ? 1 - blendLeft / blendLength : 1);
}

} // namespace engine
