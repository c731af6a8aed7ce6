#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Fwd.h"
#include "game/characters/Fwd.h"
#include "game/facilities/TrashType.h"

namespace VELMODEV {

/// A toast: a short text that pops, holds, fades and returns itself to the pool.
class UIMessege : public engine::Component {
public:
    engine::Ref<engine::ui::Label> contextText;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    float duration = 0.1f;
    float scaleFactor = 1.2f;
    float delay = 1;
    float fadeDuration = 0.2f;

    /// Takes a toast from the pool and shows `context` on it. One toast stands on the screen at a time: one that is
    /// still up goes at once, rather than lie under the new one.
    static UIMessege& Show(const std::string& context);
    /// Whether a toast is on the screen now. The guide's caption gives way to it, so that one hint reads at a time.
    static bool OnScreen();
    /// The toast that says that no rewarded video is ready.
    static void ShowNoVideo();
    /// Says why something that the player stands on does nothing for them. A toast that is saying it already is kept
    /// up for another `delay` rather than shown again.
    static void Explain(const std::string& why);
    /// A reason said by `Explain` no longer holds: the toast that says it fades out now.
    static void Withdraw(const std::string& why);
    /// Says once in a run of the game what the sign of litter over a ride means, the first time that `bubble` shows it
    /// in view of a player who is free to act on it with some of the `litter` that it stands for in view too. Called
    /// each frame for each sign, with no litter once it is gone: the words go as soon as none of it lies in view any
    /// more.
    static void ExplainTheLitterSign(const engine::Node& bubble, const std::vector<engine::Ref<Trashes>>& litter);

    void Init(const std::string& context);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    /// Holds the text whole for another `delay` from now, and takes it back from a fade that has begun.
    void Hold();

    /// Said by `Explain`: it waits, hidden, while a screen is open in front of the park.
    bool ofThePark = false;
    bool waited = false;
    double fadesAt = 0;
    engine::tween::Tween fading;
};

/// What a pad or a pickup that turns the player away says. A player who only walks across it on the way elsewhere is
/// told nothing: the reason comes once they stop on it (the joystick let go while inside), and again at each later
/// stop.
class Refusal {
public:
    /// One that keeps its reason on the screen for as long as the player stands still with it, rather than saying it
    /// once a stop: for a place that a player stops at on purpose and waits at, such as a pad, a shelf, a storage, a
    /// bin or a ride's gate, where a reason said once has gone by the time they wonder why nothing happens. Loose
    /// things met on the way speak once a stop.
    static Refusal Lasting() {
        Refusal refusal;
        refusal.lasting = true;
        return refusal;
    }

