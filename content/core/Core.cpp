#include "content/core/Core.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/Templates.h"
#include "game/core/flow/DBLoader.h"
#include "game/core/flow/SceneChanger.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/core/sound/BGMPlayer.h"
#include "game/core/sound/SoundIniter.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/map/UIMap.h"

using namespace engine;
using namespace VELMODEV;

namespace content {
namespace {

/// How far the camera stands from the player.
constexpr float kCameraDistance = 17.5f;

/// What happens next to the player is at full volume; what is well off the screen is not heard.
void BuildSoundPlayer(Node& node) {
    auto& source = node.Add<AudioSource>();
    source.rolloffMode = AudioRolloffMode::Linear;
    source.minDistance = 3;
    source.maxDistance = 11;
    source.spread = 90;
    node.Add<SoundPlayer>();
    node.SetActive(false);
}

/// The plain way to the stage map: showing it opens the map.
class StageSelector : public engine::Component {
    void OnUpdate() override {
        ObjectPool::Instance().ReturnObjectToPool(GetNode());
        if (const auto map = UIIndicator::Instance().TakeScreen("UI_Map")) map->Get<UIMap>()->Initialized(false);
    }
};

} // namespace

void RegisterCore() {
    Templates& templates = PerRun<Templates>();
    templates.Add("Pools/Obj/SoundPlayer", BuildSoundPlayer);
    templates.Add("Pools/UI/StageSelector", [](Node& node) { node.Add<StageSelector>(); });
}

void AddGameBootObjects(Node& root) {
    root.AddChild("ObjectPool").Add<ObjectPool>();
    root.AddChild("ResourcesPoolingManager").Add<ResourcesPoolingManager>();
    root.AddChild("DBLoader").Add<DBLoader>();
    root.AddChild("SceneChanger").Add<SceneChanger>();
}

void AddStageSound(Node& root, Node& camera) {
    Node& sound = root.AddChild("Sound");
    sound.Add<BGMPlayer>();
    sound.Add<SoundIniter>();
    camera.AddChild("Ears", kForward * kCameraDistance).Add<AudioListener>();
}

} // namespace content
