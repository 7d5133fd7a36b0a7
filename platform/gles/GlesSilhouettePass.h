// Shows the covered parts of meshes marked to show through occluders (the hero behind a wall or a roof) as
// a flat tint over what covers them, drawn into the scene's colour after the opaque and see-through meshes.
// The stencil buffer tells the cases apart:
//   1. while the opaque meshes are drawn, each visible pixel's stencil says whether a marked mesh is what
//      shows there (1) or not (0);
//   2. the marked meshes are drawn again with the depth test passing only behind the scene's depth, no
//      depth write, and only where the stencil is 0, which each drawn pixel then raises, so a pixel is
//      tinted once even where covered parts overlap, and a marked mesh's parts hidden by its own or another
//      marked mesh's visible surface (an arm before the body) are left alone.
// A marked mesh that is not covered anywhere draws nothing. Meshes playing a vertex animation are not
// drawn again (their covered pose is not known to this pass). Never drawn into the shadow map.
#pragma once

#include <vector>

#include <GLES3/gl3.h>

#include "platform/gles/GlesMeshCache.h"
#include "platform/gles/GlesProgram.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/render/Mat4.h"

namespace Platform {

class Log;

class GlesSilhouettePass {
public:
    // A covered mesh to draw: its world matrix, its GPU copy and its tint (colour and opacity).
    struct Silhouette {
        Mat4 model;
        const GlesMeshCache::GpuMesh* mesh;
        Color color;
    };

    explicit GlesSilhouettePass(Log* log);

    // Starts the stencil marks of the opaque meshes (the stencil cleared with the frame).
    static void BeginMarks();
    // Marks the pixels the next opaque mesh draws as showing a marked mesh or not.
    static void MarkNext(bool marked);
    static void EndMarks();
    // Draws the covered parts of silhouettes as seen from eye; leaves blending on and depth writes off, as
    // the see-through meshes do.
    void Draw(const std::vector<Silhouette>& silhouettes, const Mat4& viewProjection, Vec3 eye);

private:
    GlesProgram program_;
};

} // namespace Platform
