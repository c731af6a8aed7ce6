#pragma once

#include <vector>

#include "engine/render/View.h"

namespace engine {

/// Draws every picture file, the common letters and each kind of surface once, out of sight. Reading a picture takes
/// milliseconds, and a driver compiles a shader when it first meets it: better behind the loading screen than in play.
class Rehearsal {
public:
    Rehearsal();

    /// Goes on for a part of a frame. Does nothing once all is done.
    void Continue();
    bool IsOver() const { return brushes.empty(); }

private:
    void Draw(const Brush& brush) const;

    Sprite stage;
    MeshPtr solid;
    MeshPtr glass;
    /// The next is the last.
    std::vector<Brush> brushes;
    char32_t nextLetter = U'!';
};

} // namespace engine
