#pragma once

#include "engine/scene/Component.h"

namespace Tamberlo {

/// A common base for the service layer's behaviours.
class BehaviourBase : public engine::Component {};

} // namespace Tamberlo
