/*
 * Opens the stage map from the HUD and closes it on request. MoveMap hands the new-stage flag to
 * the map before clearing it, so one visit gets the celebration.
 */
#include "game/ui/map/UI_MapBTN.h"

#include "engine/animation/Animator.h"
#include "game/core/pool/ObjectPool.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/map/UIMap.h"

using namespace engine;

namespace VELMODEV {

void UI_MapBTN::MoveMap() {
    const Ref<Node> screen = UIIndicator::Instance().TakeScreen("UI_Map");
    // Without a screen the flag stays set, and the news waits for the next press.
    if (!screen) return;
    stageSelectorUI = screen;
    screen->Get<UIMap>()->Initialized(newMapOpen);
    NewMapOpenAnim(false);
}

void UI_MapBTN::NewMapOpenAnim(bool newmapopen) {
    newMapOpen = newmapopen;
    Sibling<Animator>()->Play(newmapopen ? "MapMove" : "MapIdle");
}

void UI_MapBTN::MapBtnOnOff(bool OnOff) {
    if (OnOff || !stageSelectorUI || !stageSelectorUI->IsActiveSelf()) return;
    ObjectPool::Instance().ReturnObjectToPool(*stageSelectorUI);
    UIIndicator::Instance().RestoreEffects();
}

} // namespace VELMODEV
