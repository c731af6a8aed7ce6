#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/core/Singleton.h"

namespace VELMODEV {

enum class ResourcesPath {
    GlobalSprites,
    Stage1Sprites,
    Stage2Sprites,
    Stage3Sprites,
    Stage4Sprites,
    Stage5Sprites,
    Stage6Sprites,
    Stage7Sprites
};

/// The sprites of the stage being played and those that all stages share, by name. It lives for the whole run.
class ResourcesPoolingManager : public Singleton<ResourcesPoolingManager> {
public:
    /// The folder of each kind of sprite.
    static const std::map<ResourcesPath, std::string> resourcesPathDic;

    /// Where a name is in both folders, the stage's own sprite is the one.
    engine::Task SpriteLoad(Stage stage);
    /// None for an unknown name.
    engine::Sprite GetSprite(const std::string& Key) const;

    static std::vector<engine::Sprite> GetSpritesAll(ResourcesPath renderingPath);
    /// One sprite of any folder, past the cache.
    static engine::Sprite NextStageSprite(ResourcesPath stage, const std::string& key);

private:
    void OnCreate() override;

    std::map<std::string, engine::Sprite> StageImage;
};

} // namespace VELMODEV
