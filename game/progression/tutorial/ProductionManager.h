#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Fwd.h"
#include "game/characters/Fwd.h"
#include "game/core/Enums.h"
#include "game/core/Singleton.h"
#include "game/facilities/Fwd.h"
#include "game/progression/Fwd.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

/// The director. It runs the tutorial, presents every new pad with the camera or the guide arrow, and keeps the flags
/// by which shows take turns on the screen.
class ProductionManager : public Singleton<ProductionManager> {
public:
    using PadAction = std::function<void()>;
    static constexpr const char* kPickUpMoney = "Pick up your money!";
    /// Under the arrow, short of the next level: a pad that gives no stars but opens one that does, when the pad's key
    /// says nothing that would name it.
    static constexpr const char* kWayToStars = "No stars here, but new pads with stars come after it!";
    /// How long the caption says so of the pad under the arrow, counted while nothing else owns the screen.
    static constexpr float kWayCaptionSeconds = 6;
    /// How long the caption that closes a lesson stays up, unless another takes its place.
    static constexpr float kClosingCaptionSeconds = 5;
    /// Seconds of a free stage after which litter carried since it was picked up is led to a bin, as full hands are.
    static constexpr float kLitterForgottenAfter = 60;
    /// The request of a tutorial step that ends when the next pad opens.
    static constexpr int kNothingToCount = -1;

    /// Developer switch: productions skip their camera work.
    bool cheat = false;
    TutorialOrder tutorialOrder = TutorialOrder::Build_TicketOffice;
    /// False while a popup or the opening celebration owns the screen.
    bool tutorialPlay = true;
    /// False during the camera's visit to a staff member or a worker.
    bool staffCamMove = true;
    /// False while the player chooses a variant.
    bool isBuildingChoise = true;
    /// True while a shop's tutorial runs.
    bool isTutorial = false;

    engine::Ref<Status> _status;
    engine::Ref<MainCamera> mainCamera;
    engine::Ref<VisitorSpawner> _visitorSpawner;
    /// How far the arrow in the park bobs down from its height and back.
    static constexpr float kArrowDip = 0.3f;
    /// The bobbing arrow in the park, while there is one.
    engine::Ref<engine::Node> Arrow3DObj;
    /// What the arrows point at, while they do.
    engine::Ref<engine::Node> arrowTarget;
    /// Its partner at the edge of the screen.
    engine::Ref<UI2DArrow> Arrow2DObj;

    /// A pad has opened. During the tutorial this moves the script on, which may hold the pad back until a later step.
    void Production_EventStart(PadAction nextTriggerOn, engine::Ref<engine::Node> nextTriggerTransform, bool OnlyArrow);
    /// At scene start: goes back to a step that can be played from its beginning.
    void OrderCheck();
    /// A facility serves a visitor.
    void Tutorial_Building(FacilityKeys buildingtype);
    /// Counts one event if `order` is the current step.
    void TutorialDataCheck(TutorialOrder order);
    engine::Task GoodsShop_Tutorial(FacilityKeys key);
    engine::Task SnackShop_Tutorial();
    void TutorialSkipBtn();
    void SaveTutorial() const;

    /// No other show owns the screen.
    bool IsStageFree() const { return !isTutorial && tutorialPlay && staffCamMove; }

