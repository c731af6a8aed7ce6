/*
 * Lets the player pick up a loose item by touch, and tells them why when their hands refuse it.
 * Init makes the item touchable; a touch leads to Offer, which asks the player's stack and, if it
 * accepts, marks the item as carried and detaches litter from its sources. While the player rides,
 * the offer is put off until they are free and still touching. isCarriage ends all further offers
 * until the next Init.
 */
#include "game/characters/carrying/Trashes.h"

#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/sound/SoundManager.h"
#include "game/facilities/TrashType.h"
#include "game/facilities/rides/Attraction_Type4.h"
#include "game/facilities/rides/Chair.h"
#include "game/facilities/shops/SnackShopTable.h"
#include "game/ui/hud/UIMessege.h"

using namespace engine;

namespace VELMODEV::Component::Stackable {

namespace {

// Keeps the order of the models, so an index into one list fits the other. Each model must exist.
Trashes::Renderers RenderersOf(const Trashes::Models& models) {
    Trashes::Renderers renderers;
    for (const Ref<Node>& model : models) renderers.push_back(model->Get<MeshRenderer>());
    return renderers;
}

} // namespace

void Trashes::OnCreate() {
    _collider = Sibling<BoxCollider>();
    _meshRenderer = RenderersOf(meshFilter);
    _foodMeshRenderer = RenderersOf(createSnackShopTrash);
    _foodTrashMeshRenderer = RenderersOf(dirtySnackShopTrash);
}

void Trashes::OnEnable() { ItemAllOff(); }

// Litter can go back to the pool loose, and must not come out that way as somebody's goods.
void Trashes::OnDisable() { ColOnOff(false); }

// Needed after each stay in the pool, since disabling the item switches its collider off. It
// neither shows a model nor changes the kind or the sources.
void Trashes::Init() {
    isCarriage = false;
    passedOver = false;
    refused = nullptr;
    refusal.Forget();
    ColOnOff(true);
}

void Trashes::ResetTrash(Ref<Attraction_Type4> ride, Ref<Chair> seat, Ref<SnackShopTable> table) {
    attraction_Type4 = std::move(ride);
    chair = std::move(seat);
    snackShopTable = std::move(table);
}

void Trashes::MarkPickedUp() {
    isCarriage = true;
    ColOnOff(false);
    // Boxes and food keep their links to ride, chair, table and visitor when they are taken.
    if (_trashType != TrashType::GoodsBox && _trashType != TrashType::Food) LeaveSources();
}

void Trashes::LeaveSources() {
    if (attraction_Type4) attraction_Type4->GetTrash(*this);
    if (chair) chair->GetTrash(*this);
    if (snackShopTable) snackShopTable->GetTrash(*this);
    // The visitor's slot is emptied only if it still holds this item; one who has since been given
    // another keeps that.
    if (droppedBy && droppedBy->_equipItem == this) droppedBy->_equipItem = nullptr;
    droppedBy = nullptr;
}

void Trashes::ColOnOff(bool on) {
    if (_collider) _collider->SetEnabled(on);
}

void Trashes::SetRenderersActive(const Renderers& renderers, bool on) {
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->GetNode().SetActive(on);
}

void Trashes::ItemAllOff() {
    SetRenderersActive(_meshRenderer, false);
    SetRenderersActive(_foodMeshRenderer, false);
    SetRenderersActive(_foodTrashMeshRenderer, false);
}

void Trashes::OnTriggerEnter(Collider& other) {
    if (isCarriage || !Player::Owns(other)) return;
    // A rider passes over it, and is let off on it perhaps: it is theirs once they stand free.
    passedOver = Player::Instance().playerAllStop;
    if (!passedOver) Offer();
}

void Trashes::OnTriggerStay(Collider& other) {
    if (isCarriage || !Player::Owns(other)) return;
    if (passedOver && !Player::Instance().playerAllStop) {
        // Cleared before the offer, so that getting off leads to one offer rather than one at
        // every step of the contact.
        passedOver = false;
        Offer();
    }
    // Checked again because the offer above may just have put the item in the player's hands.
    if (!isCarriage) refusal.Tell(refused);
}

void Trashes::Offer() {
    Player& player = Player::Instance();
    // With 3 cups held and room for 8, food is refused for its kind and a reason is kept; with 8
    // cups held, none is set. OnTriggerStay passes the reason on while the contact lasts.
    if (!player.PickUpObject(_trashType, GetNode())) {
        // Full hands show the full-stack sign; hands of the wrong kind say so.
        if (player.GetObjectCount() < player._transportation->MaxCount) {
            const char* why = WhyHandsRefuse(player.GetTransportableObjectType());
            // Compared as text, since equal literals need not share an address.
            refused = std::string_view(why) == kEmptyHandsFirst && IsLitter(_trashType) ? kEmptyHandsForLitter : why;
        }
        return;
    }

    player.SetAnimState();
    if (_trashType != TrashType::Food) SoundManager::PlaySFXOneShot(SFX::SE_TowelThrow, GetNode().Position());
    MarkPickedUp();
}

void Trashes::OnTriggerExit(Collider& other) {
    if (!Player::Owns(other)) return;
    passedOver = false;
    refused = nullptr;
    refusal.Forget();
}

} // namespace VELMODEV::Component::Stackable
