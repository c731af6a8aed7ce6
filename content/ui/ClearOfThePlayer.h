#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace content {

/// A sign, a bubble or a gauge in the park turns see-through while it would hide the player or a mascot: while the
/// figure lies under its face on the screen and, for a face that the park hides as it hides any mesh, while the figure
/// stands beyond it from the camera. Its posts and board fade with the face, as a tower does over the player, and come
/// back once the player is clear. It sits on the face's node, which carries a canvas group.
class ClearOfThePlayer : public engine::Component {
public:
    static constexpr float kSeeThrough = 0.2f;
    static constexpr float kFadeSeconds = 0.2f;

    /// A face drawn over everything in the park hides the player wherever they are under it.
    bool drawnOnTop = false;
    /// How much of it shows while it gives way.
    float seeThrough = kSeeThrough;
    /// What stands with the face and fades with it.
    std::vector<engine::Ref<engine::MeshRenderer>> meshes;
    /// How many of its pictures lie over one another at most: a plate, a plate on it, a word and its outline. Each
    /// fades so far that all of them together show no more than `seeThrough`, as its meshes do.
    int layers = 1;

    /// How much each of its pictures shows while it gives way.
    float EachSeeThrough() const;

    /// Whether the player, or a mascot waiting on a pickup, is now hidden by the face, by where they stand.
    bool Hides() const;

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    void Show(float alpha);

    /// Each mesh's own opacity, taken the first time it fades.
    std::vector<float> whole;
};

/// Makes a face that is drawn over everything in the park, a bubble or a gauge over someone or something, turn
/// see-through while the player or a mascot is anywhere under it.
void SeeThroughOverThePlayer(engine::Node& face, float seeThrough = ClearOfThePlayer::kSeeThrough);

} // namespace content