    /// Call it at every step that the player spends inside, with why it turns them away, or null while it does not.
    void Tell(const char* why);
    /// The player has stepped off.
    void Forget() { told = false; }
    /// What was told no longer holds, though the player is still there: the words go at once, rather than being read
    /// over what happens now.
    void Withdraw();

private:
    bool told = false;
    /// The words last said, while they may still be on the screen.
    std::string said;
    bool lasting = false;
};

// What the player is told when their hands hold the wrong things.
// Each names what the player stands on, since they may have come upon it on the way elsewhere.
inline constexpr const char* kEmptyHandsFirst = "Empty your hands in a bin first";
inline constexpr const char* kEmptyHandsForBoxes = "Empty your hands in a bin to take goods boxes here";
inline constexpr const char* kEmptyHandsForLitter = "Litter here! Empty your hands in a bin to pick it up";
inline constexpr const char* kOnlyBoxesGoBack = "The storage takes back boxes: food to a table, litter to a bin";
inline constexpr const char* kBoxesGoToStorage = "Goods boxes go back to the storage";
inline constexpr const char* kBringBoxes = "Bring goods boxes from the storage";
inline constexpr const char* kShopStorageFull = "This shop is full: take the boxes to another shop or the storage";
inline constexpr const char* kBringFood = "Bring food from the counter";
inline constexpr const char* kLitterThenFood = "Litter! Put it in a bin, then bring food from the counter";
inline constexpr const char* kServeFoodFirst = "Serve the food first";
// What the guide says while food is to be taken to the diners, in the food lesson and when food is picked up.
inline constexpr const char* kFoodToTheVisitors = "Please bring food to the visitors";
// Where the guide's arrow leads hands that were turned away: to a table where a diner waits for the food, to a bin
// with food that no diner waits for, and to a bin with anything else.
// The food lesson's last word: the diner has its food, and paid for it at the counter, into the pile by the shop.
inline constexpr const char* kFirstDinerServed = "Served! Now pick up the money by the shop";
inline constexpr const char* kFoodToTheTable = "Take the food to the diner under the arrow";
inline constexpr const char* kNoDinerWaits = "All diners are served: wait, or put the food in a bin";
// The same while no diner can sit down, every table being dirty with nobody at work to clear it: waiting brings none.
inline constexpr const char* kTablesToClear = "The tables are dirty: put the food in a bin, then clear them";
inline constexpr const char* kHandsToTheBin = "Put what you hold in the bin under the arrow";
inline constexpr const char* kBoxesToShopFirst = "Take your boxes to a shop first";
// What a ride pad says to hands that are not empty, by what they hold: litter is picked up by walking over it, so a
// player may come to the pad with some and not know it, and "empty your hands" alone would not tell them what of, nor
// where it goes.
inline constexpr const char* kLitterBeforeRiding = "You are holding litter! Put it in a bin, then ride";
inline constexpr const char* kFoodBeforeRiding = "Serve the food, then ride";
inline constexpr const char* kBoxesBeforeRiding = "Take your boxes to a shop, then ride";
// The same at the photo pad, which takes no photos while the hands hold anything.
inline constexpr const char* kLitterBeforePhotos = "You are holding litter! Put it in a bin, then take photos";
inline constexpr const char* kFoodBeforePhotos = "Serve the food, then take photos";
inline constexpr const char* kBoxesBeforePhotos = "Take your boxes to a shop, then take photos";
inline constexpr const char* kClearTheRideFirst = "Fix or tidy the ride first";
inline constexpr const char* kWaitForTheNextRide = "Wait here for the next ride";
// What a player seated on a group ride is told while it waits to fill.
inline constexpr const char* kRidersOnTheirWay = "More riders are coming: the ride starts once they sit down";
// What the sign of litter over a ride that wants tidying means, and what to do about it.
inline constexpr const char* kDirtyRideMeansLitter =
    "This ride is dirty: pick up its litter by walking over it, then put it in a bin";
// What hands that hold litter are told: on the first pick-up in a park, and when a load has been carried a long while.
inline constexpr const char* kLitterGoesInABin = "Litter! Put it in a bin";
// What a money pad says to a player with no money at all, and to one whose money it has taken, with the amount still
// due written as the counters write money, rounded up, as "1.1k" for 1,021.
inline constexpr const char* kCollectMoneyFirst = "No money yet! Collect {}, then step on again";
inline constexpr const char* kOutOfMoney = "Out of money! Collect {} more, then step on again";
inline constexpr const char* kStepOnAgainToPay = "Step off and on again to pay";
// What it says to one who moved on it once it had begun to take their money, which ends the payment: they may not
// have known that they were on it, and think that they have only now stepped on.
inline constexpr const char* kMovedWhilePaying = "You moved while paying! Step off and on again to pay";
// What the plaza boost's pad and its grey timer say while the boost rests: when it can be taken again, as "01:05".
inline constexpr const char* kBoostAgainIn = "x2 INCOME again in {}";
// What the timer of a ride that the player got from a pickup says when tapped: how long it still carries them, as
// "00:45".
inline constexpr const char* kRideLastsFor = "Your fast ride lasts {} more";
// What the plaza's panel says when the boost starts, with how long it runs, as "01:30".
inline constexpr const char* kBoostStarted = "x2 INCOME for {}! Its timer counts down at the side";
// What it says when asking gave nothing. Its buttons answer once a stay on the pad.
inline constexpr const char* kWatchToTheEnd = "Watch the video to the end for x2 INCOME. Step off and on again";
inline constexpr const char* kTooFewTickets = "Too few tickets! Step off and on again, then watch the video";
inline constexpr const char* kStepOnAgainForTheBoost = "Step off and on again to ask for x2 INCOME";

/// What a pad that has taken the last of the money says while `shortfall` more is needed: written as the money counter
/// writes money, so that the two read alike, and rounded up to what that can show, so that a player who collects until
/// the counter reads it has enough.
std::string OutOfMoney(int shortfall);
/// The same for a player who came with no money.
std::string CollectMoneyFirst(int shortfall);

/// Why hands that hold `carried` take nothing else.
const char* WhyHandsRefuse(TrashType carried);
/// Why hands that hold `carried` may not board a ride.
const char* WhyHandsMayNotRide(TrashType carried);
/// Why hands that hold `carried` take no photos.
const char* WhyHandsTakeNoPhotos(TrashType carried);

} // namespace VELMODEV
