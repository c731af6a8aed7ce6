/*
 * Opens a pooled speech bubble when a collider of the chosen layer enters the area, and closes it
 * when one leaves.
 */
#include "game/ui/hire/UIHireWorker.h"

#include "engine/physics/Collider.h"
#include "game/core/pool/ObjectPool.h"
#include "game/ui/hire/UIScription.h"

using namespace engine;

namespace VELMODEV {

void UIHireWorker::OnTriggerEnter(Collider& other) {
    if (other.GetNode().layer == LayerNamed(colLayer)) PopUpUI();
}

void UIHireWorker::OnTriggerExit(Collider& other) {
    if (other.GetNode().layer == LayerNamed(colLayer)) CloseUI();
}

void UIHireWorker::PopUpUI() {
    CloseUI();
    ui = ObjectPool::Instance().GetObjectFromPool("UIScription");
    ui->SetActive(true);
    UIScription& bubble = *ui->Get<UIScription>();
    // Has to be set before Init, which reads it to place the bubble.
    bubble.targetTransform = GetNode();
    bubble.Init(ScriptionType::HireWorker);
}

void UIHireWorker::CloseUI() {
    // The target also marks the owner. A bubble that has finished has lost its target, so it is
    // not returned twice.
    if (ui && ui->Get<UIScription>()->targetTransform == &GetNode()) ObjectPool::Instance().ReturnObjectToPool(*ui);
    ui = nullptr;
}

} // namespace VELMODEV
