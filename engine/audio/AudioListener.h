#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ears. Of several, the one enabled last hears; with none, positional sounds play as plain ones.
class AudioListener : public Component {
public:
    static Ref<AudioListener> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
