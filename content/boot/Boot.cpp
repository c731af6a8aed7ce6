/*
 * Registers the service views straight away, but hands the boot scene over as a builder that fills
 * the root it is given. That builder adds the services first, then the event system, and the
 * loader screen last.
 */
#include "content/boot/Boot.h"

#include "content/boot/LoaderScreen.h"
#include "content/boot/ServiceViews.h"
#include "content/core/Core.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/core/flow/SceneChanger.h"
#include "services/app/shell/App.h"

using namespace engine;

namespace content {

void AddBootServices(Node& root) {
    root.AddChild("App").Add<Tamberlo::Core::App>();
    AddGameBootObjects(root);
}

void RegisterBoot() {
    RegisterServiceViews();
    CurrentScene().Register(VELMODEV::SceneChanger::kBootScene, [](Node& root) {
        AddBootServices(root);
        root.AddChild("EventSystem").Add<ui::EventSystem>();
        BuildLoaderScreen(root.AddChild("Loader"));
    });
}

} // namespace content
