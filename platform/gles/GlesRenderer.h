// The OpenGL ES 3 renderer. A frame: render the sun's shadow map from the opaque casters; clear to the main
// camera's colour; draw opaque mesh renderers lit by the first directional light (those whose material has
// a vertex animation through the vertex-animation program, at the time since the scene was loaded); draw
// see-through meshes back to front, then the covered parts of meshes marked to show through occluders as
// flat tints (GlesSilhouettePass), then the flat views (additive particles last); through the post pass
// when the scene's post-processing volume asks for its colour filter or depth of field; then the UI
// canvases through the overlay. Objects (the camera too) are drawn at the poses of the services' pose
// interpolation when the scenes have one, else where they are. Needs a current GLES 3 context for its
// whole life.
#pragma once

#include <memory>
#include <vector>

#include "platform/gles/GlesMeshCache.h"
#include "platform/gles/GlesPostPass.h"
#include "platform/gles/GlesProgram.h"
#include "platform/gles/GlesShadowMap.h"
#include "platform/gles/GlesSilhouettePass.h"
#include "platform/gles/GlesUiOverlay.h"
#include "platform/gles/GlesVertexAnimations.h"
#include "platform/gles/GlesViewBatch.h"
#include "platform/render/IRenderer.h"
#include "platform/render/PoseInterpolation.h"
#include "platform/render/Screen.h"

namespace Platform {

class Camera;
class Log;
class MeshRenderer;
class VertexAnimation;

class GlesRenderer final : public IRenderer {
public:
    GlesRenderer(const Screen& screen, Log* log);
    ~GlesRenderer() override;

    void RenderFrame(const SceneManager& scenes) override;
    std::vector<unsigned char> ReadPixels(int& width, int& height) override;

    // Number of mesh renderers drawn in the last frame.
    int DrawnMeshes() const { return drawnMeshes_; }

private:
    struct DrawItem {
        const MeshRenderer* renderer;
        const GlesMeshCache::GpuMesh* mesh;
        float depth;
        // The animation the mesh plays and its texture; null and 0 for a still mesh.
        const VertexAnimation* animation;
        GLuint animationTexture;
    };

    // Sets the sun's uniforms and renders its shadow map from the casters among items.
    void SetLight(const SceneManager& scenes, const DrawnPose& eye, const std::vector<DrawItem>& items);
    std::vector<DrawItem> CollectMeshes(const SceneManager& scenes, const Mat4& view);
    void DrawMesh(const DrawItem& item);
    // The object's model matrix at its drawn pose.
    Mat4 WorldMatrix(const SceneObject& o) const;

    const Screen* screen_;
    Log* log_;
    GlesProgram lit_;
    GlesProgram vat_;
    GlesProgram view_;
    GlesMeshCache meshes_;
    GlesVertexAnimations animations_;
    GlesShadowMap shadows_;
    GlesSilhouettePass silhouettes_;
    std::unique_ptr<GlesViewBatch> views_;
    std::unique_ptr<GlesPostPass> post_;
    std::unique_ptr<GlesUiOverlay> overlay_;
    int drawnMeshes_ = 0;
    // Seconds since the scene was loaded, for this frame's vertex animations.
    float sceneTime_ = 0.0f;
    // The frame's pose interpolation; null: everything is drawn where it is.
    const PoseInterpolation* poses_ = nullptr;
};

} // namespace Platform
