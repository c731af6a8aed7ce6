/*
 * Gives buttons their feedback by scaling or moving nodes. Down and Up add equal and opposite
 * steps to the current position, so the pieces return only when both are applied.
 */
#include "game/ui/widgets/ButtonFeedback.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace VELMODEV {

void OnClickButtonScale::OnPointerEnter(const ui::Pointer& /*pointer*/) { GetNode().SetLocalScale(onClickScale); }

void OnClickButtonScale::OnPointerExit(const ui::Pointer& /*pointer*/) { GetNode().SetLocalScale(1); }

void OnClickButtonText::Shift(float rise) {
    if (!button->interactable) return;
    for (Node* piece : {&text->GetNode(), &image->GetNode()})
        piece->SetLocalPosition(piece->LocalPosition() + kUp * rise);
}

} // namespace VELMODEV
