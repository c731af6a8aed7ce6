/*
 * Sets up an exhibit in the current scene, steps the runtime in fixed frames and returns a capture
 * of the screen. A template is built under a stand that is switched off, so that it can be
 * stripped and switched before it wakes, and it is framed only after its time has run. A sprite is
 * painted over the screen, and a scene is loaded under its own name. All of them use the one
 * current scene and runtime, so each picture replaces the exhibit before it.
 */
#include "tools/gallery/Exhibit.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Device.h"
#include "engine/core/Runtime.h"
#include "engine/render/Capture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Portrait.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace gallery {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kCameraDistance = 17.5f;
constexpr float kParkCameraSize = 5.5f;

/// Fills the screen with a sprite, keeping its shape.
class Easel : public Painter {
public:
    explicit Easel(Sprite sprite) : sprite(std::move(sprite)) { placement = Placement::Overlay; }

    // The smaller ratio decides, so the sprite fits both ways with a margin. On a 720x720 screen a
    // 100x50 sprite has ratios 3.6 and 7.2, giving half extents of 342 and 171, so it covers
    // 684x342.
    void Paint(DrawList& list, const Quat& /*eye*/) const override {
        const Vec2 middle = Use<Device>().ScreenSize() / 2.0f;
        const Vec2 fit = middle / sprite.Size();
        const Vec2 half = sprite.Size() * std::min(fit.x, fit.y) * 0.95f;
        list.AddSprite({sprite}, {middle, 0}, kRight * half.x, kUp * half.y, kWhite);
    }

private:
    Sprite sprite;
};

// Counts down to zero inclusive, so there is one step more than the whole frames in the time, and
// `Run(0)` still steps once. For 0.04 seconds, 2.4 frames become 2 and the loop steps three times.
void Run(float seconds) {
    for (int frames = Truncate(seconds / kFrame); frames >= 0; --frames) Runtime::Current().Step(kFrame);
}

void Load(const std::string& scene) {
    CurrentScene().Load(scene);
    Run(0);
}

// The builder adds nothing, so loading this scene leaves an empty room. It is registered once and
// loaded again for each template or sprite.
void ClearTheRoom() {
    if (!CurrentScene().IsRegistered("Gallery")) CurrentScene().Register("Gallery", [](Node&) {});
    Load("Gallery");
}

Camera& AddCamera(Vec3 lookAt, float size, const Setup& setup) {
    const Quat rotation = Euler(setup.pitch, setup.yaw, 0);
    Node& node = Node::Create("GalleryCamera");
    node.SetPosition(lookAt - rotation * kForward * kCameraDistance).SetRotation(rotation);
    Camera& camera = node.Add<Camera>();
    camera.orthographicSize = size / setup.zoom;
    camera.clearColor = setup.ground;
    return camera;
}

void AddLawn(float height, Color color) {
    constexpr float kHalf = 60;
    std::vector<Vertex> corners;
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
        corners.push_back({{corner.x * kHalf, height, corner.y * kHalf}, kUp, color});
    }
    Node::Create("Lawn").Add<MeshRenderer>(Mesh::Create(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}),
                                           Material{.castsShadow = false});
}

// Acts on each descendant with a listed name, not just the first. A name in both lists ends up
// off, because hiding comes second.
void Switch(Node& root, const Setup& setup) {
    for (const Ref<Node>& node : root.Descendants()) {
        if (std::ranges::count(setup.show, node->name) > 0) node->SetActive(true);
        if (std::ranges::count(setup.hide, node->name) > 0) node->SetActive(false);
    }
}

// Each animator gets the parameters before any state starts, but only those that have the state
// are enabled and made to play it.
void Pose(Node& root, const Setup& setup) {
    for (const Ref<Animator>& animator : root.GetAllInChildren<Animator>()) {
        for (const auto& [name, value] : setup.parameters) animator->SetFloat(name, value);
        if (!animator->HasState(setup.state)) continue;
        animator->SetEnabled(true);
        animator->Play(setup.state);
    }
}

