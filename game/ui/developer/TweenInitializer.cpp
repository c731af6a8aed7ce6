/*
 * Reserves room for 350 tweens at creation, 200 single ones and 150 sequences together.
 */
#include "game/ui/developer/TweenInitializer.h"

#include "engine/tween/Tween.h"

using namespace engine;

namespace VELMODEV {

void TweenInitializer::OnCreate() {
    constexpr int kTweens = 200;
    constexpr int kSequences = 150;
    tween::Reserve(kTweens + kSequences);
}

} // namespace VELMODEV
