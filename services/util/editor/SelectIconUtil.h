#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

/// Names the icons that mark nodes in an editor. The running game has no such icons, so nothing is changed.
namespace Tamberlo::SelectIconUtil {

enum class LabelIcon { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };

// clang-format off
enum class Icon {
    CircleGray, CircleBlue, CircleTeal, CircleGreen, CircleYellow, CircleOrange, CircleRed, CirclePurple,
    DiamondGray, DiamondBlue, DiamondTeal, DiamondGreen, DiamondYellow, DiamondOrange, DiamondRed, DiamondPurple,
};
// clang-format on

inline std::string IconName(LabelIcon icon) { return fmt::format("sv_label_{}", static_cast<int>(icon)); }
inline std::string IconName(Icon icon) { return fmt::format("sv_icon_dot{}_pix16_gizmo", static_cast<int>(icon)); }

inline void SetIconForObject(engine::Node& /*object*/, const engine::Sprite& /*picture*/) {}
inline void SetIcon(engine::Node& /*object*/, const std::string& /*contentName*/) {}
inline void SetIcon(engine::Node& object, LabelIcon icon) { SetIcon(object, IconName(icon)); }
inline void SetIcon(engine::Node& object, Icon icon) { SetIcon(object, IconName(icon)); }
inline void RemoveIcon(engine::Node& /*object*/) {}

} // namespace Tamberlo::SelectIconUtil
