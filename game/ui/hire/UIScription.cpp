/*
 * Plays the hire dialogue in a bubble that moves from speaker to speaker. Init gathers the lines
 * and starts Converse, which places the bubble, pops it up, types the text and waits, line by
 * line; Finish then shrinks it and returns it to the pool. targetTransform must be set before
 * Init, and disabling the bubble clears it.
 */
#include "game/ui/hire/UIScription.h"

#include "engine/async/Wait.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/text/LanguageManager.h"

using namespace engine;

namespace VELMODEV {

namespace {

constexpr float kPopSeconds = 0.2f;

// UTF-8 continuation bytes have the form 10xxxxxx. For the three bytes EA B0 80 of one Korean
// syllable this gives false, true, true.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

} // namespace

void UIScription::Init(ScriptionType /*type*/) {
    SetPos(*targetTransform);
    dialogueText->SetText("");
    scriptList.clear();
    for (const auto& [id, row] : GameInfo::hireWorkerScriptsDatas()) {
        scriptList.push_back({row.context.at(IntOf(LanguageManager::lang())), row.transformStr == playerStr});
    }
    Converse();
}

void UIScription::SetPos(Node& parent) {
    GetNode().SetParent(parent);
    GetNode().SetLocalPosition(pos).SetLocalRotation(kNoRotation).SetLocalScale(defaultScale);
}

Routine UIScription::Converse() {
    // Walks a copy, so the loop stays valid if scriptList changes while the routine waits.
    for (const Line& line : std::vector(scriptList)) {
        dialogueText->SetText("");
        LanguageManager::ResizeTextContent(*dialogueText);
        SetPos(line.spokenByPlayer ? Player::Instance().GetNode() : *targetTransform);
        // SetPos has just restored the default scale, so the zero must follow it for the pop to
        // start from nothing.
        GetNode().SetLocalScale(0);
        co_await tween::Scale(GetNode(), defaultScale, kPopSeconds).SetEase(Ease::OutCubic);
        co_await Type(line.text);
        co_await Delay(delayTimeScriptEnd);
    }
    Finish();
}

Routine UIScription::Type(std::string dialogue) {
    for (std::size_t typed = 1; typed <= dialogue.size(); ++typed) {
        // Skips a prefix that would cut a character: a three-byte one appears whole at its third
        // byte, after one delay rather than three.
        if (typed < dialogue.size() && ContinuesCharacter(dialogue[typed])) continue;
        dialogueText->SetText(dialogue.substr(0, typed));
        LanguageManager::ResizeTextContent(*dialogueText);
        co_await Delay(delayTime);
    }
}

void UIScription::Finish() {
    GetNode().SetLocalScale(defaultScale);
    tween::Scale(GetNode(), 0, kPopSeconds).SetEase(Ease::OutCubic).OnComplete([this] {
        ObjectPool::Instance().ReturnObjectToPool(GetNode());
    });
}

void UIScription::OnLateUpdate() { GetNode().SetRotation(LookRotation(Camera::Main()->GetNode().Forward())); }

void UIScription::OnDisable() {
    // The bubble is reused, so a routine or tween left running would disturb its next
    // conversation.
    StopAllRoutines();
    tween::KillAll(GetNode());
    targetTransform = nullptr;
}

} // namespace VELMODEV
