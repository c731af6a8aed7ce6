#pragma once

#include "engine/scene/Node.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

/// The HUD's map button. It bounces from the moment a new stage opens until the map is looked at.
class UI_MapBTN : public engine::Component {
public:
    engine::Ref<engine::Node> stageSelectorUI;
    bool newMapOpen = false;

    void MoveMap();
    void NewMapOpenAnim(bool newmapopen);
    void MapAnimStart() { NewMapOpenAnim(true); }
    /// False closes an open map and leaves the player to the caller; true does nothing.
    void MapBtnOnOff(bool OnOff);
};

} // namespace VELMODEV
