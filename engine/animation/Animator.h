#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Node.h"

namespace engine {

class Animator;

/// The states of an animator and the rules that choose between them. Many animators can share one.
struct AnimationGraph {
    /// A state bears the name of its clip. The first is where the animator starts.
    std::vector<Clip> states;
    /// Asked every update, if set: the state that the animator's float and bool parameters call for, or empty to stay.
    /// A state is entered when the answer changes, so Play overrides it until then.
    std::function<std::string_view(const Animator&)> choose;
    /// Trigger parameter to the state that it starts.
    std::map<std::string, std::string, std::less<>> triggers;
    /// State to the state that follows when its clip ends.
    std::map<std::string, std::string, std::less<>> next;
    /// Seconds of cross-fade for changes made by parameters.
    float blendSeconds = 0.12f;
};

/// Plays clips on the nodes below it and sends their events to the components of its own node. Nodes that the current
/// clip leaves out return to their rest pose. A disabled animator holds its pose; a hidden one starts over when shown.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimationGraph> graph);
    /// With one state per clip and no rules.
    explicit Animator(std::vector<Clip> clips);
    ~Animator() override;

    float speed = 1;
    /// Whether it ignores the time scale.
    bool inRealTime = false;

    void SetFloat(std::string_view parameter, float value);
    /// 0 when never set.
    float GetFloat(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
    /// Starts the trigger's state at the next update. An unknown trigger is ignored.
    void SetTrigger(std::string_view trigger);

    /// Enters a state at a fraction of its clip and shows that pose at once, also when disabled. Seeking fires no
    /// events. An unknown state is ignored.
    void Play(std::string_view state, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    const Clip& CurrentClip() const { return graph->states.at(current); }
    const std::vector<Clip>& Clips() const { return graph->states; }
    /// Passes of the current clip so far: 0.5 half way, 2.5 half way through the third pass.
    float NormalizedTime() const;

    /// Advances every live animator; called by the runtime.
    static void UpdateAll();

private:
    class Rig;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void FollowParameters();
    void Enter(std::string_view state, float blendSeconds);
    void FireEvents(double from, double to);
    void ShowPose();

    std::shared_ptr<const AnimationGraph> graph;
    std::unique_ptr<Rig> rig;
    std::map<std::string, float, std::less<>> parameters;
    std::string chosen;
    std::string triggered;
    std::size_t current = 0;
    double time = 0;
    /// Whether an event at exactly `time` is still to fire.
    bool atEntry = true;
    unsigned entries = 0;
    float blendLeft = 0;
    float blendLength = 0;
};

} // namespace engine
