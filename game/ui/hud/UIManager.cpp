#include "game/ui/hud/UIManager.h"

#include "game/core/pool/ObjectPool.h"
#include "game/ui/hud/UIPopUpMoney.h"

using namespace engine;

namespace VELMODEV {

void UIManager::SetPopUpUI(GoodsType /*type*/, Vec3 pos, int value) {
    ObjectPool::Instance().GetObjectFromPool(_key).Get<UIPopUpMoney>()->UIMonneySetting(pos, value);
}

} // namespace VELMODEV
