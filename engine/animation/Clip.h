#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

/// A value at a time in seconds; `ease` shapes the way to it from the key before.
struct Key {
    float time = 0;
    Vec3 value;
    Ease ease = Ease::InOutSine;
};

/// A value over time in seconds.
using Curve = std::function<Vec3(float seconds)>;

/// The curve through keys in rising order of time, level before the first and after the last.
Curve Keyed(std::vector<Key> keys);

/// Channels are relative to the pose that the node had when the animator first met it, its rest pose.
enum class Channel {
    Position, ///< Added to the rest position.
    Rotation, ///< Euler degrees, applied within the rest rotation; keys may run past 360 to spin.
    Scale, ///< Multiplies the rest scale.
};

struct Track {
    /// The name of the first such node below the animator, or a path with slashes; empty for the animator's own node.
    /// A track whose node is missing is skipped, so models may share a clip.
    std::string node;
    Channel channel = Channel::Position;
    Curve curve;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

/// Motion of the nodes under an animator.
struct Clip {
    std::string name;
    float length = 1;
    bool loops = false;
    std::vector<Track> tracks;
    /// In rising order of time.
    std::vector<ClipEvent> events;
};

} // namespace engine