    /// Presents a pad or a tutorial step. A counted step ends after `needNum` events.
    /// The last argument is the pause before the camera leaves, in milliseconds.
    engine::Task Production(PadAction TriggerAction, engine::Ref<engine::Node> TriggerTransform, bool isOnlyArrow,
                            std::optional<std::string> text, float Camera_arrivedwaitTime, float Camera_moveTime,
                            int needNum, int Camera_waitTime);
    /// Points both guide arrows at a node; none removes them. They are drawn once something is drawn there: a pad that
    /// goes on offer grows in after a moment.
    void TutorialArrow(engine::Ref<engine::Node> transform);
    /// Removes the arrows if they point at that spot, and turns them to the nearest pad still on offer.
    void ArrowDisable(engine::Vec3 targetPos);
    /// Points the arrows at the nearest pad that has been presented and is still on offer, if none is pointed at. Short
    /// of the top level, the nearest that gives stars goes before any that does not, and one that opens the way to
    /// stars before one that leads to none.
    void PointAtPadOnOffer();
    /// The same whatever they point at now.
    void PointAtNearestPadOnOffer();
    /// After the tutorial, the arrows show `place` for as long as `wanted` says that there is still something there to
    /// go to, and then go back to the pads on offer. They take it over from the pads, and come back to it after a show,
    /// a lesson or hands that are led to where they are emptied.
    void LeadTo(engine::Ref<engine::Node> place, std::function<bool()> wanted);
    /// The same for whichever place `where` names at each look, until it names none.
    void LeadTo(std::function<engine::Ref<engine::Node>()> where, std::function<bool()> wanted);
    /// A pad has taken all the player's money and said how much more it wants: after the tutorial, whose steps lead
    /// there themselves, the arrows show at once the pile of takings worth the walk that is reached soonest, and the
    /// next once it is taken, until the pad is paid for or no pile holds money, and then the pads on offer again.
    void SendToMoney(engine::Ref<engine::Node> pad);
    /// A pile is worth the walk when it holds at least one part in this many of what is short, or of the richest pile
    /// where that holds less.
    static constexpr int kWorthTheWalkPart = 10;
    /// The pile of takings that the arrows send a player short of `shortfall` to: of the piles worth the walk, the one
    /// the player reaches soonest along the ground, in sight or not; `pointed` stays unless another is clearly nearer.
    static engine::Ref<engine::Node> PileToPickUp(int shortfall, const engine::Ref<engine::Node>& pointed);
    void TutorialGuideText(const std::optional<std::string>& guide);
    /// The hands have been told to empty themselves: after the tutorial, and out of a lesson, which sends them on
    /// itself, the arrows and the caption lead until the hands are empty to the place that the player reaches soonest
    /// where they can, and then back to the pads on offer. Told to serve their food, that is a table that waits for it
    /// while there is one; else, and told to use a bin, a bin. The caption says what to do at the place pointed at.
    void SendToEmptyHands(bool foodToATable);
    /// The hands have just filled with what the player walked over: after the tutorial, and out of a lesson, the
    /// caption says at once what they hold and where it goes, as the lessons do, and the arrows lead there until the
    /// hands are empty (boxes to a goods shop with room, food to a diner who waits for it, food that no diner waits for
    /// to a bin, and litter to a bin where one lies on the way to the pad on offer, once the hands are full or once it
    /// has been carried a long while), and then back to the pads on offer. Once the player plainly goes on with other
    /// things, as above, the arrows go back to the pads and the words go, until a diner asks for the food afresh or
    /// litter has been carried a long while since.
    /// Whether it leads them.
    bool GuideFullHands();
    /// Whether the arrows lead what the hands picked up to a bin now.
    bool LeadsHandsToABin() const;
    /// Whether the guide's words and arrows show where what the hands hold goes now.
    bool LeadsTheHands() const;
    /// The celebration of the park's opening.
    engine::Task DancingStart();
    /// Shows the first goods shop, then the storage that supplies it.
    void GoodsShopCameraMovingStart();

private:
    void OnCreate() override;
    void OnStart() override { ProductionAwake(); }
    /// Facilities that restore themselves at start already need the HUD's pieces.
    int StartOrder() const override { return -1; }
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnUpdate() override { KeepTheArrowOverThePlayer(); }
    /// After whatever hides things in the frame.
    void OnLateUpdate() override { KeepTheArrowsToWhatIsDrawn(); }

