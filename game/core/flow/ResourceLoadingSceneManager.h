#pragma once

#include <string>

#include "engine/async/Task.h"

namespace VELMODEV {

class ResourceLoadingSceneManager {
public:
    /// Loads a stage's sprites, the pool and its scene, wakes its pads, and ends in the first playable frame. The task
    /// belongs to the run, not to the scene that it replaces.
    static engine::Task LoadSceneAsync(std::string sceneName);
};

} // namespace VELMODEV
