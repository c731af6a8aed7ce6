#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "game/characters/Fwd.h"

namespace VELMODEV {

/// Puts bought goods on a visitor's head, and drops them as litter on the way out.
class UsableObjController : public engine::Component {
public:
    void SetTubeActive(bool active, engine::Ref<Trashes> item);

private:
    void OnCreate() override;

    engine::Routine PutOn(engine::Ref<Trashes> item);
    engine::Routine DropSoon(engine::Ref<Trashes> item);

    engine::Ref<VisitorUnit> obj;
};

} // namespace VELMODEV
