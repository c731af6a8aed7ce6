#pragma once

#include "engine/tween/Timeline.h"

namespace engine::tween {

/// Advances every tween once a frame, oldest first.
class TweenPlayer {
public:
    ~TweenPlayer();

    void Add(std::shared_ptr<Timeline> timeline) { playing.push_back(std::move(timeline)); }
    void Reserve(std::size_t count) { playing.reserve(count); }
    void Step();
    /// A snapshot of the live tweens whose target passes a test.
    std::vector<std::shared_ptr<Timeline>> Select(const std::function<bool(const Object&)>& test) const;

private:
    std::vector<std::shared_ptr<Timeline>> playing;
};

} // namespace engine::tween
