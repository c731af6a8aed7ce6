#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace VELMODEV {

/// Aids for the developer. A context is named after the message.
class DebugX {
public:
    static bool isDebugBuild();

    static void Log(const std::string& message, const engine::Ref<engine::Node>& context = nullptr);
    static void LogWarning(const std::string& message, const engine::Ref<engine::Node>& context = nullptr);
    static void LogError(const std::string& message, const engine::Ref<engine::Node>& context = nullptr);
    /// Raises an exception when the condition is false.
    static void Assert(bool condition);

    /// Such lines show only in an editor's scene view, which the game does not have.
    static void DrawLine(engine::Vec3 /*start*/, engine::Vec3 /*end*/, engine::Color /*color*/ = engine::kWhite,
                         float /*duration*/ = 0, bool /*depthTest*/ = true) {}
    static void DrawRay(engine::Vec3 start, engine::Vec3 dir, engine::Color color = engine::kWhite, float duration = 0,
                        bool depthTest = true) {
        DrawLine(start, start + dir, color, duration, depthTest);
    }
};

} // namespace VELMODEV
