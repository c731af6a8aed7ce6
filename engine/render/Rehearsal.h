#pragma once

#include <vector>

#include "engine/render/View.h"

namespace engine {

/// Draws every picture file, the common letters and each kind of surface once, out of sight. Reading a picture takes
/// milliseconds, and a driver compiles a shader when it first meets it: better behind the loading screen than in play.
/// A software driver keeps code apart for pictures and shadow maps with a side that is a power of two, so each kind is
/// met with sides of both sorts.
class Rehearsal {
public:
    Rehearsal();

    /// Goes on for a part of a frame. Does nothing once all is done.
    void Continue();
    bool IsOver() const { return brushes.empty() && shadowMaps.empty(); }

private:
    void Draw(const Brush& brush) const;
    /// Every kind of surface, shadowed by a map of that many texels.
    void DrawSurfaces(glm::ivec2 shadowMap) const;
    void AddSurfaces(View& view) const;

    Sprite stage;
    MeshPtr solid;
    MeshPtr glass;
    /// The next is the last.
    std::vector<Brush> brushes;
    std::vector<glm::ivec2> shadowMaps;
    char32_t nextLetter = U'!';
};

} // namespace engine
