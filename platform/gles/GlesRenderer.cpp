/*
 * Draws a frame from one list of items that CollectMeshes gathers and that the shadow, opaque and
 * see-through passes share. RenderFrame first stores the frame's pose source and scene time,
 * because the helpers read them from members instead of taking them as arguments. SetLight and
 * RenderFrame then set the uniforms that hold for the whole frame, so DrawMesh adds just the
 * values of its own mesh. The interface is drawn last, straight to the window.
 */
#include "platform/gles/GlesRenderer.h"

#include <algorithm>

#include "platform/Services.h"
#include "platform/gles/GlesShaders.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PoseInterpolation.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {

// Splits meshes into opaque and see-through and also decides which cast shadows, so the two
// choices agree.
constexpr float OPAQUE_ALPHA = 0.999f;
// Shadows cover the ground this far along the view when the camera does not look down at it.
constexpr float FOCUS_DISTANCE = 20.0f;
// In shadow map texture coordinates: the lit shader's four taps sit this far from the centre along
// both axes.
constexpr float SHADOW_TEXEL = 1.0f / 2048.0f;

// Where the eye looks at the ground plane y = 0.
Vec3 GroundFocus(const DrawnPose& eye) {
    const Vec3 forward = eye.rotation * Vec3::Forward();
    float t = FOCUS_DISTANCE;
    // Solves height + forward.y * t = 0: an eye at height 10 with forward.y = -0.5 gives t = 20. A
    // flat view such as -0.1 would give 100 and is capped at 60, and the -0.05 limit keeps the
    // divisor away from zero.
    if (forward.y < -0.05f) {
        t = std::min(-eye.position.y / forward.y, 3.0f * FOCUS_DISTANCE);
    }
    return eye.position + forward * t;
}

} // namespace

// The view program must exist before the view batch that takes its id; members are built in the
// order the header declares them. The animated program shares the lit fragment shader and
// therefore its light uniforms.
GlesRenderer::GlesRenderer(const Screen& screen, Log* log)
    : screen_(&screen), log_(log), lit_("lit", GlesShaders::LIT_VERTEX, GlesShaders::LIT_FRAGMENT, log),
      vat_("vertex animation", GlesShaders::VAT_VERTEX, GlesShaders::LIT_FRAGMENT, log),
      view_("view", GlesShaders::VIEW_VERTEX, GlesShaders::VIEW_FRAGMENT, log), shadows_(log),
      silhouettes_(log), views_(std::make_unique<GlesViewBatch>(view_.Id())),
      post_(std::make_unique<GlesPostPass>(log)), overlay_(std::make_unique<GlesUiOverlay>(screen, log)) {}

GlesRenderer::~GlesRenderer() = default;

// Position and rotation come from the drawn pose, but the scale is the object's current one.
Mat4 GlesRenderer::WorldMatrix(const SceneObject& o) const {
    const DrawnPose pose = DrawnPoseOf(poses_, o);
    return Mat4::TRS(pose.position, pose.rotation, o.LossyScale());
}

void GlesRenderer::SetLight(const SceneManager& scenes, const DrawnPose& eye,
                            const std::vector<DrawItem>& items) {
    const DirectionalLight* sun =
        scenes.FirstEnabled<DirectionalLight>([](const DirectionalLight&) { return true; });
    // Without a light, surfaces are lit from above and a little in front, with no shadows.
    const Vec3 dir = sun != nullptr ? sun->GetSceneObject().Forward() : Vec3{0.3f, -1.0f, 0.5f}.Normalized();
    // When this is false the strength is sent as 0, and the shader returns full sunlight before it
    // samples the map.
    const bool shadowed = sun != nullptr && sun->shadows && shadows_.IsValid();
    if (shadowed) {
        shadows_.Begin(dir, GroundFocus(eye));
        for (const DrawItem& item : items) {
            if (item.renderer->castShadows && item.renderer->EffectiveColor("_Color").a >= OPAQUE_ALPHA) {
                // DrawCaster receives only a matrix and an index count, so the mesh's vertex array
                // has to be bound beforehand.
                glBindVertexArray(item.mesh->vao);
                shadows_.DrawCaster(WorldMatrix(item.renderer->GetSceneObject()), item.mesh->indexCount);
            }
        }
        shadows_.End(screen_->pixelWidth, screen_->pixelHeight);
    }
    // The shadow map stays on unit 1 for the frame's mesh draws, and unit 0 is made active again
    // for code that binds without choosing a unit.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows_.Texture());
    glActiveTexture(GL_TEXTURE0);
    // Lends its default colours and intensity when the scene has no sun.
    DirectionalLight fallback;
    const DirectionalLight& l = sun != nullptr ? *sun : fallback;
    // The plain and the animated lit programs light alike.
    for (const GlesProgram* program : {&lit_, &vat_}) {
        // The animated program may fail alone; CollectMeshes then gives its meshes no animation,
        // and they are drawn still through the lit program.
        if (!program->IsValid()) {
            continue;
        }
        const GlesProgram& p = *program;
        glUseProgram(p.Id());
        glUniform1i(p.Uniform("uShadowMap"), 1);
        glUniform1f(p.Uniform("uShadowStrength"), shadowed ? sun->shadowStrength : 0.0f);
        glUniform1f(p.Uniform("uShadowTexel"), SHADOW_TEXEL);
        glUniformMatrix4fv(p.Uniform("uShadowMatrix"), 1, GL_FALSE, shadows_.ShadowMatrix().m.data());
        glUniform3f(p.Uniform("uLightDirection"), dir.x, dir.y, dir.z);
        glUniform3f(p.Uniform("uLightColor"), l.color.r * l.intensity, l.color.g * l.intensity,
                    l.color.b * l.intensity);
        glUniform3f(p.Uniform("uSkyColor"), l.ambientSkyColor.r, l.ambientSkyColor.g, l.ambientSkyColor.b);
        glUniform3f(p.Uniform("uGroundColor"), l.ambientGroundColor.r, l.ambientGroundColor.g,
                    l.ambientGroundColor.b);
    }
}

