#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Vertex colours are multiplied by `light` in the sun and by `shade` out of it.
struct Sunlight {
    /// The way the light travels.
    Vec3 direction{0.62f, -1, -0.14f};
    Color light{1.04f, 1.01f, 0.95f};
    Color shade{0.70f, 0.71f, 0.88f};
};

/// The light of a scene. The one enabled last counts; a scene with none has the default Sunlight.
class Lighting : public Component {
public:
    explicit Lighting(Sunlight sun = {}) : sun(sun) {}

    Sunlight sun;

    static Sunlight Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
