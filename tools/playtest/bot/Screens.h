#pragma once

#include "engine/core/Random.h"
#include "tools/playtest/bot/Thumb.h"

namespace playtest {

/// Answers whatever covers the park, sometimes with the plain choice and sometimes with tickets or a video.
class Screens {
public:
    Screens(Thumb& thumb, engine::Random& random) : thumb(thumb), random(random) {}

    /// One tap at most. The stage map is used to go to `wantedStage`, counted from 1.
    void Answer(engine::Node& screen, int wantedStage);

private:
    /// One of the buttons that bear any of these names, at random.
    bool TapNamed(const engine::Node& screen, std::initializer_list<std::string_view> names);
    void TapAnyWayOut(const engine::Node& screen);
    void Travel(const engine::Node& map, int wantedStage);

    Thumb& thumb;
    engine::Random& random;
};

} // namespace playtest
