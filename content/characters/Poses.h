#pragma once

#include <memory>

#include "engine/animation/Animator.h"

namespace content {

/// Which set of poses a figure knows, and so what the numbers of its "AnimState" parameter mean.
enum class Role { Player, Visitor, Worker };

/// The run's one graph for a role. Every role starts in "Idle" and also knows "waving".
std::shared_ptr<const engine::AnimationGraph> PosesOf(Role role);

} // namespace content
