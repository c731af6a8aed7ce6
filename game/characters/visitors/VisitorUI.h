#pragma once

#include "engine/async/Cancel.h"
#include "engine/async/Task.h"
#include "engine/tween/Tween.h"
#include "game/characters/Fwd.h"
#include "game/facilities/Fwd.h"

namespace engine::ui {
class Canvas;
class Image;
} // namespace engine::ui

namespace VELMODEV {

enum class Emotion { Null, Wait, LongTimeWait, Angry, Happy, Excited, Feeling, Hungry, Camera, Scared };

enum class IconType {
    CasherIcon,
    VisitorHappyIcon,
    VisitorExcitedIcon,
    VisitorAngryIcon,
    VisitorBoredIcon,
    VisitorHungryIcon,
    VisitorCameraIcon,
    VisitorNoSeatIcon,
    VisitorScaredIcon,
    VisitorWaitingMascotIcon,
    /// The food asked for, ticked: a diner whose food has come.
    VisitorServedIcon,
};

/// A visitor's mood and the icon over its head. Several mood timers may run at once; each looks at the current emotion
/// before it acts.
class VisitorUI : public engine::Component {
public:
    engine::Ref<engine::ui::Image> iconImg;
    /// On a node below this one.
    engine::Ref<engine::ui::Canvas> canvas;
    Emotion currentEmotion = Emotion::Null;

    void IconOnOff(bool isOn);
    void SetIcon(IconType type);

    /// Bored, then angry, for as long as the facility keeps the visitor waiting.
    engine::Task AngryEmotion(engine::Ref<Building> building);
    engine::Task HappyEmotion();
    /// Only after a visit.
    engine::Task ExcitedEmotion();
    engine::Task HungryEmotion(engine::Ref<SnackShopTable> table, int seat);
    engine::Task SurpriseEmotion();
    /// How long a diner shows that its food has come.
    static constexpr float kServedSeconds = 2;
    /// The diner's food has come: the bubble that asked for it shows it ticked for a moment of the park in view, unless
    /// another icon takes its place. The emotion is left as the table sets it.
    engine::Task ServedEmotion();
    /// The ticked bubble is up.
    bool ShowsServed() const { return showsServed; }
    void WaitingMascotEmotion() { SetIcon(IconType::VisitorWaitingMascotIcon); }
    /// Ends every mood timer, leaving emotion and icon as they are.
    void Cancel() {
        CancelToken.Renew();
        showsServed = false;
    }

private:
    void OnCreate() override;
    void OnDisable() override;

    engine::Routine FaceCamera();
    void Feel(Emotion emotion, IconType icon);

    engine::CancelSource CancelToken;
    Emotion beforeScare = Emotion::Null;
    bool showsServed = false;
    engine::Routine camCo;
    engine::tween::Tween popUp;
};

} // namespace VELMODEV
