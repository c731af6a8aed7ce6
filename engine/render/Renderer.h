#pragma once

#include <limits>
#include <memory>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/View.h"

namespace engine {

class Camera;

/// Draws the scene on the run's GraphicsDevice and never changes it: PerRun<Renderer>().
class Renderer {
public:
    static constexpr int kEveryPortrait = std::numeric_limits<int>::max();

    Renderer();

    /// Views drawn with no shadows and no smooth edges (see View::plain).
    bool plain = false;

    /// Draws the cameras that have a target, then the screen. Answers the picture of the screen. New portraits beyond
    /// `mostPortraits` stay empty until a later frame.
    const Sprite& DrawFrame(int mostPortraits = kEveryPortrait);
    /// Draws what a camera sees, without overlays.
    void DrawCamera(const Camera& camera, const Sprite& target);
    /// What the last frame took, portraits apart.
    const DrawCounts& Counts() const { return counts; }
    /// Once a frame of a newly loaded scene is on the screen, lets go of the pictures that only the scene before
    /// showed, and gives the device the meshes of the new one. Does nothing in the other frames.
    void LetGoOfTheLastScene();

private:
    void DrawWorld(const Camera& camera, const Sprite& target);
    void Begin(const Sprite& target);
    void AddWorld(const Camera& camera);
    void AddOverlays();
    void DrawMissingPortraits();
    void Submit();

    Sprite screen;
    View view;
    DrawCounts counts;
    int portraitsLeft = 0;
    /// Set when a scene has been loaded.
    std::shared_ptr<bool> newScene = std::make_shared<bool>(false);
};

/// Draws a frame and puts it on the screen: what a host does on Runtime::onDraw.
void DrawAndPresent();

} // namespace engine
