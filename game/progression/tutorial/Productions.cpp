#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/camera/TargetAlphaController.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/shops/StaffRoom.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/pads/TriggerMoneyAnimation.h"
#include "game/progression/stars/Status.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/tutorial/Wayfinding.h"
#include "game/ui/hud/UI2DArrow.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/widgets/CanvasSetCam.h"

// The director's camera, arrow and caption work.
namespace VELMODEV {

using namespace engine;

namespace {

/// Moves, zooms and turns a camera at the same time, as the next step of a sequence.
void AppendShot(const tween::Sequence& film, Camera& camera, Vec3 position, float size, Vec3 angles, float seconds) {
    film.Append(tween::Move(camera.GetNode(), position, seconds))
        .Join(tween::Value(
            camera, [&camera] { return camera.orthographicSize; },
            [&camera](float value) { camera.orthographicSize = value; }, size, seconds))
        .Join(tween::Rotate(camera.GetNode(), angles, seconds));
}

constexpr float kArrowScale = 1.5f;
/// The arrow's node bobs this high over its target, and `kArrowDip` lower.
constexpr float kArrowHeight = 1.7f;

/// Whether the player stands on a place: within its volume, or, where it has none, on the spot.
bool PlayerStandsOn(const Node& place) {
    constexpr float kOnTheSpot = 0.8f;
    const Player& player = Player::Instance();
    const Ref<Collider> body = player.Sibling<Collider>();
    // A place's volume may be made of several, one for each part of it.
    bool hasVolume = false;
    for (int i = 0; body && i < place.ComponentCount(); ++i) {
        const auto* volume = dynamic_cast<const Collider*>(&place.ComponentAt(i));
        if (!volume) continue;
        hasVolume = true;
        if (volume->WorldShape().Overlaps(body->WorldShape())) return true;
    }
    if (hasVolume) return false;
    const Vec3 gap = Flat(player.GetNode().Position() - place.Position());
    return glm::length(gap) < kOnTheSpot;
}

/// A pad that can still be paid; it need not be showing yet.
bool StillOnOffer(const Ref<Node>& pad) {
    if (!pad) return false;
    const Ref<MoneyTrigger> money = pad->Get<MoneyTrigger>();
    return money && money->_moneyAnimation && money->_moneyAnimation->_onFullFilled;
}

/// Whether paying the pad of this key opens a pad that gives stars, or the way to one through pads that give none.
bool LeadsToStars(const std::string& key) {
    const TriggerManager::TriggerTable& table = TriggerManager::TriggerSettingDic();
    std::vector<std::string> ahead{key};
    std::set<std::string> seen{key};
    while (!ahead.empty()) {
        const std::string paid = std::move(ahead.back());
        ahead.pop_back();
        for (const auto& [next, row] : table) {
            if (std::ranges::find(row.needkey, paid) == row.needkey.end() || !seen.insert(next).second) continue;
            if (row.exp > 0) return true;
            ahead.push_back(next);
        }
    }
    return false;
}

/// What the caption says of a pad that gives no stars but opens one that does: what to do there, by name.
std::string WayToStarsCaption(const std::string& key) {
    const TriggerKeyParts parts = ReadTriggerKey(key);
    if (!parts.worker) return ProductionManager::kWayToStars;
    std::string job;
    switch (parts.worker->workType) {
        case WorkType::Clean: job = "cleaner"; break;
        case WorkType::Repair: job = "mechanic"; break;
        case WorkType::Delivery: job = "carrier"; break;
        case WorkType::Serve: job = "waiter"; break;
        default: return ProductionManager::kWayToStars;
    }
    static constexpr std::array kNth{"", "second ", "third "};
    const std::string nth = kNth.at(static_cast<std::size_t>(IntOf(parts.worker->workCount)));
    if (parts.kind == TriggerType::Worker_Unlock)
        return fmt::format("Hire a {}{} at the arrow! New pads with stars come after it", nth, job);
    return fmt::format("Upgrade the {}{} at the arrow! New pads with stars come after it", nth, job);
}

/// Whether anything is drawn at a place yet. A pad that goes on offer grows in from nothing after a moment.
bool IsDrawn(const Ref<Node>& place) {
    constexpr float kGrown = 0.5f;
    if (!place || !place->IsActive()) return false;
    return !place->Get<MoneyTrigger>() || place->LocalScale().x >= kGrown;
}

} // namespace

Task ProductionManager::Production(PadAction TriggerAction, Ref<Node> TriggerTransform, bool isOnlyArrow,
                                   std::optional<std::string> text, float Camera_arrivedwaitTime, float Camera_moveTime,
                                   int needNum, int Camera_waitTime) {
    const TutorialOrder step = tutorialOrder;
    co_await Until([this] { return !isTutorial; });
    TutorialGuideText(std::nullopt);

    const bool staged = TriggerTransform && !cheat;
    const bool withCamera = staged && !isOnlyArrow;
    if (withCamera) {
        Player::Instance().PlayerMove(false);
        co_await DelayMs(Camera_waitTime);
    }
    co_await Until([this] { return IsStageFree(); });

    std::optional<Task> show;
    if (withCamera) {
        show = mainCamera->CameraWork(Camera_arrivedwaitTime, Camera_moveTime, true, false, {TriggerTransform});
        // The caption names what the camera goes to see, and stays for as long as it looks, so that a long look reads
        // as part of the game rather than a camera gone astray. It replaces whatever another production that was
        // waiting for the stage may just have put up.
        TutorialGuideText(text);
    }
    if (TriggerAction) TriggerAction();
    if (withCamera) {
        // The show may still be queued behind another that is ending now.
        co_await Until([this, &show] { return !show->IsRunning() && !mainCamera->MainCameraCanMove(); });
    } else if (staged) {
        TutorialArrow(TriggerTransform);
    }
    TutorialGuideText(text);
    // Of several pads on offer, the one just shown may be the farthest.
    if (staged && step >= TutorialOrder::TutorialEnd && !isTutorial && ArrowOnAPadOnOffer()) PointAtNearestPadOnOffer();

    if (step >= TutorialOrder::TutorialEnd) {
        // The tutorial's last words ask for a pad as its other steps do, and lead to the money for it the same way.
        if (text && staged) co_await MoneyFirst(step, TriggerTransform, std::move(text));
        co_return;
    }
    if (needNum != kNothingToCount) {
        co_await EndStepAfter(step, needNum, TriggerTransform, std::move(text));
    } else if (TriggerTransform) {
        co_await MoneyFirst(step, TriggerTransform, std::move(text));
    }
}

Task ProductionManager::MoneyFirst(TutorialOrder step, Ref<Node> target, std::optional<std::string> text) {
    // Often enough to follow a walk, seldom enough that the ways are not searched on every frame.
    constexpr float kLookAgain = 0.25f;
    const Ref<MoneyTrigger> pad = target->Get<MoneyTrigger>();
    if (!pad) co_return;
    const auto shortfall = [pad] {
        if (!StillOnOffer(pad->GetNode())) return 0;
        return static_cast<int>(std::ceil(pad->_moneyAnimation->_currentprise - DataManager::user().StageMoney()));
    };
    const auto holdsMoney = [](const Ref<Node>& pile) {
        const Ref<BuildingMoneySpawner> spawner = pile ? pile->Get<BuildingMoneySpawner>() : nullptr;
        return spawner && spawner->GetNode().IsActive() && spawner->Money > 0;
    };
    Ref<Node> pointed;
    double lookedAt = 0;
    while (tutorialOrder == step && StillOnOffer(target)) {
        const int due = shortfall();
        Ref<Node> pile = due > 0 ? pointed : nullptr;
        // The pad asks for more than the player has, and takings are waiting to be picked up.
        if (due > 0 && (!holdsMoney(pile) || GameTime() - lookedAt >= kLookAgain)) {
            pile = PileToPickUp(due, pointed);
            lookedAt = GameTime();
        }
        if (pile != pointed) {
            pointed = pile;
            TutorialArrow(pile ? pile : target);
            TutorialGuideText(pile ? std::optional<std::string>(kPickUpMoney) : text);
        }
        co_await NextFrame();
    }
}

Ref<Node> ProductionManager::PileToPickUp(int shortfall, const Ref<Node>& pointed) {
    // The words say "your money": the arrows show the pile that the player reaches soonest, whether it pays all that is
    // due or a good part of it, in sight or not, rather than send them past one to a richer one across the park; the
    // next look, once it is taken, shows the next. Only the few coins that a visit or two left are not worth the walk
    // while another pile holds much more.
    std::vector<Ref<BuildingMoneySpawner>> piles;
    int richest = 0;
    for (const auto& [key, building] : FacilityManager::Instance()._buildingDic) {
        const Ref<BuildingMoneySpawner> pile = building->_moneySpawner;
        if (!pile || !pile->GetNode().IsActive() || pile->Money <= 0) continue;
        piles.push_back(pile);
        richest = std::max(richest, pile->Money);
    }
    const int worthTheWalk = std::min(shortfall, richest) / kWorthTheWalkPart;
    std::vector<Ref<Node>> worth;
    for (const Ref<BuildingMoneySpawner>& pile : piles)
        if (pile->Money >= worthTheWalk) worth.emplace_back(pile->GetNode());
    return SoonestReached(worth, pointed);
}

Task ProductionManager::EndStepAfter(TutorialOrder step, int events, Ref<Node> target,
                                     std::optional<std::string> text) {
    const Ref<ServeTrigger> counter = target ? target->Get<ServeTrigger>() : nullptr;
    // A step is staged again whenever a pad opens during it, and only one of its productions may end it.
    while (tutorialOrder == step && (isTutorial || _currentNum < events)) {
        // "Stand at the counter" is done while the player stands there; the caption comes back if they walk off.
        if (counter && text && _tutorialText->Text() == *text) {
            Node& caption = _tutorialText->GetNode();
            if (counter->isTrigger && caption.IsActiveSelf()) {
                caption.SetActive(false);
                captionAside = true;
            } else if (!counter->isTrigger && captionAside) {
                TutorialGuideText(text);
            }
        }
        co_await NextFrame();
    }
    if (tutorialOrder != step) co_return;
    _currentNum = 0;
    AdvanceStep();
    Production_EventStart({}, nullptr, false);
}

void ProductionManager::TutorialArrow(Ref<Node> transform) {
    if (!Arrow2DObj) Arrow2DObj = UIIndicator::Instance()._arrow2DObj;
    ArrowSequence.Kill();
    arrowShowing.Stop();
    Arrow2DObj->Stop2DArrow();
    if (const Ref<Node> old = std::exchange(Arrow3DObj, nullptr)) {
        old->Child(0).SetLocalPosition(arrowHangs).SetActive(true);
        for (MeshRenderer* mesh : RenderersUnder(*old)) mesh->material.color.a = 1;
        ObjectPool::Instance().ReturnObjectToPool(old);
    }
    arrowTarget = transform;
    // What the caption said of the pad under the arrow is no longer true of the next.
    if (wayCaption) TutorialGuideText(std::nullopt);
    if (!transform) return;

    if (tutorialOrder >= TutorialOrder::TutorialEnd && StillOnOffer(transform)) RememberPresented(*transform);
    const Vec3 top = transform->Position() + kArrowHeight * kUp;
    Arrow3DObj = ObjectPool::Instance().GetObjectFromPool("TargetArrow");
    arrowHangs = Arrow3DObj->Child(0).LocalPosition();
    // It stands where it points from the first, and is drawn once its target is.
    Arrow3DObj->SetLocalScale(0).SetPosition(top).SetActive(true);
    ArrowSequence = tween::Sequence(*this)
                        .Append(tween::MoveY(Arrow3DObj, top.y - kArrowDip, 1))
                        .Append(tween::MoveY(Arrow3DObj, top.y, 1))
                        .SetLoops(tween::kForever, tween::Loop::Yoyo);
    if (IsDrawn(transform))
        ShowArrows();
    else
        arrowShowing = ShowArrowsOnceDrawn(transform);
}

void ProductionManager::ShowArrows() {
    Arrow3DObj->SetLocalScale(kArrowScale);
    Arrow2DObj->Start2DArrow_co(arrowTarget, mainCamera);
}

namespace {

/// Whether what is drawn under `root` lies over the player's figure on the screen.
bool LiesOverThePlayer(const Node& root, const Node& player, const Camera& camera) {
    // Far apart in the park, they are far apart on the screen too.
    constexpr float kNear = 4;
    if (glm::length(Flat(root.Position() - player.Position())) > kNear) return false;
    const std::optional<Rect> over = DrawnOnScreen(root, camera);
    const std::optional<Rect> figure = DrawnOnScreen(player, camera);
    return over && figure && over->Overlaps(*figure);
}

/// Fades what is drawn under `root` towards `alpha`, at a steady pace.
void FadeTowards(const Node& root, float alpha) {
    constexpr float kRate = 12;
    for (MeshRenderer* mesh : RenderersUnder(root)) {
        float& now = mesh->material.color.a;
        now += (alpha - now) * std::min(1.0f, RealDeltaTime() * kRate);
    }
}

} // namespace

void ProductionManager::KeepTheArrowOverThePlayer() {
    // Above the hat, with room for the bob to show.
    constexpr float kClearance = 0.15f;
    constexpr float kRate = 8;
    if (!Arrow3DObj || !Arrow3DObj->IsActive() || !Player::Existing()) return;
    // The tip hangs at the model's origin, under the node.
    const float lowestTip = kArrowHeight - kArrowDip + arrowHangs.y * kArrowScale;
    const float lift = std::max(0.0f, Player::kFigureHeight + kClearance - lowestTip);
    const bool onTarget = arrowTarget && PlayerStandsOn(*arrowTarget);
    Node& model = Arrow3DObj->Child(0);
    // At a counter that is serving them, the player is doing what the arrow asked: it has nothing more to say there.
    const Ref<ServeTrigger> counter = onTarget ? arrowTarget->Get<ServeTrigger>() : nullptr;
    const bool served = counter && counter->isTrigger;
    if (model.IsActiveSelf() == served) model.SetActive(!served);
    Vec3 at = model.LocalPosition();
    const float goal = arrowHangs.y + (onTarget ? lift / kArrowScale : 0);
    at.y += (goal - at.y) * std::min(1.0f, RealDeltaTime() * kRate);
    model.SetLocalPosition(at);
    // Close behind what it points at, or at the back of it, the player would be hidden by it: it turns see-through
    // over them, so that they see where they stand. In the middle of it, it stands clear over their head.
    constexpr float kSeeThrough = 0.3f;
    const Ref<Camera> camera = Camera::Main();
    const bool overThePlayer = camera && LiesOverThePlayer(model, Player::Instance().GetNode(), *camera);
    FadeTowards(model, overThePlayer ? kSeeThrough : 1);
}

Task ProductionManager::ShowArrowsOnceDrawn(Ref<Node> target) {
    co_await Until([target] { return IsDrawn(target); });
    ShowArrows();
}

void ProductionManager::KeepTheArrowsToWhatIsDrawn() {
    if (!Arrow3DObj || !Arrow3DObj->IsActive() || !arrowTarget || arrowShowing.IsRunning() || IsDrawn(arrowTarget))
        return;
    Arrow3DObj->SetLocalScale(0);
    Arrow2DObj->Stop2DArrow();
    arrowShowing = ShowArrowsOnceDrawn(arrowTarget);
}

void ProductionManager::ArrowDisable(Vec3 targetPos) {
    if (!Arrow3DObj || Flat(Arrow3DObj->Position()) != Flat(targetPos)) return;
    TutorialArrow(nullptr);
    PointAtPadOnOffer();
}

void ProductionManager::RememberPresented(Node& pad) {
    if (std::ranges::find(presentedPads, Ref<Node>(pad)) == presentedPads.end()) presentedPads.emplace_back(pad);
}

bool ProductionManager::ArrowOnAPadOnOffer() const {
    if (!Arrow3DObj || !Arrow3DObj->IsActive()) return true;
    return std::ranges::any_of(presentedPads, [this](const Ref<Node>& pad) {
        return StillOnOffer(pad) && Flat(pad->Position()) == Flat(Arrow3DObj->Position());
    });
}

void ProductionManager::PointAtPadOnOffer() {
    if (Arrow3DObj && Arrow3DObj->IsActive()) return;
    PointAtNearestPadOnOffer();
}

void ProductionManager::PointAtNearestPadOnOffer() {
    // The pad that the arrows led to before a show, a lesson or an errand of the hands is the one they come back to,
    // unless another has become clearly nearer meanwhile.
    const Ref<Node> nearest = NearestPadOnOffer(rankedPad);
    const bool pointed =
        nearest && Arrow3DObj && Arrow3DObj->IsActive() && Flat(Arrow3DObj->Position()) == Flat(nearest->Position());
    if (nearest && !pointed) TutorialArrow(nearest);
    rankedPad = nearest;
    SayWhatTheRankedPadGives();
}

void ProductionManager::LeadTo(Ref<Node> place, std::function<bool()> wanted) {
    LeadTo([place = std::move(place)] { return place; }, std::move(wanted));
}

void ProductionManager::LeadTo(std::function<Ref<Node>()> where, std::function<bool()> wanted) {
    leading.Stop();
    leading = Lead(std::move(where), std::move(wanted));
}

void ProductionManager::SendToMoney(Ref<Node> pad) {
    if (tutorialOrder < TutorialOrder::TutorialEnd || !pad || (leading.IsRunning() && moneyFor == pad)) return;
    const Ref<MoneyTrigger> money = pad->Get<MoneyTrigger>();
    if (!money || !money->_moneyAnimation) return;
    const auto due = [money] { return StillOnOffer(money->GetNode()) ? money->_moneyAnimation->Shortfall() : 0; };
    moneyFor = pad;
    LeadTo([this, due] { return due() > 0 ? PileToPickUp(due(), arrowTarget) : nullptr; },
           [this, due, pad] { return moneyFor == pad && due() > 0; });
}

Task ProductionManager::Lead(std::function<Ref<Node>()> where, std::function<bool()> wanted) {
    // Often enough to follow what happens, seldom enough to cost nothing.
    constexpr float kLookAgain = 0.25f;
    Ref<Node> pointed;
    for (Ref<Node> place = where(); place && place->IsActive() && wanted(); place = where()) {
        ledTo = place;
        // Only on a free stage, and only from the pads or from the place it led to a moment ago: a lesson, a show or
        // hands being led have the arrows meanwhile.
        const bool free = tutorialOrder >= TutorialOrder::TutorialEnd && IsStageFree() &&
                          !(mainCamera && mainCamera->MainCameraCanMove());
        if (free && arrowTarget != place && (ArrowOnAPadOnOffer() || (pointed && arrowTarget == pointed)))
            TutorialArrow(place);
        if (arrowTarget == place) pointed = place;
        co_await Delay(kLookAgain);
    }
    ledTo = nullptr;
    moneyFor = nullptr;
    if (!pointed || arrowTarget != pointed || isTutorial) co_return;
    TutorialArrow(nullptr);
    PointAtNearestPadOnOffer();
}

Task ProductionManager::UntilTheCameraIsBack() {
    constexpr double kBack = 0.25;
    for (double since = GameTime(); GameTime() - since < kBack; co_await NextFrame()) {
        if (mainCamera && mainCamera->MainCameraCanMove()) since = GameTime();
    }
}

void ProductionManager::SayWhatTheRankedPadGives() {
    if (!_tutorialText) return;
    const Ref<MoneyTrigger> pad = rankedPad ? rankedPad->Get<MoneyTrigger>() : nullptr;
    const bool waysToStars =
        pad && pad->_getexp <= 0 && (!_status || !_status->MaxLevel()) && LeadsToStars(pad->_triggerKey);
    if (!waysToStars) {
        if (wayCaption) TutorialGuideText(std::nullopt);
        return;
    }
    // What it says of a pad that the arrows have left is no longer true.
    if (wayCaption && wayTellingOf != rankedPad) TutorialGuideText(std::nullopt);
    // Said once of each pad, and only over no caption of another's.
    if (rankedPad == wayToldOf || wayCaption || _tutorialText->GetNode().IsActiveSelf()) return;
    TutorialGuideText(WayToStarsCaption(pad->_triggerKey));
    wayCaption = true;
    wayTellingOf = rankedPad;
    wayTelling.Stop();
    wayTelling = SayForAWhile(rankedPad);
}

Task ProductionManager::SayForAWhile(Ref<Node> pad) {
    Node& caption = _tutorialText->GetNode();
    // Once the pad is paid, it has nothing more to say, though paying it may open nothing yet.
    for (float said = 0; wayCaption && said < kWayCaptionSeconds && StillOnOffer(pad); co_await NextFrame()) {
        // A popup or a show has the screen: what it asks for is what to do now.
        const bool free = IsStageFree() && !(mainCamera && mainCamera->MainCameraCanMove());
        if (caption.IsActiveSelf() != free) caption.SetActive(free);
        if (free) said += DeltaTime();
    }
    // Cut short by another caption, it is said again once the arrows are back on the pad.
    if (!wayCaption) co_return;
    wayToldOf = pad;
    TutorialGuideText(std::nullopt);
}

Ref<Node> ProductionManager::NearestPadOnOffer(const Ref<Node>& kept) {
    std::erase_if(presentedPads, [](const Ref<Node>& pad) { return !StillOnOffer(pad); });

    // Several pads may open at once, and each show turns the arrow to its own: the others are still worth a walk. Those
    // that give stars come first while there is a level to reach, since the level is what opens the rest of the park.
    // With none of those, the pads that open the way to them.
    const bool levelToReach = !_status || !_status->MaxLevel();
    std::vector<Ref<Node>> live;
    std::vector<Ref<Node>> starred;
    std::vector<Ref<Node>> towardStars;
    for (const Ref<Node>& pad : presentedPads) {
        if (!pad->IsActive()) continue;
        live.push_back(pad);
        const Ref<MoneyTrigger> money = pad->Get<MoneyTrigger>();
        if (money->_getexp > 0)
            starred.push_back(pad);
        else if (levelToReach && LeadsToStars(money->_triggerKey))
            towardStars.push_back(pad);
    }
    if (!levelToReach) return SoonestReached(live, kept);
    return SoonestReached(!starred.empty() ? starred : !towardStars.empty() ? towardStars : live, kept);
}

Task ProductionManager::FollowTheWalkToPads() {
    // Often enough to follow a walk, seldom enough that the ways are not searched on every frame.
    constexpr float kLookAgain = 0.5f;
    // In metres of walk: on or beside the pad's plate.
    constexpr float kAtAnotherPad = 1.5f;
    for (;;) {
        co_await Delay(kLookAgain);
        // Only while the arrow stands where the ranking put it, or over another pad on offer: a lesson or the hands'
        // errand has its own reasons. A show, or a lock sign that opens its area, leaves the arrow on the pad it
        // showed, which keeps it only if it is clearly nearer than the one the player was walking to.
        if (tutorialOrder < TutorialOrder::TutorialEnd || !IsStageFree() || !Arrow3DObj || !Arrow3DObj->IsActive() ||
            (mainCamera && mainCamera->MainCameraCanMove()))
            continue;
        const bool onTheRanked = rankedPad && Flat(Arrow3DObj->Position()) == Flat(rankedPad->Position());
        if (!onTheRanked && !ArrowOnAPadOnOffer()) continue;
        const Ref<Node> nearest = NearestPadOnOffer(rankedPad);
        // The arrows hold the pad they lead to until it is paid or gone, wherever the walk goes meanwhile, for money
        // or round a queue: only a player who has come to stand at another pad on offer has chosen that one.
        if (onTheRanked && nearest && nearest != rankedPad && rankedPad->IsActive() && StillOnOffer(rankedPad) &&
            WalkFromPlayer(nearest->Position()) > kAtAnotherPad)
            continue;
        if (nearest && Flat(Arrow3DObj->Position()) != Flat(nearest->Position())) TutorialArrow(nearest);
        rankedPad = nearest;
        SayWhatTheRankedPadGives();
    }
}

void ProductionManager::TutorialGuideText(const std::optional<std::string>& guide) {
    constexpr float kSmall = 0.8f;

    Node& caption = _tutorialText->GetNode();
    captionAside = false;
    wayCaption = false;
    TutorialSequence.Kill();
    caption.SetLocalScale(kSmall).SetActive(guide.has_value());
    if (!guide) return;

    _tutorialText->SetText(*guide);
    TutorialSequence = tween::Sequence(caption)
                           .Append(tween::Scale(caption, 1, 1).SetEase(Ease::Linear))
                           .Append(tween::Scale(caption, kSmall, 1).SetEase(Ease::Linear))
                           .SetLoops(tween::kForever);
}

Task ProductionManager::DancingStart() {
    constexpr int kBuildShowMs = 1500;
    constexpr float kCloseInSeconds = 2;
    constexpr float kReturnSeconds = 1.5f;
    constexpr int kBowOutMs = 3500;
    constexpr float kCloseUpSize = 3;
    constexpr Vec3 kCloseUpAngles{15, 45, 0};

    if (cheat) {
        tutorialPlay = true;
        co_return;
    }
    tutorialPlay = false;
    Player& player = Player::Instance();
    player._canvas->SetIconForDance(PlayerIconType::Happy);
    player.PlayerMove(false);
    mainCamera->SetCamOnOff(true);
    co_await DelayMs(kBuildShowMs);

    Camera& camera = Camera::Main();
    const Vec3 home = camera.GetNode().Position();
    const Vec3 dancer = player.GetNode().Position();
    player.GetNode().FaceTowards(home);
    player.ShowHappy();

    const tween::Sequence film(camera);
    AppendShot(film, camera, dancer + 18.0f * Normalized(home - dancer) - 8.0f * kUp, kCloseUpSize, kCloseUpAngles,
               kCloseInSeconds);
    // Switching the steering off once more also ends the dance.
    film.AppendCallback([&player] { tween::DelayedCall(player, 1, [&player] { player.PlayerMove(false); }); });
    AppendShot(film, camera, home, camera.orthographicSize, EulerAngles(camera.GetNode().Rotation()), kReturnSeconds);
    co_await film;

    player._canvas->IconOnOff(false);
    co_await DelayMs(kBowOutMs);
    mainCamera->SetCamOnOff(false);
    player.PlayerMove(true);
    tutorialPlay = true;
}

void ProductionManager::GoodsShopCameraMovingStart() { GoodsShopCameraMoving(); }

Routine ProductionManager::GoodsShopCameraMoving() {
    constexpr float kStaySeconds = 1;
    constexpr float kMoveSeconds = 1.5f;
    const auto visit = [this](Node& sight) {
        mainCamera->CameraWork(kStaySeconds, kMoveSeconds, false, false, {sight});
    };

    visit(BuildingOf(FacilityKeys::GoodsShop_01)._facility->GetNode());
    co_await Delay(kMoveSeconds);
    const StaffRoom& room = StaffRoom::Instance();
    visit(room.goodsStorageAlphaController ? room.goodsStorageAlphaController->GetNode()
                                           : room.goodsStorageTrigger->GetNode());
}

} // namespace VELMODEV
