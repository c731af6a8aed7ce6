#pragma once

namespace content {

/// The models "Player_<name>" and their portraits "Skin_<name>" that the table SkinSetting_Player names.
void RegisterPlayerSkins();

} // namespace content
