// The touch system in a roster of its own, fed through the pointer device as the window feeds it.
#include "framework/touch/TouchSystem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ServicesWorld.h"
#include "platform/bullet/BulletPhysicsWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/UiEventSystem.h"

using Kelbrin::TouchSystem;
using Platform::Vec2;
using Platform::Vec3;

namespace {

// Seconds per frame. The time limits below are reached by counting frames, for example 6 frames
// for 0.3 s.
constexpr float FRAME = 0.05f;
constexpr long long FINGER = 3;
constexpr long long SECOND_FINGER = 4;

struct TouchWorld : KelbrinTest::ServicesWorld {
    TouchSystem* touch = nullptr;
    // "<frame>:<field>" for each raise of a touch field.
    std::vector<std::string> raised;
    int frame = 0;

    // Runs the touch system alone and logs its bus events. The raw pointer is taken before the
    // move, which leaves system null.
    TouchWorld() {
        auto system = std::make_unique<TouchSystem>();
        touch = system.get();
        Start(std::move(system));
        Kelbrin::GameEvent& b = bus();
        Record(b.onOneTouchBegin, "begin");
        Record(b.onOneTouchMove, "move");
        Record(b.onOneTouchStayed, "stay");
        Record(b.onOneTouchEnded, "end");
        Record(b.onOneTouchCanceled, "cancel");
        Record(b.onDoubleTouch, "double");
        Record(b.onLongTouchBegin, "long");
    }
    // frame is read through this when the event is raised, so an entry carries the frame of the
    // raise and not that of the attachment.
    template <class Field> void Record(Field& field, std::string name) {
        field.Attach([this, name](Vec3) { raised.push_back(std::to_string(frame) + ":" + name); });
    }
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Counted up before the frame runs, so the first frame is logged as 1.
            ++frame;
            Frame(FRAME);
        }
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const std::string& r : raised) {
            // Compares the text after the colon, so "12:begin" counts as "begin" whatever its
            // frame.
            n += r.substr(r.find(':') + 1) == name ? 1 : 0;
        }
        return n;
    }
    // Takes two frames, one that sees the press and one that sees the release, so tapping twice in
    // a row puts the two begins 0.1 s apart.
    void Tap(Vec2 at) {
        pointer.Press(FINGER, at);
        Step();
        pointer.Release(FINGER, at);
        Step();
    }
};

} // namespace

TEST_F(TouchWorld, EachPhaseOfTheFirstTouchIsRaisedWithItsPosition) {
    std::vector<Vec3> positions;
    bus().onOneTouchMove.Attach([&positions](Vec3 p) { positions.push_back(p); });
    pointer.Press(FINGER, {100, 200});
    Step();
    pointer.Move(FINGER, {110, 200});
    Step();
    // Nothing changes at the pointer in this third frame, which makes it a stay.
    Step();
    pointer.Release(FINGER, {110, 200});
    Step();
    EXPECT_EQ(raised, (std::vector<std::string>{"1:begin", "2:move", "3:stay", "4:end"}));
    EXPECT_EQ(positions, (std::vector<Vec3>{{110, 200, 0}}));
    EXPECT_EQ(touch->deltaPos, Vec3()) << "only a move has a delta";

    // Long after the first touch (no double tap), a touch the system takes away.
    Step(10);
    raised.clear();
    pointer.Press(FINGER, {5, 5});
    Step();
    pointer.CancelPress();
    Step();
    // Clearing the log does not reset the frame counter: four frames and a pause of ten put the
    // press in frame 15.
    EXPECT_EQ(raised, (std::vector<std::string>{"15:begin", "16:cancel"}));
}

TEST_F(TouchWorld, ASecondTouchWithinThreeTenthsOfASecondIsADoubleTap) {
    Tap({10, 10});
    Step(3);
    // 0.25 s after the first began.
    Tap({10, 10});
    EXPECT_EQ(Count("double"), 1);

    // The last tap began in frame 6 and the next begins in frame 18, 0.6 s later, so the two do
    // not pair up.
    Step(10);
    Tap({10, 10});
    // 0.35 s later: a new watch, not a double tap; a third touch soon after is one.
    Step(5);
    Tap({10, 10});
    EXPECT_EQ(Count("double"), 1);
    Tap({10, 10});
    EXPECT_EQ(Count("double"), 2);
}

TEST_F(TouchWorld, AFingerHeldStillForALongPressRaisesItOnceAndMovingCancelsIt) {
    pointer.Press(FINGER, {300, 300});
    Step(18);
    EXPECT_EQ(Count("long"), 1) << "0.85 s held";
    Step(20);
    EXPECT_EQ(Count("long"), 1);
    pointer.Release(FINGER, {300, 300});
    Step();

    pointer.Press(FINGER, {300, 300});
    Step(5);
    // This step of 2 units is under the limit of 3. The next one exceeds it whether measured from
    // the start (10) or from the last position (8).
    pointer.Move(FINGER, {302, 300});
    Step();
    pointer.Move(FINGER, {310, 300});
    Step(20);
    EXPECT_EQ(Count("long"), 1) << "a move of more than 3 units ended the watch";
}

