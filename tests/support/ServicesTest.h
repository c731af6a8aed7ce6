#pragma once

#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Json.h"
#include "engine/storage/UserSettings.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "platform/standins/AnalyticsStandIns.h"
#include "platform/standins/EventFile.h"
#include "platform/standins/Script.h"
#include "platform/standins/StandIns.h"
#include "services/app/shell/App.h"
#include "tests/support/EngineTest.h"

/// A run with the stand-ins of the outside services, in which nothing has been started yet.
class ServicesTest : public EngineTest {
protected:
    using Texts = std::vector<std::string>;

    void OnLaunch() override { platform::ProvideStandIns(); }

    static void StartShell() { engine::Node::Create("App").Add<Tamberlo::Core::App>(); }
    /// Runs the shell to the end of its boot, and a little further.
    void BootShell() {
        StartShell();
        ASSERT_TRUE(RunUntil(Tamberlo::Core::App::IsInitialized));
        Step(2);
    }

    static void Setting(const std::string& key, const std::string& value) {
        engine::PerRun<engine::UserSettings>().Set(key, value);
    }
    /// For the next boot.
    static void RemoteValues(const engine::Json& values) {
        engine::Files().Write(platform::kRemoteValuesFileName, engine::JsonText(values));
    }

    /// The lines of the event file that contain the text, each as: service event {data}
    static Texts Events(std::string_view containing = {}) {
        Texts events;
        std::istringstream file(engine::Files().Read(platform::kEventFileName).value_or(""));
        for (std::string line; std::getline(file, line);) {
            const engine::Json event = engine::ParseJson(line);
            std::string text = event.at("service").get<std::string>() + " " + event.at("event").get<std::string>();
            if (!event.at("data").empty()) text += " " + engine::JsonText(event.at("data"));
            if (text.find(containing) != std::string::npos) events.push_back(std::move(text));
        }
        return events;
    }
    static void ForgetEvents() { engine::Files().Remove(platform::kEventFileName); }

    /// An active object that is kept across scenes, or none.
    static engine::Ref<engine::Node> Shown(std::string_view name) {
        const engine::Ref<engine::Node> node = engine::CurrentScene().PersistentRoot().FindDescendant(name);
        return node && node->IsActive() ? node : nullptr;
    }
    void TapOn(engine::Node& widget) {
        engine::PerRun<engine::ui::PointerInput>().PushTap(engine::ui::RectOf(widget).ScreenRect().Center());
        Step();
    }
};
