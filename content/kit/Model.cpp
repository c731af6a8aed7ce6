/*
 * Builds shapes as lists of vertices and indices, then turns them into meshes on nodes. Reshaping
 * and recolouring work on a copy of the vertices, while joining appends lists and shifts indices,
 * and the repeating methods are made of both. Looks shown in many places fetch their mesh by name
 * from one shelf per run.
 */
#include "content/kit/Model.h"

#include <cmath>
#include <map>

#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace content {
namespace {

// Works on its own copy and leaves the indices alone, so a change may alter vertices but not add
// or remove them.
template <class Change>
Model WithEachVertex(Model model, Change change) {
    for (Vertex& vertex : model.vertices) change(vertex);
    return model;
}

/// The meshes made by name, shared by all that show them. Once a scene has taken the place of another, those that
/// nothing shows any more go, so that a park does not keep the figures, goods and props of the parks before it.
struct MeshShelf {
    MeshShelf() {
        CurrentScene().onLoaded.Subscribe([meshes = meshes](const std::string&) {
            std::erase_if(*meshes, [](const auto& entry) { return entry.second.use_count() == 1; });
        });
    }

    // Held by pointer and set before the constructor's body runs, so that the handler subscribed
    // there shares this very map.
    std::shared_ptr<std::map<std::string, MeshPtr>> meshes = std::make_shared<std::map<std::string, MeshPtr>>();
};

} // namespace

Model& Model::operator+=(const Model& other) {
    // Inserting a vector's own range into itself is undefined, so a model joined to itself is
    // copied first.
    if (&other == this) return *this += Model(other);
    const auto offset = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(index + offset);
    return *this;
}

Model Model::At(Vec3 offset) const {
    return WithEachVertex(*this, [offset](Vertex& v) { v.position += offset; });
}

Model Model::Turned(Quat rotation) const {
    // The columns are where the rotation sends each axis. It keeps angles and lengths, so normals
    // can use it too.
    const glm::mat3 axes{rotation * kRight, rotation * kUp, rotation * kForward};
    return WithEachVertex(*this, [&axes](Vertex& v) {
        v.position = axes * v.position;
        v.normal = axes * v.normal;
    });
}

Model Model::Scaled(Vec3 factors) const {
    // Normals take the inverse factors to stay square to the surface: doubled in x, (0.71, 0.71,
    // 0) becomes (0.45, 0.89, 0). The floor keeps a zero factor from dividing by zero.
    const Vec3 normalFactors = glm::sign(factors) / glm::max(glm::abs(factors), 1e-4f);
    return WithEachVertex(*this, [&](Vertex& v) {
        v.position *= factors;
        v.normal = Normalized(v.normal * normalFactors);
    });
}

Model Model::Around(int count) const {
    return content::Around(count, [this](int) { return *this; });
}

Model Model::Row(int count, Vec3 step) const {
    Model row;
    // Three copies stand at -1, 0 and 1 steps, two at -0.5 and 0.5.
    for (int i = 0; i < count; ++i) row += At(step * (static_cast<float>(i) - static_cast<float>(count - 1) / 2));
    return row;
}

Model Model::Painted(Color color) const {
    return WithEachVertex(*this, [color](Vertex& v) { v.color = color; });
}

Model Model::Graded(Color bottom, Color top) const {
    const Bounds bounds = GetBounds();
    const float height = std::max(bounds.Size().y, 1e-4f);
    return WithEachVertex(*this,
                          [&](Vertex& v) { v.color = Lerp(bottom, top, (v.position.y - bounds.min.y) / height); });
}

Model Model::Glowing(float amount) const {
    return WithEachVertex(*this, [amount](Vertex& v) { v.glow = amount; });
}

Model Model::Glossy(float amount) const {
    return WithEachVertex(*this, [amount](Vertex& v) { v.gloss = amount; });
}

