#pragma once

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

#include "content/boot/Boot.h"
#include "content/core/Core.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/player/JoystickPlayerMovement.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/UIJoystick.h"
#include "game/core/flow/SceneChanger.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/ui/developer/Cheat.h"
#include "game/ui/hud/ShowBands.h"
#include "game/ui/hud/UIMessege.h"
#include "launcher/Launcher.h"
#include "platform/headless/SilentAudio.h"
#include "services/app/shell/App.h"
#include "tests/support/EngineTest.h"

/// The real game, without the boot loader and its waits. A test begins in the boot scene with the tables and saves
/// loaded, so it can change the records, or register a stage scene of its own, before it calls Play.
class GameTest : public EngineTest {
protected:
    void OnLaunch() override {
        using VELMODEV::SceneChanger;
        engine::Provide<engine::AudioDevice>(audio);
        launcher::Wire();
        engine::CurrentScene().Register(SceneChanger::kBootScene, content::AddBootServices);
        engine::CurrentScene().Load(SceneChanger::kBootScene);
        SceneChanger::onStageReady().Subscribe([this] { ++stagesEntered; });
        Step();
        // The shell of a release build lets only errors through.
        engine::PerRun<engine::Logbook>().threshold = engine::LogLevel::Info;
    }

    static VELMODEV::User& Record() { return VELMODEV::DataManager::user(); }
    static bool CanSteer() { return VELMODEV::UIJoystick::Instance().isjoyStickMove; }
    /// How the joystick reads: not at all, as itself, as holding the player (greyed, the knob at rest with the camera
    /// in it), or as something in between that reads as neither.
    enum class Stick { Hidden, Own, Held, Mixed };
    friend void PrintTo(Stick look, std::ostream* out) {
        *out << std::array{"hidden", "own", "held", "mixed"}.at(static_cast<std::size_t>(look));
    }
    static Stick StickLook() {
        const VELMODEV::UIJoystick& stick = VELMODEV::UIJoystick::Instance();
        if (!stick.image->IsActive()) return Stick::Hidden;
        const bool mark = stick.heldMark->IsActive();
        const bool grey = stick.baseImage->color != engine::kWhite;
        const bool atRest = stick.handle->AnchoredPosition() == engine::Vec2{0, 0};
        if (mark && grey && atRest) return Stick::Held;
        return mark || grey ? Stick::Mixed : Stick::Own;
    }
    /// How far the cinema bands are in as drawn: of the thinner of the two, the share of a band's full height that lies
    /// on the screen, from 0 (neither shows) to 1.
    static float BandsIn() {
        const engine::Ref<VELMODEV::ShowBands> bands = engine::CurrentScene().FindActive<VELMODEV::ShowBands>();
        if (!bands) return 0;
        const float screen = engine::Camera::Main()->PixelSize().y;
        float least = 1;
        for (const engine::Ref<engine::ui::RectTransform>& band : {bands->top, bands->bottom}) {
            if (!band->GetNode().IsActive()) return 0;
            const engine::Rect drawn = band->ScreenRect();
            const float inside = std::min(drawn.Max().y, screen) - std::max(drawn.min.y, 0.0f);
            least = std::min(least, std::max(inside, 0.0f) / (VELMODEV::ShowBands::kShare * screen));
        }
        return least;
    }
    /// A toast with this text is on the screen.
    static bool Says(const std::string& text) {
        return std::ranges::any_of(engine::CurrentScene().FindAll<VELMODEV::UIMessege>(), [&](const auto& toast) {
            return toast->GetNode().IsActive() && toast->contextText->Text() == text;
        });
    }

    /// Loads the selected stage and runs up to its first playable frame. Once per launch.
    void Play() {
        ASSERT_TRUE(RunUntil(Tamberlo::Core::App::IsInitialized));
        VELMODEV::SceneChanger::IsReadyMove() = true;
        VELMODEV::SceneChanger::ChangeScene();
        AwaitStage();
    }
    /// The same in any stage, as a player who has come that far and, beyond the first, has had the tutorial.
    void Play(VELMODEV::Stage stage) {
        VELMODEV::User& user = VELMODEV::DataManager::user();
        user.SelectedStage = stage;
        user.progressStage = std::max(user.progressStage, stage);
        for (const VELMODEV::Stage before : VELMODEV::kStages) {
            if (before < stage) Finished(user.stageStarData[before], before);
        }
        if (stage != VELMODEV::Stage::Stage1) SkipTutorial();
        Play();
    }
    /// Blossom Meadow with every pad paid, at 30 frames a second, a moment after it opens, the joystick's steering
    /// switched off: the test steers the player's agent itself, a few frames ahead each frame, as the joystick does.
    void PlayTheFinishedMeadowSteeredByHand() {
        framesPerSecond = 30;
        Play(VELMODEV::Stage::Stage1);
        VELMODEV::Cheat::StageToMoveBTN(false);
        AwaitStage();
        Run(2);
        VELMODEV::Player::Instance().Sibling<VELMODEV::JoystickPlayerMovement>()->SetEnabled(false);
    }
    static engine::NavAgent& PlayerAgent() { return *VELMODEV::Player::Instance().Sibling<engine::NavAgent>(); }
    /// Runs until the stage that is loading has become playable.
    void AwaitStage() {
        const int before = stagesEntered;
        ASSERT_TRUE(RunUntil([&] { return stagesEntered > before; })) << "The stage never became playable.";
    }
    /// The stars of a park that has been played to its end.
    static void Finished(VELMODEV::User::StageStarData& stars, VELMODEV::Stage stage) {
        const VELMODEV::StageSettingData& setting = VELMODEV::GameInfo::StageSettingInfo().at(stage);
        if (stars.StarLevel >= setting.MaxLevel) return;
        stars = {.LevelMax = true,
                 .StarLevel = setting.MaxLevel,
                 .StarPoint = setting.LevelInfo.at(std::max(setting.MaxLevel - 1, 1)).MaxStarPoint};
    }
    /// Call it before Play.
    static void SkipTutorial() {
        VELMODEV::DataManager::tutorialData() = {engine::IntOf(VELMODEV::TutorialOrder::TutorialEnd), true, true};
        VELMODEV::DataManager::SaveTutorial();
    }

    std::shared_ptr<platform::SilentAudio> audio = std::make_shared<platform::SilentAudio>();
    int stagesEntered = 0;
};