std::vector<GlesRenderer::DrawItem> GlesRenderer::CollectMeshes(const SceneManager& scenes,
                                                                const Mat4& view) {
    std::vector<DrawItem> items;
    scenes.ForEachEnabled<MeshRenderer>([&](const MeshRenderer& r) {
        const SceneObject& o = r.GetSceneObject();
        const MeshFilter* filter = o.GetBehaviour<MeshFilter>();
        if (filter == nullptr) {
            return;
        }
        // A mesh set by code takes precedence over the shape name. A name the cache does not know
        // yields null, and the renderer is left out.
        const GlesMeshCache::GpuMesh* mesh = filter->GetMesh() != nullptr
                                                 ? meshes_.ForMesh(*filter->GetMesh())
                                                 : meshes_.ForShape(filter->shape);
        if (mesh == nullptr) {
            return;
        }
        const VertexAnimation* animation = r.GetMaterial().vertexAnimation.Get();
        const GLuint texture = animation != nullptr && vat_.IsValid()
                                   ? animations_.TextureFor(*animation, mesh->vertexCount)
                                   : 0;
        // The depth is the view-space z of the object's origin, larger meaning farther away. The
        // animation is stored only along with a texture, so DrawMesh can choose its program by
        // that pointer alone.
        items.push_back({&r, mesh, view.TransformPoint(DrawnPoseOf(poses_, o).position).z,
                         texture != 0 ? animation : nullptr, texture});
    });
    return items;
}

// Expects the frame's light and view-projection uniforms to be set already; blending, depth writes
// and stencil state are the caller's.
void GlesRenderer::DrawMesh(const DrawItem& item) {
    const MeshRenderer& r = *item.renderer;
    const SceneObject& o = r.GetSceneObject();
    const Mat4 model = WorldMatrix(o);
    const Color c = r.EffectiveColor("_Color");
    const Color e = r.EffectiveColor("_EmissionColor");
    const GlesProgram& p = item.animation != nullptr ? vat_ : lit_;
    glUseProgram(p.Id());
    glUniformMatrix4fv(p.Uniform("uModel"), 1, GL_FALSE, model.m.data());
    glUniformMatrix3fv(p.Uniform("uNormalMatrix"), 1, GL_FALSE, model.NormalMatrix().data());
    glUniform4f(p.Uniform("uColor"), c.r, c.g, c.b, c.a);
    glUniform4f(p.Uniform("uEmission"), e.r, e.g, e.b, e.a);
    glUniform1f(p.Uniform("uLit"), r.GetMaterial().lit ? 1.0f : 0.0f);
    if (item.animation != nullptr) {
        // Unit 2 leaves the shadow map on unit 1 undisturbed.
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, item.animationTexture);
        glActiveTexture(GL_TEXTURE0);
        glUniform1i(p.Uniform("uVat"), 2);
        glUniform1f(p.Uniform("uTime"), sceneTime_);
        // The scene time at which playback starts. At time 12 with a start of 10 and 30 frames a
        // second, playback is at frame 60: a looping animation of 40 frames shows frame 20, one
        // that does not loop holds its last, 39.
        glUniform1f(p.Uniform("uStart"), r.EffectiveFloat("_DT"));
        glUniform1f(p.Uniform("uFrameRate"), item.animation->FrameRate());
        glUniform1i(p.Uniform("uFrames"), item.animation->frameCount);
        glUniform1i(p.Uniform("uLoop"), item.animation->loop ? 1 : 0);
    }
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawnMeshes_;
}