Model Model::Faceted() const {
    Model faceted;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        Vec3 normal = Normalized(glm::cross(b.position - a.position, c.position - a.position));
        // Mirroring by a negative factor keeps the index order, so the cross product may point
        // inwards; the normals the corners already had decide which side is out.
        if (glm::dot(normal, a.normal + b.normal + c.normal) < 0) normal = -normal;
        for (Vertex corner : {a, b, c}) {
            corner.normal = normal;
            faceted.indices.push_back(static_cast<std::uint32_t>(faceted.vertices.size()));
            faceted.vertices.push_back(corner);
        }
    }
    return faceted;
}

Model Model::Lumpy(float amount, int seed) const {
    Random random(static_cast<std::uint64_t>(seed));
    const Vec3 phase = random.InsideUnitSphere() * 20.0f;
    // Waves scale with the model, so a large rock gets as many dents as a small one, but `amount`
    // stays an absolute distance.
    const float frequency = 9 / std::max(glm::length(GetBounds().Extents()), 1e-4f);
    // A smooth function of place, so that vertices that coincide stay together.
    return WithEachVertex(*this, [&](Vertex& v) {
        const Vec3 p = v.position * frequency + phase;
        v.position += Vec3{std::sin(p.y + p.z), std::sin(p.z - p.x), std::sin(p.x + p.y)} * amount;
    });
}

Bounds Model::GetBounds() const {
    if (vertices.empty()) return {};
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) bounds.Enclose(vertex.position);
    return bounds;
}

Model Around(int count, const std::function<Model(int)>& make) {
    Model ring;
    for (int i = 0; i < count; ++i) ring += make(i).Yaw(360 * static_cast<float>(i) / static_cast<float>(count));
    return ring;
}

Model Along(std::span<const Vec3> points, const std::function<Model(int)>& make) {
    Model line;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The last point has no next, so it keeps the heading that led to it.
        const Vec3 heading = i + 1 < points.size() ? points[i + 1] - points[i] : points[i] - points[i > 0 ? i - 1 : 0];
        line += make(static_cast<int>(i)).Turned(LookRotation(Flat(heading))).At(points[i]);
    }
    return line;
}

Node& AddModel(Node& parent, std::string name, const Model& model, Vec3 localPosition, Material material) {
    return AddModel(parent, std::move(name), model.ToMesh(), localPosition, material);
}

Node& AddModel(Node& parent, std::string name, MeshPtr mesh, Vec3 localPosition, Material material) {
    Node& node = parent.AddChild(std::move(name), localPosition);
    node.Add<MeshRenderer>(std::move(mesh), material);
    return node;
}

MeshPtr SharedMesh(const std::string& name, const std::function<Model()>& make) {
    // The reference stays good even if `make` adds other meshes, since a map's entries do not
    // move. A name already filled ignores `make`, so different looks need different names.
    MeshPtr& mesh = (*PerRun<MeshShelf>().meshes)[name];
    if (!mesh) mesh = make().ToMesh();
    return mesh;
}

void SharedMeshWhileShown::OnEnable() {
    if (const Ref<MeshRenderer> renderer = Sibling<MeshRenderer>()) renderer->mesh = SharedMesh(name, make);
}

// Letting go leaves the shelf as the last holder, unless another node shows the mesh, so the next
// scene load can drop it.
void SharedMeshWhileShown::OnDisable() {
    if (const Ref<MeshRenderer> renderer = Sibling<MeshRenderer>()) renderer->mesh = nullptr;
}

Node& AddLookWhileShown(Node& parent, std::string name, const std::string& meshName, std::function<Model()> make) {
    Node& look = parent.AddChild(std::move(name));
    // Hidden before the components go on, so that the mesh is not made until the node is first
    // shown.
    look.SetActive(false);
    look.Add<MeshRenderer>();
    look.Add<SharedMeshWhileShown>(meshName, std::move(make));
    return look;
}

} // namespace content
