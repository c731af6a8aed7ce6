#include "platform/desktop/gl/MeshPass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/StepParts.h"
#include "platform/desktop/gl/Shaders.h"

using namespace engine;

namespace platform::gl {
namespace {

void SetColor(GLint uniform, Color color) { glUniform4f(uniform, color.r, color.g, color.b, color.a); }
void SetMatrix(GLint uniform, const Mat4& matrix) { glUniformMatrix4fv(uniform, 1, GL_FALSE, glm::value_ptr(matrix)); }

constexpr std::uint32_t kSoftwareHelping = 3 * 12'000;

bool DrawsInSoftware() {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

} // namespace

MeshPass::MeshPass(DrawCounts& counts)
    : counts(counts),
      helping(DrawsInSoftware() ? kSoftwareHelping : UINT32_MAX),
      depth(kDepthVertexShader, kDepthFragmentShader),
      toon(kToonVertexShader, kToonFragmentShader) {
    batchVertices.Reserve(MeshBatch::kRoomVertices);
    batchIndices.Reserve(MeshBatch::kRoomIndices);
}

std::size_t MeshPass::Bytes() const {
    std::size_t bytes = batch.Bytes() + batchVertices.Bytes() + batchIndices.Bytes() + indices.Bytes();
    meshes.ForEach([&bytes](const Kept& kept) { bytes += kept.geometry.Bytes(); });
    return bytes;
}

MeshPass::Kept& MeshPass::Upload(const MeshPtr& mesh) {
    if (Kept* kept = meshes.Find(mesh)) return *kept;
    const StepPart part("drawing: meshes sent to the device");
    Kept& kept = meshes.Emplace(mesh);
    kept.geometry.Upload(mesh->Vertices());
    return kept;
}

void MeshPass::Prepare(const MeshPtr& mesh) { Upload(mesh).prepared = true; }

void MeshPass::EndFrame() {
    // Long enough for a model that fades in and out as the player walks behind it to keep its vertices meanwhile.
    constexpr std::uint64_t kIdleFrames = 120;
    ++frame;
    meshes.EraseIf([this](const auto& owner, const Kept& kept) {
        return !owner || (!kept.prepared && kept.lastDraw + kIdleFrames < frame);
    });
}

void MeshPass::Begin(const View& view) {
    meshes.DropOrphans();
    unflushed = 0;
    indices.Upload(view.indices);
}

void MeshPass::DrawCasters(const View& view) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);
    DrawDepth(view.casters, view, view.shadowMap->viewProjection);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPass::DrawSolid(const View& view, GLuint shadowMap) {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    unflushed = 0;
    DrawShaded(view.solid, view, shadowMap);
}

void MeshPass::DrawSeeThrough(const View& view, GLuint shadowMap) {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawShaded(view.glassy, view, shadowMap);
    if (view.faded.empty()) return;

    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawDepth(view.faded, view, view.viewProjection);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    DrawShaded(view.faded, view, shadowMap);
}

void MeshPass::DrawShownThrough(const View& view, GLuint shadowMap) {
    // Only what stands this far in front of it hides it, so that neither the ground it stands on nor a plate under its
    // feet does.
    constexpr float kHiddenBy = 0.2f;
    // More of its own colour than of what stands in front, so that it is found at a glance among pink rides and
    // trees, and still enough of theirs to be seen to be behind them.
    constexpr float kFaintness = 0.7f;
    if (view.shownThrough.empty()) return;
    ghosts.clear();
    const Mat4 nearer = Compose(-view.forward * kHiddenBy, kNoRotation, kOne);
    for (MeshDraw draw : view.shownThrough) {
        draw.pose = nearer * draw.pose;
        draw.tint.a *= kFaintness;
        ghosts.push_back(draw);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // First mark where it is itself the nearest surface, so that none of its parts shows through another.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // A little nearer, because the batch that drew it may round its depth otherwise.
    constexpr float kRounding = 0.05f;
    DrawDepth(view.shownThrough, view, view.viewProjection * Compose(-view.forward * kRounding, kNoRotation, kOne));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // Where it is hidden; the second bit marks what it covers, so that its outline goes round it. Its parts still
    // show over each other.
    constexpr GLuint kVisible = 1;
    constexpr GLuint kCovered = 2;
    glStencilMask(kCovered);
    glStencilFunc(GL_NOTEQUAL, kVisible | kCovered, kVisible);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glEnable(GL_BLEND);
    glDepthFunc(GL_GREATER);
    DrawShaded(ghosts, view, shadowMap);
    // Then a rim of ink round what is hidden: behind pink blossom or a crowd in every colour its own colour alone does
    // not stand out.
    constexpr float kRim = 0.035f;
    constexpr Color kInk = Rgb(0x2A1E45, 0.85f);
    for (MeshDraw& ghost : ghosts) {
        ghost.tint = kInk;
        ghost.unlit = true;
    }
    // Once over each spot.
    glStencilMask(0xFF);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    DrawShaded(ghosts, view, shadowMap, kRim);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
}

void MeshPass::DrawDepth(std::span<const MeshDraw> draws, const View& view, const Mat4& viewProjection) {
    depth.Use();
    const GLint toClip = depth.Uniform("toClip");
    const MeshDraw* last = nullptr;
    for (const MeshDraw& draw : draws) {
        if (!last || !last->PlacedLike(draw)) SetMatrix(toClip, viewProjection * draw.pose);
        Draw(draw, view, viewProjection);
        last = &draw;
    }
}

void MeshPass::DrawShaded(std::span<const MeshDraw> draws, const View& view, GLuint shadowMap, float inflate) {
    if (draws.empty()) return;
    toon.Use();
    glUniform1f(toon.Uniform("inflate"), inflate);
    const Vec3 toSun = -view.sun.direction;
    glUniform3fv(toon.Uniform("toSun"), 1, glm::value_ptr(toSun));
    glUniform3fv(toon.Uniform("toEye"), 1, glm::value_ptr(-view.forward));
    SetColor(toon.Uniform("light"), view.sun.light);
    SetColor(toon.Uniform("shade"), view.sun.shade);
    const ShadowMap& map = *view.shadowMap;
    SetMatrix(toon.Uniform("toShadowMap"), Compose(Vec3{0.5f}, kNoRotation, Vec3{0.5f}) * map.viewProjection);
    glUniform3f(toon.Uniform("texel"), 1.0f / static_cast<float>(map.width), 1.0f / static_cast<float>(map.height),
                map.texelSize);
    glBindTexture(GL_TEXTURE_2D, shadowMap);

    const MeshDraw* last = nullptr;
    for (const MeshDraw& draw : draws) {
        if (!last || !last->PlacedLike(draw)) {
            SetMatrix(toon.Uniform("toClip"), view.viewProjection * draw.pose);
            SetMatrix(toon.Uniform("toWorld"), draw.pose);
            glUniformMatrix3fv(toon.Uniform("turnNormal"), 1, GL_FALSE, glm::value_ptr(NormalMatrix(draw.pose)));
            SetColor(toon.Uniform("tint"), draw.tint);
            glUniform1f(toon.Uniform("unlit"), draw.unlit ? 1 : 0);
        }
        Draw(draw, view, view.viewProjection);
        last = &draw;
    }
}

void MeshPass::Draw(const MeshDraw& draw, const View& view, const Mat4& viewProjection) {
    glEnable(GL_CULL_FACE);
    glFrontFace(Mirrors(draw.pose) ? GL_CCW : GL_CW);
    if (!draw.mesh) {
        batch.Draw(std::span(view.batched).subspan(draw.range.first, draw.range.count), viewProjection,
                   [this](std::span<const PackedVertex> vertices, std::span<const std::uint32_t> shown) {
                       batchVertices.Upload(vertices);
                       batchIndices.Upload(shown);
                       Draw(batchVertices, batchIndices, {0, static_cast<std::uint32_t>(shown.size())});
                   });
        return;
    }
    Kept& kept = Upload(draw.mesh);
    kept.lastDraw = frame;
    Draw(kept.geometry, indices, draw.range);
}

void MeshPass::Draw(const Geometry& geometry, const IndexBuffer& from, IndexRange range) {
    for (IndexRange rest = range; rest.count > 0;) {
        const std::uint32_t count = std::min(rest.count, helping - unflushed);
        geometry.Draw(from, {rest.first, count}, counts);
        rest = {rest.first + count, rest.count - count};
        unflushed = (unflushed + count) % helping;
        if (unflushed == 0) glFlush();
    }
}

} // namespace platform::gl
