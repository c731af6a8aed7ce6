#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Emitter.h"
#include "engine/render/Painter.h"

namespace engine {

/// A particle as it looks now.
struct Particle {
    /// In the node's space when the emitter follows it, otherwise in the world.
    Vec3 position;
    Vec2 size;
    float rotation = 0;
    Vec3 tumbleAxis = kUp;
    Color color;
    /// From 0 at birth to 1 at death.
    float age = 0;
    /// Its frame of the flipbook.
    Rect uv{{0, 0}, {1, 1}};
};

/// Plays an emitter. Only births are simulated: where a particle is gets worked out when somebody looks. Hiding the
/// node clears it.
class ParticleSystem : public Painter {
public:
    explicit ParticleSystem(Emitter emitter = {});

    Emitter emitter;
    /// Off when something else, such as a widget, shows the particles.
    bool drawsItself = true;
    /// Off when something else calls Simulate.
    bool advancesItself = true;
    /// How opaque the particles are drawn, over their own colours: below 1 they are seen through.
    float alpha = 1;

    /// These three also reach the systems below this one. Play starts the emitter over; Stop lets particles live on.
    void Play();
    void Stop();
    void Clear();
    /// Clears this system alone, and starts it over.
    void Rewind();
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting || !births.empty(); }

    void Emit(int count);
    void Simulate(float seconds, bool withChildren = false);
    std::vector<Particle> Particles() const;
    Brush GetBrush() const;
    /// Takes the positions of particles to the world.
    Mat4 ParticleSpace() const;

    void Paint(DrawList& list, const Quat& eye) const override;
    float Reach() const override;

private:
    struct Birth {
        double time;
        float life;
        Vec3 position;
        Vec3 velocity;
        float scale;
        float size;
        float rotation;
        float spin;
        Vec3 tumbleAxis;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Restart();
    void RunEmitter(float seconds);
    Vec3 PickDirection();

    Random random;
    std::vector<Birth> births;
    double now = 0;
    float emitterTime = 0;
    float owed = 0;
    bool emitting = false;
};

} // namespace engine
