#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"

namespace VELMODEV {

/// Fades a splash picture in, holds it and fades it out.
class SplashUpdater : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> group;
    engine::Event<> onSplashFinished;
    bool SplashEnd = false;

private:
    void OnStart() override { Play(); }
    engine::Routine Play();
    engine::Routine FadeTo(float alpha);
};

} // namespace VELMODEV
