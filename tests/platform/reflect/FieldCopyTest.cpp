/*
 * Copies records field by field, redirects the object references inside them and checks the type
 * of a reference's target. CopyFields and RemapReferences reach a struct through its Visit
 * function, wrapped in a RecordField, so a member that Visit leaves out stays untouched. The
 * fixture owns the scene objects that the handles point to, and MakeSource gives a test its own
 * filled record to copy or to change in place.
 */
#include "platform/reflect/FieldCopy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/reflect/FieldVisitor.h"
#include "platform/scene/SceneObject.h"

namespace {

using Platform::Handle;
using Platform::SceneObject;

enum class Mood : std::int32_t { Calm, Angry, Sleepy };

// Holds a reference one level down. Sample uses it both as a list element and as a single record,
// so a copy or a remap has to descend into both to find pos.
struct Target {
    Handle<SceneObject> pos;
    float weight = 0.0f;

    template <class V> void Visit(V& v) {
        v("pos", pos);
        v("weight", weight);
    }
};

struct Sample {
    bool flag = false;
    std::int32_t count = 0;
    float speed = 0.0f;
    std::string label;
    Platform::Vec2 offset;
    Platform::Vec3 point;
    Platform::Quat turn;
    Platform::Color tint;
    Mood mood = Mood::Calm;
    std::vector<float> steps;
    std::vector<Target> targets;
    Target main;
    Handle<SceneObject> model;
    // Not listed in Visit: run-time state a copy never takes.
    int hits = 0;

    // This list decides what is copied. A new member of Sample has to be added here to take part.
    template <class V> void Visit(V& v) {
        v("flag", flag);
        v("count", count);
        v("speed", speed);
        v("label", label);
        v("offset", offset);
        v("point", point);
        v("turn", turn);
        v("tint", tint);
        v("mood", mood);
        v("steps", steps);
        v("targets", targets);
        v("main", main);
        v("model", model);
    }
};

struct FieldCopyTest : ::testing::Test {
    SceneObject a{"a"};
    SceneObject b{"b"};
    SceneObject outside{"outside"};

    // The values differ from the defaults in Sample, such as count 7 against 0 and Sleepy against
    // Calm, so a field that the copy misses shows up. Even hits is set, to prove that it stays
    // behind.
    Sample MakeSource() {
        Sample s;
        s.flag = true;
        s.count = 7;
        s.speed = 2.5f;
        s.label = "wood";
        s.offset = {1, 2};
        s.point = {3, 4, 5};
        s.turn = Platform::Quat::Euler({0, 90, 0});
        s.tint = {0.1f, 0.2f, 0.3f, 0.4f};
        s.mood = Mood::Sleepy;
        s.steps = {1.0f, 2.0f, 3.0f};
        s.targets = {{&a, 1.0f}, {&outside, 2.0f}};
        s.main = {&a, 3.0f};
        s.model = &a;
        s.hits = 9;
        return s;
    }
};

TEST_F(FieldCopyTest, CopiesEveryListedFieldAndNothingElse) {
    Sample source = MakeSource();
    Sample copy;
    // The list starts longer than the source's three elements. A copy that only overwrote the
    // first three would leave two old nines at the end.
    copy.steps = {9.0f, 9.0f, 9.0f, 9.0f, 9.0f};
    Platform::CopyFields(Platform::RecordField(source), Platform::RecordField(copy));

    EXPECT_TRUE(copy.flag);
    EXPECT_EQ(copy.count, 7);
    EXPECT_FLOAT_EQ(copy.speed, 2.5f);
    EXPECT_EQ(copy.label, "wood");
    EXPECT_EQ(copy.offset, source.offset);
    EXPECT_EQ(copy.point, source.point);
    EXPECT_EQ(copy.turn, source.turn);
    EXPECT_EQ(copy.tint, source.tint);
    EXPECT_EQ(copy.mood, Mood::Sleepy);
    EXPECT_EQ(copy.steps, source.steps);
    ASSERT_EQ(copy.targets.size(), 2u);
    EXPECT_EQ(copy.targets[1].pos.Get(), &outside);
    EXPECT_FLOAT_EQ(copy.targets[1].weight, 2.0f);
    EXPECT_EQ(copy.main.pos.Get(), &a);
    EXPECT_EQ(copy.model.Get(), &a);
    EXPECT_EQ(copy.hits, 0);
}

TEST_F(FieldCopyTest, RemapRewritesMappedReferencesInListsAndRecordsOnly) {
    Sample copy = MakeSource();
    // Just a is mapped. The handles to it, direct, in main and in the first list element, turn to
    // b, while the one to outside has no entry and must keep its target.
    const Platform::ReferenceMap map = {{&a, &b}};
    Platform::RemapReferences(Platform::RecordField(copy), map);

    EXPECT_EQ(copy.model.Get(), &b);
    EXPECT_EQ(copy.main.pos.Get(), &b);
    EXPECT_EQ(copy.targets[0].pos.Get(), &b);
    EXPECT_EQ(copy.targets[1].pos.Get(), &outside);
}

struct Marker final : Platform::Behaviour {
    PLATFORM_BEHAVIOUR(Marker)
};

TEST_F(FieldCopyTest, ObjectReferenceRefusesATargetOfAnotherType) {
    Handle<Marker> handle;
    const Platform::ObjectRefField field(handle);
    // The plain object a carries no Marker, so Set refuses it and the handle stays empty. Null is
    // accepted for a handle of any type, as it clears the reference.
    EXPECT_FALSE(field.Set(&a));
    EXPECT_EQ(field.Get(), nullptr);
    EXPECT_TRUE(field.Set(nullptr));
    EXPECT_EQ(field.TargetTypeName(), "Marker");
}

} // namespace
