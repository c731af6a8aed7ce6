/*
 * Turns the scene into pictures, once a frame through DrawAndPresent. Cameras with a target are
 * drawn first, then the screen with its overlays and the viewing camera's world. Each picture goes
 * through Begin, gathering and Submit, and all use the same view, so one must be submitted before
 * the next begins. Submit also draws portraits that the picture needs and the device does not have
 * yet.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/core/StepParts.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Portrait.h"
#include "engine/render/Rehearsal.h"
#include "engine/render/Sprites.h"
#include "engine/render/StaticScenery.h"
#include "engine/render/ViewBuilder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr Color kNoCameraColor = Rgb(0x9FDCF5);
/// Shadows fall on what lies between these heights.
constexpr float kShadowFloor = -0.5f;
constexpr float kShadowCeiling = 4;

/// A scene makes the meshes of all it may show when it loads, those of what the player has yet to build as well. Each
/// goes to the device now, so that what the device holds for a scene is reached at its start and the first frame of a
/// new facility does not wait for it.
void PrepareMeshesOf(const Scene& scene, GraphicsDevice& device) {
    for (const Ref<MeshRenderer>& renderer : scene.FindAll<MeshRenderer>(Include::Inactive)) {
        if (renderer->mesh && ViewBuilder::DrawsApart(*renderer->mesh, renderer->material))
            device.Prepare(renderer->mesh);
    }
    PerRun<Roster<StaticScenery>>().ForEach([&device](const StaticScenery& scenery) {
        for (const auto& [cell, tile] : scenery.Tiles()) {
            for (const auto& [mesh, pose, tint] : tile.pieces) {
                // A piece has a tint and no material, so one is made from the tint to ask the same
                // question as for renderers.
                if (mesh && ViewBuilder::DrawsApart(*mesh, {.color = tint})) device.Prepare(mesh);
            }
        }
    });
}

} // namespace

Renderer::Renderer() {
    // The handler holds the flag and not the renderer, and does no more than raise it. The work
    // waits for LetGoOfTheLastScene, after a frame.
    CurrentScene().onLoaded.Subscribe([loaded = newScene](const std::string&) { *loaded = true; });
}

void Renderer::LetGoOfTheLastScene() {
    // Reads the flag and lowers it in one go, so the rest runs once for a load, however many
    // frames follow.
    if (!std::exchange(*newScene, false)) return;
    UnloadUnusedAssets();
    GraphicsDevice& device = Use<GraphicsDevice>();
    // Letting go comes before preparing, so that the old scene's meshes make room for those of the
    // new one.
    device.LetGoOfUnseen();
    PrepareMeshesOf(CurrentScene(), device);
}

const Sprite& Renderer::DrawFrame(int mostPortraits) {
    counts = {};
    // One allowance for the whole frame: pictures drawn for cameras may use it up before the
    // screen has its turn.
    portraitsLeft = mostPortraits;
    {
        const StepPart part("drawing: what cameras draw into pictures");
        // These come before the screen, so that a picture shown there is this frame's.
        PerRun<Roster<Camera>>().ForEach([this](const Camera& camera) {
            if (camera.target) DrawWorld(camera, camera.target);
        });
    }

    // A window without area still gets a target of one pixel a side.
    const Vec2 size = glm::max(Use<Device>().ScreenSize(), Vec2{1});
    if (screen.Size() != size) screen = Sprite::Target("Screen", size);
    Begin(screen);
    {
        const StepPart part("drawing: the interface gathered");
        // The interface is gathered before the world, because its list tells whether it covers
        // everything. If it does, the world is not gathered at all.
        AddOverlays();
    }
    if (const Ref<Camera> camera = Camera::Viewing(); camera && !view.overlay.HidesWhatLiesUnder()) {
        const StepPart part("drawing: the park gathered");
        AddWorld(*camera);
    }
    const StepPart part("drawing: the device");
    Submit();
    return screen;
}

void Renderer::DrawCamera(const Camera& camera, const Sprite& target) {
    // A picture asked for directly may not come back with portraits missing, so the allowance of
    // the frame does not apply. The counts are not reset either: its calls add to those of the
    // last frame.
    portraitsLeft = kEveryPortrait;
    DrawWorld(camera, target);
}

void Renderer::DrawWorld(const Camera& camera, const Sprite& target) {
    Begin(target);
    AddWorld(camera);
    Submit();
}

void Renderer::Begin(const Sprite& target) {
    view.Clear();
    view.target = target;
    view.clearColor = kNoCameraColor;
    view.sun = Lighting::Current();
    view.plain = plain;
    // Its positions are screen pixels.
    view.overlay.Arrange(Mat4{1});
}

void Renderer::AddWorld(const Camera& camera) {
    view.clearColor = camera.clearColor;
    const Viewpoint viewpoint(camera.GetNode().Position(), camera.GetNode().Rotation(), camera, view.target.Size());
    ViewBuilder builder(view, viewpoint, kShadowFloor, kShadowCeiling);
    const auto shows = [&camera](const Component& part) { return camera.cullingMask.Contains(part.GetNode().layer); };
    // Scenery's see-through parts are mostly water, which lies under the others.
    PerRun<Roster<StaticScenery>>().ForEach([&](const StaticScenery& scenery) {
        if (shows(scenery)) builder.Add(scenery);
    });
    PerRun<Roster<MeshRenderer>>().ForEach([&](const MeshRenderer& renderer) {
        if (shows(renderer)) builder.Add(renderer.mesh, renderer.GetNode().WorldMatrix(), renderer.material);
    });
    PerRun<Roster<Painter>>().ForEach([&](const Painter& painter) {
        if (painter.placement != Placement::Overlay && shows(painter)) builder.Add(painter);
    });
    PerRun<Roster<ShowThrough>>().ForEach([&](const ShowThrough& marked) {
        if (!shows(marked)) return;
        for (const MeshRenderer* renderer : RenderersUnder(marked.GetNode())) {
            // These are drawn in addition to the usual pass above. The marked node's layer decides
            // for all its parts; their own layers are not asked.
            if (marked.Shows(renderer->GetNode()))
                builder.AddShownThrough(renderer->mesh, renderer->GetNode().WorldMatrix(), renderer->material);
        }
    });
    builder.Finish();
}

void Renderer::AddOverlays() {
    std::vector<const Painter*> overlays;
    PerRun<Roster<Painter>>().ForEach([&overlays](const Painter& painter) {
        if (painter.placement == Placement::Overlay) overlays.push_back(&painter);
    });
    // A stable sort keeps painters of equal order as the roster has them.
    std::ranges::stable_sort(overlays, {}, &Painter::sortOrder);
    // Each painter is guarded by itself, so that one that fails does not keep the rest off the
    // screen.
    for (const Painter* painter : overlays) Guarded([&] { painter->Paint(view.overlay, kNoRotation); });
}

void Renderer::DrawMissingPortraits() {
    GraphicsDevice& device = Use<GraphicsDevice>();
    // The overlay comes first, so the interface gets its portraits before the world does.
    for (const DrawList* list : {&view.overlay, &view.onTop, &view.painted, &view.decals}) {
        for (const DrawList::Stroke& stroke : list->Strokes()) {
            const Sprite& sprite = stroke.brush.sprite;
            const auto* sitting = sprite ? std::get_if<Sprite::Sitting>(&sprite.Shared()->source) : nullptr;
            // Asked again for each stroke, so a portrait that several strokes show is drawn once
            // and costs the allowance once.
            if (!sitting || device.HasDrawn(sprite)) continue;
            // What is left over is still undrawn, so a later frame that shows it finds it here
            // again.
            if (portraitsLeft == 0) return;
            --portraitsLeft;
            // A model that fails to build leaves an empty picture, and is not tried again every frame.
            View portrait{.target = sprite, .clearColor = kClear};
            Guarded([&] { ComposePortrait(*sitting, portrait); });
            device.Draw(portrait);
        }
    }
}

void Renderer::Submit() {
    // A plain view casts no shadows.
    if (view.plain) view.casters.clear();
    // Portraits have a view of their own and must be drawn before this one, whose strokes show
    // them. Their calls are not counted.
    DrawMissingPortraits();
    const DrawCounts drawn = Use<GraphicsDevice>().Draw(view);
    counts.drawCalls += drawn.drawCalls;
    counts.triangles += drawn.triangles;
}

void DrawAndPresent() {
    // A popup full of new portraits has them all before it has finished opening.
    constexpr int kPortraitsPerFrame = 1;
    Renderer& renderer = PerRun<Renderer>();
    Use<GraphicsDevice>().Present(renderer.DrawFrame(kPortraitsPerFrame));
    // Follows the frame, so that the new scene has been drawn once when the device is asked to let
    // go of what is unseen.
    renderer.LetGoOfTheLastScene();
    // Comes last, so that the finished frame does not wait for it.
    Guarded([] { PerRun<Rehearsal>().Continue(); });
}

} // namespace engine
