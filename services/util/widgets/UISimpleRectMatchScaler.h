#pragma once

#include "engine/scene/Component.h"

namespace Tamberlo {

/// Scales its node once, at its first frame, so that its rectangle matches its parent's.
class UISimpleRectMatchScaler : public engine::Component {
public:
    enum class EMatchMode {
        Width,
        Height,
        Expand, ///< Whichever sticks out further.
    };

    EMatchMode _matchMode = EMatchMode::Expand;

private:
    void OnStart() override;
};

} // namespace Tamberlo
