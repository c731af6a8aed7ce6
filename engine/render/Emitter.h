#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A number drawn afresh for each particle.
struct Between {
    float min;
    float max;

    constexpr Between(float value) : min(value), max(value) {}
    constexpr Between(float min, float max) : min(min), max(max) {}
};

struct Burst {
    float time = 0;
    int count = 10;
};

/// A sprite cut into equal frames, counted from the top left, that a particle plays over its life.
struct Flipbook {
    int columns = 1;
    int rows = 1;
    /// Plays only this row; -1 plays them all.
    int row = -1;
    /// Passes over a life, and the fraction of a pass to start at.
    float cycles = 1;
    float start = 0;
};

/// What a particle system gives off. Times are seconds, angles degrees; directions are in the node's space.
struct Emitter {
    float duration = 1;
    bool loops = false;
    bool playsOnEnable = true;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 256;

    /// Particles start within this distance of the node, plus anywhere in a box of this size.
    float radius = 0;
    Vec3 box = kZero;
    Vec3 direction = kUp;
    /// The half angle of the cone they leave in: 180 is every way.
    float spread = 30;
    /// Sends them along the rim of that cone only: with a spread of 90, a ring.
    bool ring = false;

    Between life = 1;
    Between speed = 1;
    /// Downwards, in units a second squared; negative rises.
    float gravity = 0;
    /// How fast speed dies away, per second.
    float drag = 0;
    /// The width of a sprite, or the scale of a mesh.
    Between size = 0.2f;
    /// Degrees a second. Particles that spin also start at a random angle; meshes tumble.
    Between spin = 0;
    /// Each particle takes one at random.
    std::vector<Color> colors{kWhite};
    /// Factors at even steps from birth to death.
    std::vector<float> sizeOverLife{1};
    std::vector<Color> colorOverLife{kWhite};

    /// With neither sprite nor mesh, particles are round dots.
    Sprite sprite;
    Flipbook flipbook;
    MeshPtr mesh;
    bool additive = false;
    /// Sprites flip over as falling paper does.
    bool flutters = false;
    /// Whether particles move with the node, or are left behind in the world.
    bool followsNode = false;
    bool inRealTime = false;
};

} // namespace engine