    static Building& BuildingOf(FacilityKeys key);
    /// Takes the pieces of the HUD that the director works with.
    void ProductionAwake();
    void AdvanceStep();
    /// Stages the current step.
    void TutorialEvent();
    void BreakFirstRide();
    /// While the step waits for its events, the caption steps aside as long as the player stands on `target`, a serve
    /// pad, doing what it asks.
    engine::Task EndStepAfter(TutorialOrder step, int events, engine::Ref<engine::Node> target,
                              std::optional<std::string> text);
    /// While the pad of a tutorial step costs more than the player has, the arrows and the caption send them to their
    /// takings first.
    engine::Task MoneyFirst(TutorialOrder step, engine::Ref<engine::Node> target, std::optional<std::string> text);
    /// Remembers a pad that the arrows present after the tutorial, so that it is pointed at again later.
    void RememberPresented(engine::Node& pad);
    /// Of the pads presented and still on offer, the one to point at; `kept` stays unless another is clearly nearer.
    /// Short of the top level, those that give stars come first, then those that open the way to them.
    engine::Ref<engine::Node> NearestPadOnOffer(const engine::Ref<engine::Node>& kept);
    /// After the tutorial, turns the arrows to another pad on offer when the player's walk makes it the nearer.
    engine::Task FollowTheWalkToPads();
    /// The arrows point at no other thing than a pad on offer that has been presented.
    bool ArrowOnAPadOnOffer() const;
    /// Short of the next level, the caption says why the arrows lead to a pad that gives no stars, naming it, once for
    /// each pad that the ranking turns them to.
    void SayWhatTheRankedPadGives();
    /// Keeps the caption up while the stage is free, for a while of that; it steps aside under a popup or a show.
    engine::Task SayForAWhile(engine::Ref<engine::Node> pad);
    void ShowArrows();
    /// While the player stands on what the arrow points at, the arrow rises until it bobs clear over their head: it
    /// still says that this is the place, and hides no part of them. At a counter that serves them it is not drawn.
    void KeepTheArrowOverThePlayer();
    engine::Task ShowArrowsOnceDrawn(engine::Ref<engine::Node> target);
    /// What the arrows point at may go from sight while they do, as a repair pad does once the ride is mended, or the
    /// pads while a lesson hides them: the arrows go with it, and come back if it does.
    void KeepTheArrowsToWhatIsDrawn();
    void Guide(const std::string& text, engine::Node& target);
    /// What the caption says while the arrows point at a place.
    using CaptionOf = std::function<std::string(const engine::Ref<engine::Node>&)>;
    /// Until `done` keeps the arrows on whichever of the places the player would reach soonest, which changes as they
    /// walk, and the caption on what to do there.
    engine::Task GuideToSoonest(CaptionOf caption, std::function<std::vector<engine::Ref<engine::Node>>()> places,
                                std::function<bool()> done);
    /// While the hands hold what leaves no room for `kind`, sends the player to empty them in a bin.
    engine::Task HandsFreeFor(TrashType kind);
    engine::Task EmptyHandsThenOn(bool foodToATable);
    engine::Task LeadFullHands();
    /// Whether a bin lies on the way to the nearest pad on offer, lengthening that walk by no more than a few metres (a
    /// little more for `pointed`, the bin the arrows show), or there is no pad on offer. Where none does, the arrows
    /// stay with the pad.
    bool BinOnTheWay(const engine::Ref<engine::Node>& pointed);
    /// Whether the player's hands take no more.
    static bool HandsFull();
    void BeginShopTutorial();
    void EndShopTutorial();
    /// Says that a lesson went well and what comes next, for a while of a free stage. Where the words name a place to
    /// go to, `where` gives it while there is still something to go there for, and the arrows point at it meanwhile.
    engine::Task SayForAMoment(std::string words, std::function<engine::Ref<engine::Node>()> where = {});
    engine::Task Lead(std::function<engine::Ref<engine::Node>()> where, std::function<bool()> wanted);
    /// Until the camera has been back with the player for a moment: a tour of several sights comes back to them for a
    /// frame between two.
    engine::Task UntilTheCameraIsBack();
    engine::Routine GoodsShopCameraMoving();

    Enums::Stage stage = Enums::Stage::Stage1;
    /// The last pad that opened, kept for the step that shows it.
    PadAction SaveAction;
    engine::Ref<engine::Node> SaveTransform;
    bool fastCamMove = false;
    /// The current step ends when the next pad opens.
    bool isTriggerActionReady = false;
    /// Events counted towards the current step.
    int _currentNum = 0;
    engine::Ref<engine::ui::Label> _tutorialText;
    /// The caption is hidden only while the player does what it asks.
    bool captionAside = false;
    /// The caption is the one that says why the arrows lead where they do.
    bool wayCaption = false;
    /// The pad that it was said of last, which it is not said of again while the arrows stay there.
    engine::Ref<engine::Node> wayToldOf;
    /// The pad that it speaks of while it is up.
    engine::Ref<engine::Node> wayTellingOf;
    engine::Task wayTelling;
    engine::Task closingWords;
    /// What `LeadTo` asked for, while it does.
    engine::Task leading;
    engine::Ref<engine::Node> ledTo;
    /// The pad whose shortfall the lead to the takings is for, while it runs.
    engine::Ref<engine::Node> moneyFor;
    /// Leads full hands to where they are emptied, while it does.
    engine::Task emptyingHands;
    /// It is the lead that came with the pick-up, which a refusal's own words take over.
    bool leadingFullHands = false;
    /// The lead that came with the pick-up points at a bin.
    bool handsLedToABin = false;
    /// The lead of the hands leaves the arrows with the pads and says nothing.
    bool handsAside = false;
    /// Waits to draw the arrows until their target is drawn.
    engine::Task arrowShowing;
    engine::tween::Tween TutorialSequence;
    engine::tween::Tween ArrowSequence;
    /// Where the arrow's model hangs under its bobbing node while nobody stands on its target.
    engine::Vec3 arrowHangs;
    /// Pads presented after the tutorial, in order; those paid since are dropped as they are found.
    std::vector<engine::Ref<engine::Node>> presentedPads;
    /// The pad that the ranking last chose for the arrows.
    engine::Ref<engine::Node> rankedPad;
};

} // namespace VELMODEV
