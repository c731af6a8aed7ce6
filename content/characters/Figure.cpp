/*
 * Assembles a character from four shared meshes hung on a hip node, with attach points at the
 * head, hands, feet and pelvis, and then adds its animator and model component. Props can be tied
 * to certain poses afterwards; this needs the figure's Animator, so BuildFigure has to run first.
 */
#include "content/characters/Figure.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/characters/CharacterModel.h"

using namespace engine;

namespace content {

namespace {

// The hips are raised by this much and the foot points lie as far below them, so the feet rest on
// the ground at any scale.
constexpr float kHipHeight = 0.27f;
constexpr float kArmLength = 0.25f;

/// A little wider than tall, and tipped back so that the camera above sees the face.
Model OnNeck(const Model& head) { return head.Scaled(1.07f, 0.97f, 1).Pitch(-9).Up(0.26f); }

/// Where goods are worn. They sit 0.16 above it, and should sink a little into hair or hat.
float CrownHeight(const Mesh& head) {
    // Only vertices within 0.14 of the upright axis count, which leaves out wide brims and
    // anything at the sides. A top of 0.6 gives 0.38, while a tall hat of 0.9 is capped and gives
    // 0.5.
    float top = 0;
    for (const PackedVertex& vertex : head.Vertices()) {
        if (glm::length(Flat(vertex.position)) < 0.14f) top = std::max(top, vertex.position.y);
    }
    return std::min(top, 0.72f) - 0.22f;
}

class PoseProps : public Component {
public:
    struct Prop {
        Ref<Node> node;
        std::vector<std::string> poses;
    };

    Ref<Animator> animator;
    std::vector<Prop> props;

private:
    void OnLateUpdate() override {
        const Clip& clip = animator->CurrentClip();
        // Props are switched only when the clip changes, so one added in the middle of a clip
        // waits for the next change.
        if (std::exchange(shownFor, &clip) == &clip) return;
        for (const Prop& prop : props) prop.node->SetActive(std::ranges::count(prop.poses, clip.name) > 0);
    }

    const Clip* shownFor = nullptr;
};

} // namespace

void BuildFigure(Node& root, const std::string& name, Role role, const std::function<wardrobe::Look()>& makeLook,
                 float scale) {
    std::optional<wardrobe::Look> look;
    // The look is made at most once, and only if SharedMesh asks for a part to be built. The
    // figure's name is part of the mesh key, so two different looks must not share a name.
    const auto meshOf = [&](const char* partName, Model wardrobe::Look::* part) {
        return SharedMesh(name + "/" + partName, [&] {
            if (!look) look = makeLook();
            return part == &wardrobe::Look::head ? OnNeck(look->head) : *look.*part;
        });
    };
    const MeshPtr head = meshOf("Head", &wardrobe::Look::head);
    const MeshPtr arm = meshOf("Arm", &wardrobe::Look::arm);
    const MeshPtr leg = meshOf("Leg", &wardrobe::Look::leg);

    Node& hips = root.AddChild("Hips", {0, kHipHeight * scale, 0}).SetLocalScale(scale);
    hips.AddChild("Pelvis _AttachPoint");
    Node& body = AddModel(hips, "Body", meshOf("Body", &wardrobe::Look::body));
    AddModel(body, "Skull", head, {0, 0.31f, 0}).AddChild("Head", {0, CrownHeight(*head), 0});
    for (const auto& [side, x] : {std::pair{std::string("L"), -1.0f}, std::pair{std::string("R"), 1.0f}}) {
        AddModel(hips, "Leg_" + side, leg, {0.085f * x, 0, 0})
            .AddChild("Foot_" + side + "_AttachPoint", {0, -kHipHeight, 0});
        // The photo zone hands its wand over with a roll of -46.5 degrees; this makes it point out of the fist.
        AddModel(body, "Arm_" + side, arm, {0.165f * x, 0.25f, 0})
            .AddChild("Hand_" + side + "_AttachPoint", {0, -kArmLength, 0})
            .SetLocalRotation(Euler(125, 0, 46.5f));
    }

    root.Add<Animator>(PosesOf(role));
    root.Add<VELMODEV::CharacterModel>().Reset();
}

void ShowInPoses(Node& figure, Node& prop, std::vector<std::string> poses) {
    Ref<PoseProps> props = figure.Get<PoseProps>();
    if (!props) props = figure.Add<PoseProps>();
    props->animator = figure.Get<Animator>();
    // Sets the starting state as for "Idle", since PoseProps acts only on a change of clip. It
    // must come before the list of poses is moved away below.
    prop.SetActive(std::ranges::count(poses, "Idle") > 0);
    props->props.push_back({prop, std::move(poses)});
}

} // namespace content
