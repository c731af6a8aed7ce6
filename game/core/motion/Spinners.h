#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Props that turn by themselves. Speeds are in degrees a second.
namespace VELMODEV {

/// Turns about the world's vertical at a fixed speed, whatever its parents do.
class Rotate : public engine::Component {
public:
    engine::Vec3 angle;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Turns about its own up axis.
class Rotator : public engine::Component {
public:
    float speed = 0;

private:
    void OnUpdate() override;
};

/// Turns about any of its own axes, and can be stopped.
class WheelController : public engine::Component {
public:
    engine::Vec3 rotateDirection;
    float rotateSpeed = 0;
    bool isRotating = false;

private:
    void OnUpdate() override;
};

} // namespace VELMODEV
