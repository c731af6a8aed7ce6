/*
 * Shows one child and hides its siblings; the selected stage's number is the index, so children
 * must stand in stage order.
 */
#include "game/core/pool/Looks.h"

#include "engine/core/EnumNames.h"
#include "game/core/save/DataManager.h"

namespace VELMODEV {

using namespace engine;

void ShowOnlyChild(const Node& parent, int index) {
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(i == index);
}

void ShowStageLook(const Node& parent) { ShowOnlyChild(parent, IntOf(DataManager::user().SelectedStage)); }

} // namespace VELMODEV
