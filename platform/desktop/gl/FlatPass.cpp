/*
 * Draws a list of flat triangles with blending, stroke by stroke in the list's order, using four
 * variants of one pair of shaders. The vertices and indices are uploaded once, and each stroke
 * then draws its own range of them. Blending, culling and depth writes stay as set here, so a
 * later pass must choose its own.
 */
#include "platform/desktop/gl/FlatPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/desktop/gl/Shaders.h"

using namespace engine;

namespace platform::gl {
namespace {

void Clip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // The edges are rounded, not the size, so adjoining clips meet: 10.4 to 20.6 becomes 10 to 21,
    // a size of 11. A negative size, which GL rejects, becomes 0.
    const Vec2 low = glm::round(clip->min);
    const Vec2 size = glm::max(glm::round(clip->Max()) - low, 0.0f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(Truncate(low.x), Truncate(low.y), Truncate(size.x), Truncate(size.y));
}

void Wrap(GLint mode) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

} // namespace

FlatPass::FlatPass(Pictures& pictures, DrawCounts& counts)
    : pictures(pictures),
      counts(counts),
      plain(kFlatVertexShader, kFlatFragmentShader, "#define PLAIN"),
      picture(kFlatVertexShader, kFlatFragmentShader),
      additive(kFlatVertexShader, kFlatFragmentShader, "#define ADDITIVE"),
      distanceField(kFlatVertexShader, kFlatFragmentShader, "#define DISTANCE_FIELD") {}

void FlatPass::Draw(const DrawList& list, const Mat4& toClip) {
    if (list.Strokes().empty()) return;
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (const Program* program : {&plain, &picture, &additive, &distanceField}) {
        program->Use();
        glUniformMatrix4fv(program->Uniform("toClip"), 1, GL_FALSE, glm::value_ptr(toClip));
    }
    geometry.Upload(list.Vertices());
    indices.Upload(list.Indices());
    for (const auto& [brush, firstIndex, indexCount] : list.Strokes()) {
        ProgramFor(brush).Use();
        pictures.Bind(brush.sprite);
        Clip(brush.clip);
        // The wrap mode belongs to the bound texture, so it is put back for other strokes that use
        // the picture.
        if (brush.fill == Fill::Tiled) Wrap(GL_REPEAT);
        geometry.Draw(indices, {firstIndex, indexCount}, counts);
        if (brush.fill == Fill::Tiled) Wrap(GL_CLAMP_TO_EDGE);
    }
    // A clip left on would also cut later draws and clears.
    Clip(std::nullopt);
}

const Program& FlatPass::ProgramFor(const Brush& brush) const {
    // Additive is tested first, so it holds with or without a sprite; any other fill without one
    // is plain.
    if (brush.fill == Fill::Additive) return additive;
    if (!brush.sprite) return plain;
    return brush.fill == Fill::DistanceField ? distanceField : picture;
}

} // namespace platform::gl
