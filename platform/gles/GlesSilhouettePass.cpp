/*
 * Tints the hidden parts of chosen meshes, using the stencil buffer to tell them from visible
 * parts. Within a frame the order is BeginMarks, MarkNext before an opaque mesh is drawn,
 * EndMarks, then Draw, which reads both the marks and the depth those meshes left behind.
 */
#include "platform/gles/GlesSilhouettePass.h"

#include "platform/gles/GlesShaders.h"

namespace Platform {

namespace {

// Metres a covered surface must lie behind what covers it to show: boots on the ground and the hero's feet
// in a low mat stay as they are.
constexpr float PULL_TOWARDS_EYE = 0.25f;
constexpr GLint MARKED = 1;

} // namespace

GlesSilhouettePass::GlesSilhouettePass(Log* log)
    : program_("silhouette", GlesShaders::SILHOUETTE_VERTEX, GlesShaders::SILHOUETTE_FRAGMENT, log) {}

void GlesSilhouettePass::BeginMarks() {
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    // Replacing on a depth pass alone means a fragment hidden behind earlier geometry leaves the
    // pixel's mark as it was.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

// Unmarked meshes must write 0 rather than skip the stencil: a wall drawn in front of an earlier
// marked mesh has to turn its 1 back to 0.
void GlesSilhouettePass::MarkNext(bool marked) {
    glStencilFunc(GL_ALWAYS, marked ? MARKED : 0, 0xFF);
}

void GlesSilhouettePass::EndMarks() {
    glDisable(GL_STENCIL_TEST);
}

void GlesSilhouettePass::Draw(const std::vector<Silhouette>& silhouettes, const Mat4& viewProjection,
                              Vec3 eye) {
    if (silhouettes.empty() || !program_.IsValid()) {
        return;
    }
    glUseProgram(program_.Id());
    glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
    glUniform3f(program_.Uniform("uEye"), eye.x, eye.y, eye.z);
    glUniform1f(program_.Uniform("uPullTowardsEye"), PULL_TOWARDS_EYE);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    // A first tinted fragment raises 0 to 1, so a second one at that pixel fails the equality
    // test.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const Silhouette& s : silhouettes) {
        glUniformMatrix4fv(program_.Uniform("uModel"), 1, GL_FALSE, s.model.m.data());
        glUniform4f(program_.Uniform("uColor"), s.color.r, s.color.g, s.color.b, s.color.a);
        glBindVertexArray(s.mesh->vao);
        glDrawElements(GL_TRIANGLES, s.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glDepthFunc(GL_LESS);
    glDisable(GL_STENCIL_TEST);
}

} // namespace Platform
