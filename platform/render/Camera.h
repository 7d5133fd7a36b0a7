// The perspective camera. It looks along its object's forward axis (+z) with the object's up as up; screen
// points are screen units (platform/render/Screen.h) from the bottom-left corner with y up and z the depth
// in world units along the view direction. Its pixel size is the screen's size in units: the reference
// screen until the host sets its own screen's size, every frame.
#pragma once

#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/render/Mat4.h"
#include "platform/render/Screen.h"
#include "platform/scene/Behaviour.h"
#include "platform/view/CameraView.h"

namespace Platform {

class SceneManager;

class Camera final : public Behaviour {
    PLATFORM_BEHAVIOUR(Camera)

public:
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 500.0f;
    Color clearColor{0.53f, 0.74f, 0.90f, 1.0f};
    // The main camera is the first switched-on camera with this flag.
    bool isMain = true;

    template <class V> void Visit(V& v) {
        v("fieldOfView", fieldOfView);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("clearColor", clearColor);
        v("isMain", isMain);
    }
    // Reports a field of view outside 1..179 degrees, a near plane not above 0 and a far plane not beyond
    // the near one.
    void Validate(FieldIssues& issues);

    // The first active, enabled camera flagged main, in the order cameras were switched on, or null. Reads
    // the scenes' list of cameras (no scene walk), so the frame loop may ask every step.
    static Camera* Main(const SceneManager& scenes);

    void SetPixelSize(int width, int height);
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    float Aspect() const;

    // World to view space (left-handed, z forward).
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // What the physics needs to cast rays through screen points: pose, field of view and pixel size.
    CameraView View() const;
    // Pixels from the bottom left and the depth along the view direction. Points behind the camera come
    // out mirrored with a negative depth; callers that care test z.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The ray from the near plane through the screen point (x, y in pixels; z is ignored).
    Ray ScreenPointToRay(Vec3 screen) const;

private:
    int pixelWidth_ = Screen::REFERENCE_WIDTH;
    int pixelHeight_ = Screen::REFERENCE_HEIGHT;
};

} // namespace Platform