void GlesRenderer::RenderFrame(const SceneManager& scenes) {
    drawnMeshes_ = 0;
    const Services* services = scenes.GetServices();
    // Set before any item is collected, since the poses affect sorting, shadows and model matrices
    // alike.
    sceneTime_ =
        services != nullptr && services->time != nullptr ? services->time->TimeSinceSceneLoad() : 0.0f;
    poses_ = services != nullptr ? services->poses : nullptr;
    glViewport(0, 0, screen_->pixelWidth, screen_->pixelHeight);
    Camera* camera = Camera::Main(scenes);
    const Color clear = camera != nullptr ? camera->clearColor : Color::Black();
    // Triangles wound with Cross(b - a, c - a) outwards come out clockwise on screen in this left-handed
    // world.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    std::vector<DrawItem> items;
    DrawnPose eye;
    Mat4 view;
    // Without a camera or either of these programs the scene is skipped, yet the clear and the
    // interface still happen. The same test guards the drawing below.
    if (camera != nullptr && lit_.IsValid() && view_.IsValid()) {
        // The camera's screen points are in screen units, as the pointer and the interface are.
        camera->SetPixelSize(screen_->width, screen_->height);
        eye = DrawnPoseOf(poses_, camera->GetSceneObject());
        view = Mat4::View(eye.position, eye.rotation);
        items = CollectMeshes(scenes, view);
        SetLight(scenes, eye, items);
    }
    // With a volume that asks for post-processing, the scene goes to the post pass's target first.
    const PostProcessVolume* volume = PostProcessVolume::Find(scenes);
    // Begin comes last in the condition because it changes the bound framebuffer; if it returns
    // false, the scene goes straight to the window.
    const bool post = camera != nullptr && volume != nullptr && GlesPostPass::IsNeeded(volume->profile) &&
                      post_->Begin(screen_->pixelWidth, screen_->pixelHeight);
    // glClear obeys the write masks, so they must be open here or old depth and stencil values
    // would survive.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (camera != nullptr && lit_.IsValid() && view_.IsValid()) {
        const Mat4 viewProjection = camera->ProjectionMatrix() * view;
        for (const GlesProgram* program : {&lit_, &vat_}) {
            if (!program->IsValid()) {
                continue;
            }
            glUseProgram(program->Id());
            glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
        }
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        std::vector<DrawItem> seeThrough;
        std::vector<GlesSilhouettePass::Silhouette> covered;
        GlesSilhouettePass::BeginMarks();
        for (const DrawItem& item : items) {
            const MeshRenderer& r = *item.renderer;
            // The silhouette shader reads the mesh's own vertex positions, so an animated mesh
            // would show its still shape; such meshes are left out.
            if (r.showThroughOccluders && item.animation == nullptr) {
                covered.push_back({WorldMatrix(r.GetSceneObject()), item.mesh, r.occludedColor});
            }
            if (r.EffectiveColor("_Color").a >= OPAQUE_ALPHA) {
                // Called for each opaque mesh, with false as well as true, so one mesh's mark
                // setting does not carry over to the next.
                GlesSilhouettePass::MarkNext(r.showThroughOccluders);
                DrawMesh(item);
            } else {
                seeThrough.push_back(item);
            }
        }
        GlesSilhouettePass::EndMarks();
        // Blending depends on order, so the farthest mesh goes first: depths 3, 9 and 5 are drawn
        // as 9, 5, 3.
        std::sort(seeThrough.begin(), seeThrough.end(),
                  [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // See-through meshes are still hidden by opaque ones through the depth test, but do not
        // write depth that would cut off what is drawn after them.
        glDepthMask(GL_FALSE);
        for (const DrawItem& item : seeThrough) {
            DrawMesh(item);
        }
        silhouettes_.Draw(covered, viewProjection, eye.position);
        // Flat views are drawn whichever way they are wound.
        glDisable(GL_CULL_FACE);
        views_->Gather(scenes, eye, poses_);
        views_->Draw(viewProjection);
        glDepthMask(GL_TRUE);
        // Unbinding keeps later index buffer binds from altering the last vertex array used.
        glBindVertexArray(0);
    }
    // Runs before the overlay, so the interface is neither tinted nor blurred.
    if (post) {
        post_->End(volume->profile, *camera);
    }
    overlay_->Render(scenes, camera);
}

// Reads the framebuffer bound at the time of the call. On a GL error both sizes become 0 and the
// result is empty.
std::vector<unsigned char> GlesRenderer::ReadPixels(int& width, int& height) {
    width = screen_->pixelWidth;
    height = screen_->pixelHeight;
    std::vector<unsigned char> bottomUp(static_cast<std::size_t>(width * height * 4));
    // Only an error of the read itself counts.
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (glGetError() != GL_NO_ERROR) {
        width = 0;
        height = 0;
        return {};
    }
    std::vector<unsigned char> topDown(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // GL returns the bottom row first, so rows swap ends: with height 3, row 0 lands in row 2 and
    // row 1 stays.
    for (int y = 0; y < height; ++y) {
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row), row,
                    topDown.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * row));
    }
    return topDown;
}

} // namespace Platform
