#pragma once

#include <algorithm>
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/UIJoystick.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/ui/developer/Cheat.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/map/StageTravel.h"
#include "tests/support/GameTest.h"

/// The real game, worked through its interface.
class HudTest : public GameTest {
protected:
    static VELMODEV::UIIndicator& Hud() { return VELMODEV::UIIndicator::Instance(); }

    /// Every T that is showing.
    template <class T>
    static std::vector<engine::Ref<T>> Showing() {
        return engine::CurrentScene().FindAll<T>();
    }
    /// Raises an exception unless a T is showing.
    template <class T>
    static T& The() {
        return *engine::CurrentScene().FindActive<T>();
    }

    static engine::Vec2 MiddleOf(engine::Node& widget) { return engine::ui::RectOf(widget).ScreenRect().Center(); }
    static engine::Node& Widget(const engine::Component& screen, std::string_view name) {
        return *screen.GetNode().FindDescendant(name);
    }
    /// Queues a tap for the next frame, whatever it may hit by then.
    static void QueueTap(engine::Node& widget) { engine::PerRun<engine::ui::PointerInput>().PushTap(MiddleOf(widget)); }
    /// The same with two fingers at once.
    static void QueueTaps(engine::Node& first, engine::Node& second) {
        using Phase = engine::ui::PointerEvent::Phase;
        for (const Phase phase : {Phase::Down, Phase::Up}) {
            engine::PerRun<engine::ui::PointerInput>().Push({phase, MiddleOf(first), 0});
            engine::PerRun<engine::ui::PointerInput>().Push({phase, MiddleOf(second), 1});
        }
    }
    /// Taps a widget that must be within reach, and lets what it opens or closes settle.
    void Tap(const engine::Component& screen, std::string_view name) {
        engine::Node& widget = Widget(screen, name);
        ASSERT_TRUE(engine::ui::TapTargetAt(MiddleOf(widget)) == &widget) << name << " cannot be tapped.";
        QueueTap(widget);
        Run(0.6f);
    }

    /// Plays a finished Stage1, where the HUD has all its buttons and nothing takes the camera away.
    void PlayFinishedPark() {
        SkipTutorial();
        Play();
        FinishStage();
    }
    /// Every pad of a finished park is bought: puts the first that has a price of its own on offer again, and lets it
    /// pop up.
    VELMODEV::MoneyTrigger& PadOnOfferAgain() {
        const auto pads = engine::CurrentScene().FindAll<VELMODEV::MoneyTrigger>(engine::Include::Inactive);
        const auto offered = std::ranges::find_if(pads, [&](const engine::Ref<VELMODEV::MoneyTrigger>& each) {
            return each->_text && each->GetNode().GetInParents<VELMODEV::MoneyTrigger>() == each;
        });
        if (offered == pads.end()) throw std::runtime_error("No pad has a price of its own.");
        engine::Node& pad = (*offered)->GetNode();
        pad.SetActive(true);
        EXPECT_TRUE(RunUntil([&] { return pad.LocalScale() == engine::kOne; }, 2)) << "It pops up first.";
        return **offered;
    }
    void FinishStage(bool thenNext = false) {
        VELMODEV::Cheat::StageToMoveBTN(thenNext);
        AwaitStage();
        Run(1);
    }
};
