#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/ui/Fwd.h"

namespace VELMODEV::Component::UI {

/// A count out of a maximum, as text and as a bar.
class UITubeShopCount : public engine::Component {
public:
    engine::Ref<engine::ui::Label> countTxt;
    engine::Ref<engine::ui::Image> countImg;

    /// A maximum of 0 shows an empty bar.
    void SetCount(int current, int max);
};

} // namespace VELMODEV::Component::UI
