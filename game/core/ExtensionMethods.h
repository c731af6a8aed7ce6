#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"

namespace VELMODEV {

/// Flights of carried things and of money, the short money text and the global cancel flag.
class ExtensionMethods {
public:
    static constexpr std::string_view attachPointPelvis = "Pelvis _AttachPoint";

    /// Set while a stage is being left. Long-running loops end when they find it so.
    static bool& isCancel();

    /// Flies a node along a raised curve to `destPos`: 0.4 s for food, 0.1 s into the pool, else 0.2 s, of which a
    /// flight to the `player` takes 70%. It lands under `_parent` at the height of `destPos` or, with `ancher`, at
    /// `completePos`. With neither a parent nor `pushToPool` there is no flight: `destPos` is taken as a local
    /// position.
    static engine::Task MoveObject(engine::Ref<engine::Node> moveTf, engine::Vec3 destPos,
                                   engine::Ref<engine::Node> _parent = nullptr, bool pushToPool = false,
                                   bool player = false, bool ancher = false, engine::Vec3 completePos = engine::kZero,
                                   bool food = false);
    /// Flies money to just above a moving target, and ends with a tick, a chime and a pulse of the money bar.
    static engine::Task MoveInRandomArc(engine::Ref<engine::Node> moveTf, engine::Ref<engine::Node> destPos,
                                        bool pushToPool);
    /// The same across the screen.
    static engine::Task MoveInRandomArcUI(engine::Ref<engine::Node> moveTf, engine::Ref<engine::Node> destPos,
                                          bool pushToPool);

    /// "999", "1.0k", "12.3k": always cut, never rounded.
    static std::string Convert(int integer);
    static std::string Convert(float floatprise);

    /// Returns every descendant to the pool.
    static void ReturnChilds(const engine::Node& tf);
    static engine::Vec3 ToXZ(engine::Vec2 v) { return {v.x, 0, v.y}; }
    /// The message and, on a line of its own, what is known of where the error came from.
    static std::string GetFullException(const std::exception& e);
};

} // namespace VELMODEV
