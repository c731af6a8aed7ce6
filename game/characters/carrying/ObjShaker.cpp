/*
 * Stands the carried items in the holder for the current ride state, bends them into a curve and
 * fades them while they cover something readable on the screen. A new item gets its slot from
 * SetHolderChildPos; once it has landed, SetAngle leans the whole tower again and Bounce plays the
 * landing. The fade runs apart from that, in each late update. Both work on objHolder, which must
 * be set beforehand: even HolderSet resets the old holder before it switches.
 */
#include "game/characters/carrying/ObjShaker.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/Player.h"
#include "game/ui/Fwd.h"
#include "game/ui/widgets/CanvasSetCam.h"
#include "game/ui/widgets/Legible.h"

using namespace engine;

namespace VELMODEV::Component::Stackable {

void ObjShaker::HolderSet() {
    const Player& player = Player::Instance();
    Node& holder = GetNode().Child(IntOf(player.rideState));
    if (objHolder == &holder) return;

    // A hop under way stays with the tower rather than leaving the old holder swollen.
    hop.Kill();
    objHolder->SetLocalScale(Vec3{1});
    objHolder = holder;
    for (const Ref<Node>& item : player._transportation->_objStack.Items()) {
        item->SetParent(holder);
        // The item is already a child here, so the count includes it: in an empty holder the first
        // goes to height 0 and a third flat one to 0.15 * 2 = 0.3. Only the height is used,
        // because x and z come back in world space.
        item->SetLocalPosition({0, SetHolderChildPos(holder.ChildCount(), item->Get<Trashes>()->_trashType).y, 0});
    }
    LeanNextFrame();
}

Task ObjShaker::LeanNextFrame() {
    co_await NextFrame();
    SetAngle();
}

// Also remembers the height of this kind of item, which Bounce later uses to find the top of the
// tower.
Vec3 ObjShaker::SetHolderChildPos(int count, TrashType type) {
    isGoods = type == TrashType::GoodsBox;
    isFoods = type == TrashType::Food;
    _trashHeight = isGoods || isFoods ? Trashes::kTallItem : Trashes::kFlatItem;
    const Vec3 holder = objHolder->Position();
    return {holder.x, _trashHeight * static_cast<float>(count - 1), holder.z};
}

void ObjShaker::SetAngle() {
    constexpr float kExtraRollGrowth = 0.04f;
    // The curve is exponential: without a limit, the top of a very tall tower would fly off.
    constexpr int kHighestBend = 14;
    for (int i = 0; i < objHolder->ChildCount(); ++i) {
        Node& item = objHolder->Child(i);
        // With the default fields, item 0 shifts by -0.01, and item 14 has power 98 and shifts by
        // -0.01 * 1.04^98, about -0.47. Items above the 14th get the same shift and roll as it
        // does.
        const auto power = static_cast<float>(startExponentialIndex * std::min(i, kHighestBend));
        item.SetLocalPosition({-padding * std::pow(growthFactor, power), item.LocalPosition().y, 0});
        item.SetLocalRotation(Euler(0, 0, -padding * std::pow(growthFactor + kExtraRollGrowth, power)));
    }
}

void ObjShaker::SetInit() {
    for (const Ref<Node>& item : objHolder->Children()) {
        item->SetLocalPosition({0, item->LocalPosition().y, 0}).SetLocalRotation(kNoRotation);
    }
}

void ObjShaker::Bounce(bool sparks) {
    constexpr float kSwell = 1.45f;
    constexpr float kSwellSeconds = 0.1f;
    constexpr float kSettleSeconds = 0.45f;
    constexpr float kAboveTheTop = 0.2f;
    constexpr int kSparks = 14;

    Node& tower = *objHolder;
    // A landing during an earlier hop starts afresh from scale 1, so quick pickups do not build on
    // a half-swollen tower.
    hop.Kill();
    tower.SetLocalScale(Vec3{1});
    hop = tween::Sequence(tower)
              .Append(tween::Scale(tower, kSwell, kSwellSeconds).SetEase(Ease::OutQuad))
              .Append(tween::Scale(tower, 1, kSettleSeconds).SetEase(Ease::OutBounce));
    if (!sparks || !sparkle) return;
    // The last child is taken as the topmost. Five flat items put it at 0.6, so the sparks start
    // at 0.6 + 0.15 + 0.2 = 0.95 above the holder.
    const float top = tower.ChildCount() > 0 ? tower.Child(tower.ChildCount() - 1).LocalPosition().y + _trashHeight : 0;
    sparkle->GetNode().SetPosition(tower.Position() + kUp * (top + kAboveTheTop));
    sparkle->Emit(kSparks);
}

void ObjShaker::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const std::optional<Rect> tower =
        camera && objHolder->ChildCount() > 0 ? DrawnOnScreen(*objHolder, *camera) : std::nullopt;
    // The sign of full hands over the tower gives way with it.
    const Ref<ui::Image> full = HeadSign();
    const bool under = (tower && Legible::AnyUnder(*tower)) ||
                       (full && full->GetNode().IsActive() && Legible::AnyUnder(ui::RectOf(*full).ScreenRect()));
    const float target = under ? kSeeThrough : 1;
    // A full fade covers 0.7 of opacity in 0.15 seconds; a frame of 0.015 seconds moves it by
    // 0.07.
    const float step = RealDeltaTime() / kFadeSeconds * (1 - kSeeThrough);
    // The clamp lands exactly on the target, which lets ShowTower recognise a whole tower by
    // comparing with 1.
    opacity = opacity < target ? std::min(target, opacity + step) : std::max(target, opacity - step);
    ShowTower();
}

// No late update follows to finish the fade, so everything still see-through is made whole at
// once.
void ObjShaker::OnDisable() {
    opacity = 1;
    ShowTower();
}

Ref<ui::Image> ObjShaker::HeadSign() {
    const Ref<Player> player = Player::Existing();
    return player && player->_canvas ? player->_canvas->iconImg : nullptr;
}

void ObjShaker::ShowTower() {
    if (const Ref<ui::Image> full = HeadSign()) full->color.a = opacity;
    // Nothing is see-through and nothing is left to restore, so the renderers need not be
    // gathered.
    if (opacity >= 1 && faded.empty()) return;
    std::vector<Ref<MeshRenderer>> now;
    // At full opacity the new list stays empty, so the loop below restores everything that was
    // faded. Otherwise it is gathered anew each time, and an item that has just joined fades with
    // the rest.
    if (opacity < 1) {
        for (MeshRenderer* renderer : RenderersUnder(*objHolder)) now.emplace_back(*renderer);
    }
    // What went to a table, a bin or a shop is drawn whole there.
    for (const Ref<MeshRenderer>& renderer : faded) {
        if (renderer && std::ranges::find(now, renderer) == now.end()) renderer->material.color.a = 1;
    }
    for (const Ref<MeshRenderer>& renderer : now) renderer->material.color.a = opacity;
    faded = std::move(now);
}

} // namespace VELMODEV::Component::Stackable
