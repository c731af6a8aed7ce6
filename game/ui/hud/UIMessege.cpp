#include "game/ui/hud/UIMessege.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/UIJoystick.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/TextRebuilder.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/hud/UIIndicator.h"

using namespace engine;

namespace VELMODEV {

namespace {

/// The toasts on the screen.
struct Toasts {
    std::vector<UIMessege*> shown;
};

} // namespace

UIMessege& UIMessege::Show(const std::string& context) {
    // Two laid one over the other read as neither; what the park said and waits under a screen is not on the screen,
    // and is said once the screen has gone.
    const Ref<UIJoystick> joystick = UIJoystick::Existing();
    const bool screenOpen = joystick && joystick->UnderAScreen();
    for (UIMessege* before : std::vector(PerRun<Toasts>().shown)) {
        if (before->ofThePark && screenOpen) continue;
        before->fading.Kill();
        ObjectPool::Instance().ReturnObjectToPool(before->GetNode());
    }
    Node& toast = ObjectPool::Instance().GetObjectFromPool("UIMessege");
    toast.SetPosition(kZero).SetLocalScale(1).SetActive(true);
    UIMessege& message = toast.Get<UIMessege>();
    message.Init(context);
    message.ofThePark = false;
    return message;
}

bool UIMessege::OnScreen() { return !PerRun<Toasts>().shown.empty(); }

void UIMessege::OnEnable() {
    std::vector<UIMessege*>& shown = PerRun<Toasts>().shown;
    if (std::ranges::find(shown, this) == shown.end()) shown.push_back(this);
}

void UIMessege::OnDisable() { std::erase(PerRun<Toasts>().shown, this); }

void UIMessege::ShowNoVideo() {
    constexpr int kNoVideoRow = 17;
    Show(LanguageManager::GetLanguageData(kNoVideoRow));
}

namespace {

/// The toast that gave the latest reason.
struct Explained {
    Ref<UIMessege> toast;
};

} // namespace

void UIMessege::Explain(const std::string& why) {
    // What the guide caption says already would only be read twice.
    if (const Ref<UIIndicator> hud = UIIndicator::Existing(); hud && hud->_tutoraltext) {
        const ui::Label& caption = hud->_tutoraltext;
        if (caption.GetNode().IsActive() && caption.Text() == why) return;
    }
    Ref<UIMessege>& last = PerRun<Explained>().toast;
    if (!last || !last->GetNode().IsActive()) {
        last = Show(why);
        last->ofThePark = true;
        return;
    }
    // A reason that has changed, such as an amount still due, takes the place of the one on the screen rather than
    // being laid over it.
    if (last->contextText->Text() != why) {
        last->contextText->SetText(why);
        TextRebuilder::TextRebuild(*last->contextText);
    }
    last->Hold();
}

namespace {

/// Whether the sign of a dirty ride has been explained in this run, and which sign the words on the screen are about.
struct LitterSignExplained {
    bool done = false;
    const Node* bubble = nullptr;
};

bool InView(const Camera& camera, Vec3 point) {
    const Vec3 at = camera.WorldToScreen(point);
    const Vec2 screen = camera.PixelSize();
    return at.z > 0 && at.x >= 0 && at.y >= 0 && at.x <= screen.x && at.y <= screen.y;
}

} // namespace

void UIMessege::ExplainTheLitterSign(const Node& bubble, const std::vector<Ref<Trashes>>& litter) {
    // Long enough to be read through while the player looks for the litter.
    constexpr float kReadFor = 5;
    LitterSignExplained& explained = PerRun<LitterSignExplained>();
    const Ref<Camera> camera = Camera::Main();
    const auto lying = [&camera](const Ref<Trashes>& towel) {
        return towel && towel->GetNode().IsActive() && InView(*camera, towel->GetNode().Position());
    };
    const bool seen = camera && bubble.IsActive() && std::ranges::any_of(litter, lying);
    if (explained.done) {
        // The words name litter: once it has been picked up or is out of sight, they speak of nothing on the screen.
        if (explained.bubble == &bubble && !seen) {
            explained.bubble = nullptr;
            Withdraw(kDirtyRideMeansLitter);
        }
        return;
    }
    if (!seen || !InView(*camera, bubble.Position())) return;
    const UIJoystick& joystick = UIJoystick::Instance();
    const Ref<ProductionManager> director = ProductionManager::Existing();
    if (joystick.UnderAScreen() || joystick.ShowHolds() || (director && director->isTutorial)) return;
    explained = {.done = true, .bubble = &bubble};
    Explain(kDirtyRideMeansLitter);
    if (const Ref<UIMessege> toast = PerRun<Explained>().toast)
        toast->fadesAt = std::max(toast->fadesAt, GameTime() + kReadFor);
}

namespace {

bool GuideSaysWhereFoodGoes() {
    const Ref<UIIndicator> hud = UIIndicator::Existing();
    if (!hud || !hud->_tutoraltext || !hud->_tutoraltext->GetNode().IsActive()) return false;
    const std::string& words = hud->_tutoraltext->Text();
    return words == kFoodToTheVisitors || words == kFoodToTheTable || words == kNoDinerWaits || words == kTablesToClear;
}

} // namespace

void Refusal::Tell(const char* why) {
    // Nothing is said over a screen open in front of the park, nor while a show holds the player and its camera looks
    // elsewhere, at what the words do not name: it is said once the screen or the show has gone, if it still holds.
    // Nor to a player who has stopped at a pile for its money, which may reach into this volume: they did not come for
    // it, and are told at their next stop here.
    const UIJoystick& joystick = UIJoystick::Instance();
    if (joystick.isDragging || joystick.UnderAScreen() || joystick.ShowHolds()) {
        told = false;
    } else if (why && (!told || lasting) && !BuildingMoneySpawner::HoldsThePlayer()) {
        const bool again = told && said == why;
        told = true;
        if (said != why) said = why;
        const bool food = said == kServeFoodFirst || said == kFoodBeforeRiding || said == kFoodBeforePhotos;
        const bool hands = food || said == kEmptyHandsFirst || said == kEmptyHandsForBoxes ||
                           said == kEmptyHandsForLitter || said == kLitterThenFood || said == kLitterBeforeRiding ||
                           said == kLitterBeforePhotos;
        // Said where no bin or table may be in sight, it shows the way to one.
        if (hands) ProductionManager::Instance().SendToEmptyHands(food);
        // Food is turned away only by what it is not for, litter or a counter that has handed over all it may: what
        // to do now is where the food goes, which the guide's words say already, there or after the food lesson.
        if (said == kServeFoodFirst && GuideSaysWhereFoodGoes()) return;
        // Once the guide's words show where the hands are emptied, they say what to do for as long as it holds: the
        // reason is said once a stop and then goes, rather than standing beside them.
        if (!again || !hands || !ProductionManager::Instance().LeadsTheHands()) UIMessege::Explain(said);
    }
}

void Refusal::Withdraw() {
    told = false;
    if (!said.empty()) UIMessege::Withdraw(std::exchange(said, {}));
}

namespace {

/// To the coin, in groups of three: a shortfall of 1,236 reads "1,236". The counter and the pads cut a figure of a
/// thousand or more down to the hundred ("1.2k"), so words that cut or rounded it as well would name another figure
/// than the pad's for the same money, or leave the player to guess what is still due.
std::string Due(int shortfall) {
    std::string figure = std::to_string(std::max(shortfall, 0));
    for (auto at = static_cast<std::ptrdiff_t>(figure.size()) - 3; at > 0; at -= 3)
        figure.insert(static_cast<std::size_t>(at), ",");
    return figure;
}

} // namespace

std::string OutOfMoney(int shortfall) { return fmt::format(fmt::runtime(kOutOfMoney), Due(shortfall)); }

std::string CollectMoneyFirst(int shortfall) { return fmt::format(fmt::runtime(kCollectMoneyFirst), Due(shortfall)); }

const char* WhyHandsRefuse(TrashType carried) {
    switch (carried) {
        case TrashType::Food: return kServeFoodFirst;
        case TrashType::GoodsBox: return kBoxesToShopFirst;
        default: return kEmptyHandsFirst;
    }
}

const char* WhyHandsMayNotRide(TrashType carried) {
    switch (carried) {
        case TrashType::Food: return kFoodBeforeRiding;
        case TrashType::GoodsBox: return kBoxesBeforeRiding;
        default: return kLitterBeforeRiding;
    }
}

const char* WhyHandsTakeNoPhotos(TrashType carried) {
    switch (carried) {
        case TrashType::Food: return kFoodBeforePhotos;
        case TrashType::GoodsBox: return kBoxesBeforePhotos;
        default: return kLitterBeforePhotos;
    }
}

void UIMessege::Withdraw(const std::string& why) {
    const Ref<UIMessege>& last = PerRun<Explained>().toast;
    if (last && last->GetNode().IsActive() && last->contextText->Text() == why)
        last->fadesAt = std::min(last->fadesAt, GameTime());
}

void UIMessege::Init(const std::string& context) {
    canvasGroup->alpha = 1;
    waited = false;
    contextText->SetText(context);
    TextRebuilder::TextRebuild(*contextText);

    Node& body = canvasGroup->GetNode();
    tween::Sequence(body).Append(tween::Scale(body, scaleFactor, duration)).Append(tween::Scale(body, 1, duration / 2));
    fading.Kill();
    fadesAt = GameTime() + duration * 1.5 + delay;
}

void UIMessege::Hold() {
    fadesAt = std::max(fadesAt, GameTime() + delay);
    if (!fading.IsActive()) return;
    fading.Kill();
    canvasGroup->alpha = 1;
}

void UIMessege::OnUpdate() {
    // What the park says waits under a screen opened in front of it, whole, and is said once the screen has gone.
    const bool waiting = ofThePark && UIJoystick::Instance().UnderAScreen();
    if (waiting || waited) {
        if (waiting) Hold();
        canvasGroup->alpha = waiting ? 0 : 1;
        waited = waiting;
        return;
    }
    if (fading.IsActive() || GameTime() < fadesAt) return;
    fading = tween::Fade(*canvasGroup, 0, fadeDuration).OnComplete([this] {
        ObjectPool::Instance().ReturnObjectToPool(GetNode());
    });
}

} // namespace VELMODEV
