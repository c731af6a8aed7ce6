/*
 * Keeps one stage's sprites at hand by name: SpriteLoad refills the cache, GetSprite answers from
 * it, and the static lookups go straight to the folders.
 */
#include "game/core/pool/ResourcesPoolingManager.h"

#include "engine/async/Wait.h"
#include "engine/render/Sprites.h"

using namespace engine;

namespace VELMODEV {

const std::map<ResourcesPath, std::string> ResourcesPoolingManager::resourcesPathDic = [] {
    std::map<ResourcesPath, std::string> folders{{ResourcesPath::GlobalSprites, "Pools/Sprites/Global/"}};
    // GlobalSprites is 0, so a stage's folder is the stage's number plus one; SpriteLoad relies on
    // the same sum.
    for (const Stage stage : kStages) {
        folders.emplace(static_cast<ResourcesPath>(IntOf(stage) + 1), fmt::format("Pools/Sprites/{}/", NameOf(stage)));
    }
    return folders;
}();

void ResourcesPoolingManager::OnCreate() {
    Singleton::OnCreate();
    GetNode().KeepAcrossScenes();
}

Task ResourcesPoolingManager::SpriteLoad(Stage stage) {
    const auto take = [this](ResourcesPath folder) {
        // try_emplace keeps the first sprite of a name, so the stage's folder has to be taken
        // before the shared one.
        for (const Sprite& sprite : GetSpritesAll(folder)) StageImage.try_emplace(sprite.Name(), sprite);
    };
    StageImage.clear();
    take(static_cast<ResourcesPath>(IntOf(stage) + 1));
    // Checked before the shared sprites go in, since they would hide an empty stage folder. The
    // cache then stays empty, shared names included.
    if (StageImage.empty()) {
        LogError("선택한 스테이지에 이미지가 없습니다.");
        co_return;
    }
    take(ResourcesPath::GlobalSprites);
    co_await NextFrame();
}

Sprite ResourcesPoolingManager::GetSprite(const std::string& Key) const {
    const auto entry = StageImage.find(Key);
    return entry == StageImage.end() ? Sprite() : entry->second;
}

std::vector<Sprite> ResourcesPoolingManager::GetSpritesAll(ResourcesPath renderingPath) {
    return PerRun<Sprites>().InFolder(resourcesPathDic.at(renderingPath));
}

Sprite ResourcesPoolingManager::NextStageSprite(ResourcesPath stage, const std::string& key) {
    return PerRun<Sprites>().Find(resourcesPathDic.at(stage) + key);
}

} // namespace VELMODEV