/// Takes away everything that is not the engine's, before it has woken.
void RemoveBehaviours(Node& root) {
    // The stand is still off at this point, so inactive parts must be included.
    for (const Ref<Component>& component : root.GetAllInChildren<Component>(Include::Inactive)) {
        const Component& part = *component;
        // How a type name is spelled depends on the compiler, so the test looks for the namespace
        // or class name anywhere in it.
        const std::string_view type = typeid(part).name();
        if (type.find("VELMODEV") != std::string_view::npos || type.find("NavAgent") != std::string_view::npos)
            component->Destroy();
    }
    Run(0);
}

} // namespace

Bitmap Photograph(const Template& recipe, const Setup& setup) {
    ClearTheRoom();
    Node& stand = Node::Create("Stand");
    // Must come before the model is created: switching the model itself on then wakes nothing
    // until the stand is switched on.
    stand.SetActive(false);
    Node& model = recipe.Instantiate(stand);
    model.SetActive(true);
    // An interface model without a canvas borrows one from the stand, and one with its own is left
    // alone. Anything else is turned through the stand, which keeps the model's own rotation.
    const Ref<ui::RectTransform> rect = model.Get<ui::RectTransform>();
    if (rect && !model.Get<ui::Canvas>()) {
        stand.Add<ui::Canvas>(Placement::Overlay, 0);
    } else if (!rect) {
        stand.SetLocalRotation(Euler(0, setup.turn, 0));
    }
    if (!setup.alive) RemoveBehaviours(model);
    Switch(model, setup);
    stand.SetActive(true);
    Pose(model, setup);

    // A provisional view while time runs. The model's extent depends on the pose it reaches, so
    // the camera is moved and sized afterwards.
    Camera& camera = AddCamera(kZero, kParkCameraSize, setup);
    Run(setup.seconds);

    const Viewpoint framed = FrameModel(model, {Use<Device>().ScreenSize(), setup.pitch, setup.yaw, 1, 0.07f});
    const Vec3 lookAt = setup.at.empty() ? framed.Position() : Vec3{setup.at.at(0), 0, setup.at.at(1)};
    camera.GetNode().SetPosition(lookAt - camera.GetNode().Forward() * kCameraDistance);
    camera.orthographicSize =
        (setup.cameraSize > 0 ? setup.cameraSize : framed.GetLens().orthographicSize) / setup.zoom;
    // The lawn goes just under the lowest renderer centre, or under zero if that is lower. Centres
    // at 0.8 and -0.2 put it at -0.21; with all of them above zero it lies at -0.01.
    float floor = 0;
    for (const MeshRenderer* renderer : RenderersUnder(model))
        floor = std::min(floor, renderer->WorldBounds().Center().y);
    AddLawn(floor - 0.01f, setup.ground);
    return CaptureScreen();
}

Bitmap Photograph(const Sprite& sprite, const Setup& setup) {
    ClearTheRoom();
    AddCamera(kZero, kParkCameraSize, setup);
    Node::Create("Easel").Add<Easel>(sprite);
    return CaptureScreen();
}

Bitmap PhotographScene(const std::string& name, const Setup& setup) {
    Load(name);
    Switch(CurrentScene().Root(), setup);
    Pose(CurrentScene().Root(), setup);
    if (!setup.at.empty() || !Camera::Main()) {
        // Asked for before another camera is added, so that this is still the scene's own, whose
        // background the new one takes over.
        const Ref<Camera> own = Camera::Main();
        const Vec3 lookAt = setup.at.empty() ? kZero : Vec3{setup.at.at(0), 0, setup.at.at(1)};
        Camera& camera = AddCamera(lookAt, kParkCameraSize, setup);
        if (own) camera.clearColor = own->clearColor;
    }
    Run(setup.seconds);
    // Set after the run, so it overrides any size given to the camera meanwhile. It replaces the
    // size from `AddCamera`, so zoom is not applied twice.
    Camera::Viewing()->orthographicSize = (setup.cameraSize > 0 ? setup.cameraSize : kParkCameraSize) / setup.zoom;
    return CaptureScreen();
}

} // namespace gallery
