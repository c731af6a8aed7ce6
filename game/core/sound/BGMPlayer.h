#pragma once

#include "game/core/Fwd.h"
#include "game/core/Singleton.h"

namespace VELMODEV {

/// Starts the stage's music with its scene.
class BGMPlayer : public Singleton<BGMPlayer> {
public:
    /// Plays the selected stage's track from its beginning.
    void SetBGM();

private:
    void OnStart() override { SetBGM(); }
};

} // namespace VELMODEV