TEST_F(TouchWorld, AHeldMouseButtonCountsAsMovingAndStillMakesALongPress) {
    pointer.Press(Platform::PointerDevice::MOUSE_ID, {50, 50});
    Step(18);
    EXPECT_EQ(Count("stay"), 0);
    // One frame for the begin, then 17 moves although the pointer stays put. The long press
    // therefore has to depend on the distance moved and not on the phase.
    EXPECT_EQ(Count("move"), 17);
    EXPECT_EQ(Count("long"), 1);
}

TEST_F(TouchWorld, TwoFingersMovingApartGiveAPositivePinchDelta) {
    pointer.Press(FINGER, {100, 100});
    pointer.Press(SECOND_FINGER, {200, 100});
    Step();
    EXPECT_FLOAT_EQ(touch->PinchDelta, 0.0f) << "not while a finger has just begun";
    pointer.Move(SECOND_FINGER, {230, 100});
    Step();
    // The delta is the change in the distance between the fingers since the last frame: 130 - 100
    // = 30. Below, the first finger closes in and gives 110 - 130 = -20.
    EXPECT_FLOAT_EQ(touch->PinchDelta, 30.0f);
    pointer.Move(FINGER, {120, 100});
    Step();
    EXPECT_FLOAT_EQ(touch->PinchDelta, -20.0f);
    Step();
    EXPECT_FLOAT_EQ(touch->PinchDelta, 0.0f);
}

TEST_F(TouchWorld, TouchesOverTheInterfaceAndADisabledSystemRaiseNothing) {
    Platform::SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddBehaviour<Platform::Canvas>();
    Platform::SceneObject& panel = canvas.AddChild("panel");
    auto& rect = panel.AddBehaviour<Platform::LayoutRect>();
    // Anchors and pivot at zero put the panel's corner at the screen origin, so it covers 0 to 200
    // on both axes: (50, 50) is on it and (500, 500) is not.
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.pivot = {0.0f, 0.0f};
    rect.sizeDelta = {200.0f, 200.0f};
    panel.AddBehaviour<Platform::Image>();
    const Platform::Screen screen = Platform::Screen::Unscaled(1080, 1920);
    Platform::UiEventSystem ui(scenes, pointer, screen);
    services.ui = &ui;
    Tap({50, 50});
    EXPECT_TRUE(raised.empty());
    Tap({500, 500});
    EXPECT_EQ(Count("begin"), 1);

    bus().onEnableTounch.Raise(false);
    Tap({500, 500});
    EXPECT_EQ(Count("begin"), 1);
    bus().onEnableTounch.Raise(true);
    Tap({500, 500});
    EXPECT_EQ(Count("begin"), 2);
    // ui is a local that ends with this body, while services belongs to the fixture and lives on,
    // so the pointer is cleared first.
    services.ui = nullptr;
}

TEST_F(TouchWorld, ARayFromTheMainCameraFindsTheColliderUnderAScreenPoint) {
    Platform::BulletBackend::BulletPhysicsWorld physics(Platform::Time::FIXED_DELTA_TIME);
    physics.Attach(scenes);
    services.physics = &physics;
    Platform::SceneObject& eye = scene.CreateObject("camera");
    auto& camera = eye.AddBehaviour<Platform::Camera>();
    camera.SetPixelSize(1080, 1920);
    Platform::SceneObject& crate = scene.CreateObject("crate");
    crate.SetPosition({0, 0, 10});
    crate.AddBehaviour<Platform::BoxCollider>();
    physics.Step(Platform::Time::FIXED_DELTA_TIME);

    Platform::SceneObject* hit = nullptr;
    // (540, 960) is the centre of the 1080 by 1920 view, so the ray runs straight ahead to the
    // crate 10 units away. A reach of 100 gets there and one of 5 does not.
    EXPECT_TRUE(touch->isHit({540, 960, 0}, hit, 100.0f));
    EXPECT_EQ(hit, &crate);
    EXPECT_FALSE(touch->isHit({540, 960, 0}, hit, 5.0f)) << "beyond the distance";
    // hit still held the crate from the first call, so a miss must write null and not leave the
    // old value.
    EXPECT_EQ(hit, nullptr);
    const TouchSystem::HitInfo corner = touch->getHitInfo({10, 10, 0});
    EXPECT_FALSE(corner.hit);
    EXPECT_TRUE(touch->getHitInfo({540, 960, 0}).hit);
    // physics is a local as well, so the fixture's services must let go of it before it is
    // destroyed.
    services.physics = nullptr;
    // The colliders go before their world.
    scenes.UnloadAll();
}
