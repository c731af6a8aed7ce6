#pragma once

#include "engine/render/GraphicsDevice.h"
#include "engine/render/View.h"

namespace engine {

class Camera;

/// Draws the scene on the run's GraphicsDevice and never changes it: PerRun<Renderer>().
class Renderer {
public:
    /// Draws the cameras that have a target, then the screen. Answers the picture of the screen.
    const Sprite& DrawFrame();
    /// Draws what a camera sees, without overlays.
    void DrawCamera(const Camera& camera, const Sprite& target);
    /// What the last frame took, portraits apart.
    const DrawCounts& Counts() const { return counts; }

private:
    void Begin(const Sprite& target);
    void AddWorld(const Camera& camera);
    void AddOverlays();
    void DrawMissingPortraits();
    void Submit();

    Sprite screen;
    View view;
    DrawCounts counts;
};

/// Draws a frame and puts it on the screen: what a host does on Runtime::onDraw.
void DrawAndPresent();

} // namespace engine
