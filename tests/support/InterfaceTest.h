#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"
#include "tests/support/EngineTest.h"

/// A run with one overlay canvas that takes input. At the default 540 by 960, a pixel is two canvas units.
class InterfaceTest : public EngineTest {
protected:
    using Phase = engine::ui::PointerEvent::Phase;

    void OnLaunch() override {
        screen = engine::Node::Create("Screen");
        screen->Add<engine::ui::Canvas>();
        input = screen->Add<engine::ui::EventSystem>();
    }

    template <class T>
    T& Widget(const engine::ui::Anchoring& at, const engine::Ref<engine::Node>& parent = {}) {
        return engine::ui::AddRect(parent ? parent : screen, "Widget", at).Add<T>();
    }

    /// Each of these takes a frame.
    void Touch(Phase phase, engine::Vec2 position, int id = 0) {
        engine::PerRun<engine::ui::PointerInput>().Push({phase, position, id});
        Step();
    }
    void Tap(engine::Vec2 position = kMiddle) {
        engine::PerRun<engine::ui::PointerInput>().PushTap(position);
        Step();
    }

    /// Presses and moves at an even speed, and stays down.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
        Touch(Phase::Down, from);
        for (int i = 1; i <= frames; ++i) {
            Touch(Phase::Move, engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        }
    }

    static constexpr engine::Vec2 kMiddle{270, 480};

    engine::Ref<engine::Node> screen;
    engine::Ref<engine::ui::EventSystem> input;
};
