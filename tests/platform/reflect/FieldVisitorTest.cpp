/*
 * Walks a record through the visitor interface, then sets enums and references through their field
 * wrappers. A record's Visit template names its members in order, RecordField passes them to a
 * FieldVisitor, and KindLister notes the kind under which each one arrives. The wrappers refer to
 * the wrapped variable, so a successful set shows in the variable itself and a refused one leaves
 * it as it was.
 */
#include "platform/reflect/FieldVisitor.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/reflect/AssetRef.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace {

enum class TimingKind : std::int32_t { OnGameStart = 0, OnQuestActivation = 1 };

// Two unrelated asset types, needed so that a reference to one can be offered the other.
class Sprite final : public Platform::Asset {};
class Mesh final : public Platform::Asset {};

struct Key {
    float time = 0.0f;
    float value = 0.0f;

    template <class V> void Visit(V& v) {
        v("time", time);
        v("value", value);
    }
};

// Has one member for each Visit function that KindLister overrides, so a kind that is routed
// wrongly shows up in the list.
struct Authored {
    bool isSaveable = false;
    std::int32_t targetCount = 1;
    float radius = 0.0f;
    std::string id;
    Platform::Vec2 pos;
    Platform::Vec3 offset;
    Platform::Quat rotation;
    Platform::Color color;
    TimingKind setupTiming = TimingKind::OnGameStart;
    std::vector<Key> keys;
    Key single;
    Platform::Handle<Platform::SceneObject> model;
    Platform::TemplateRef<Platform::SceneObject> prefab;
    Platform::AssetRef<Sprite> icon;

    // The order of these calls, not that of the declarations, is what a visitor sees. The expected
    // list in the test below has to follow it.
    template <class V> void Visit(V& v) {
        v("isSaveable", isSaveable);
        v("targetCount", targetCount);
        v("radius", radius);
        v("id", id);
        v("pos", pos);
        v("offset", offset);
        v("rotation", rotation);
        v("color", color);
        v("setupTiming", setupTiming);
        v("keys", keys);
        v("single", single);
        v("model", model);
        v("prefab", prefab);
        v("icon", icon);
    }
};

} // namespace

// The unnamed namespace is closed around this specialization because a template of Platform can't
// be specialized from inside it. The numbers must match the enumerators, since they link a stored
// value to its name.
template <> struct Platform::EnumNames<TimingKind> {
    static constexpr EnumEntry ENTRIES[] = {{0, "OnGameStart"}, {1, "OnQuestActivation"}};
};

namespace {

// Lists "name:Kind" for every field the way an inspector would, walking into lists and records.
struct KindLister final : Platform::FieldVisitor {
    std::vector<std::string> seen;
    // Joins name and kind with a colon. An element of a list has no name, so its entry begins with
    // the colon.
    void Add(std::string_view name, Platform::FieldKind kind) {
        seen.push_back(std::string(name) + ":" + std::string(Platform::FieldKindName(kind)));
    }
    void VisitBool(std::string_view n, bool&) override { Add(n, Platform::FieldKind::Bool); }
    void VisitInt(std::string_view n, std::int32_t&) override { Add(n, Platform::FieldKind::Int); }
    void VisitFloat(std::string_view n, float&) override { Add(n, Platform::FieldKind::Float); }
    void VisitString(std::string_view n, std::string&) override { Add(n, Platform::FieldKind::String); }
    void VisitVec2(std::string_view n, Platform::Vec2&) override { Add(n, Platform::FieldKind::Vec2); }
    void VisitVec3(std::string_view n, Platform::Vec3&) override { Add(n, Platform::FieldKind::Vec3); }
    void VisitQuat(std::string_view n, Platform::Quat&) override { Add(n, Platform::FieldKind::Quat); }
    void VisitColor(std::string_view n, Platform::Color&) override { Add(n, Platform::FieldKind::Color); }
    void VisitEnum(std::string_view n, const Platform::EnumField&) override {
        Add(n, Platform::FieldKind::Enum);
    }
    void VisitObjectRef(std::string_view n, const Platform::ObjectRefField&) override {
        Add(n, Platform::FieldKind::ObjectRef);
    }
    void VisitTemplateRef(std::string_view n, const Platform::TemplateRefField&) override {
        Add(n, Platform::FieldKind::TemplateRef);
    }
    void VisitAssetRef(std::string_view n, const Platform::AssetRefField&) override {
        Add(n, Platform::FieldKind::AssetRef);
    }
    void VisitList(std::string_view n, const Platform::ListField& list) override {
        Add(n, Platform::FieldKind::List);
        // The base version walks the elements. Without this call the lister would note the list
        // itself and nothing inside it.
        FieldVisitor::VisitList(n, list);
    }
    void VisitRecord(std::string_view n, const Platform::RecordField& record) override {
        Add(n, Platform::FieldKind::Record);
        // Here too the base call goes on into the members, after the record's own entry, so a
        // parent is listed before its children.
        FieldVisitor::VisitRecord(n, record);
    }
};

TEST(FieldVisitor, EveryFieldArrivesAtItsKindInListedOrder) {
    Authored a;
    // One element is enough to show the descent; an empty list would produce "keys:List" and no
    // entries below it.
    a.keys.resize(1);
    KindLister lister;
    // Accept goes straight to the members, so Authored itself gets no Record entry. The key in the
    // list adds ":Record", "time:Float" and "value:Float", and single adds the same three under
    // its own name.
    Platform::RecordField(a).Accept(lister);
    const std::vector<std::string> expected = {
        "isSaveable:Bool", "targetCount:Int", "radius:Float",       "id:String",        "pos:Vec2",
        "offset:Vec3",     "rotation:Quat",   "color:Color",        "setupTiming:Enum", "keys:List",
        ":Record",         "time:Float",      "value:Float",        "single:Record",    "time:Float",
        "value:Float",     "model:ObjectRef", "prefab:TemplateRef", "icon:AssetRef"};
    EXPECT_EQ(lister.seen, expected);
}

TEST(FieldVisitor, EnumsAreSetAndReadByTheirContentNames) {
    TimingKind timing = TimingKind::OnGameStart;
    // The field writes through to timing, which is why the variable is checked after each set.
    const Platform::EnumField field(timing);
    EXPECT_EQ(field.Name(), "OnGameStart");
    EXPECT_TRUE(field.SetByName("OnQuestActivation"));
    EXPECT_EQ(timing, TimingKind::OnQuestActivation);
    // An unknown name must be refused without touching the value that the earlier call stored.
    EXPECT_FALSE(field.SetByName("Never"));
    EXPECT_EQ(timing, TimingKind::OnQuestActivation);
}

class Marker final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(Marker)
};

TEST(FieldVisitor, AssetAndTemplateReferencesRefuseTheWrongKindOfTarget) {
    Sprite sprite;
    Mesh mesh;
    Platform::AssetRef<Sprite> icon;
    const Platform::AssetRefField iconField(icon);
    // The wrong type is tried first, while icon is still empty, and the matching sprite must then
    // be accepted by the same field.
    EXPECT_FALSE(iconField.Set(&mesh));
    EXPECT_TRUE(iconField.Set(&sprite));
    EXPECT_EQ(icon.Get(), &sprite);
    // The root object of this template has no Marker, so a reference that asks for one must refuse
    // it and stay empty. The field still reports the wanted type by name, even with no target set.
    Platform::ObjectTemplate bare("bare", std::make_unique<Platform::SceneObject>("bare"));
    Platform::TemplateRef<Marker> prefab;
    const Platform::TemplateRefField prefabField(prefab);
    EXPECT_FALSE(prefabField.Set(&bare));
    EXPECT_EQ(prefabField.Get(), nullptr);
    EXPECT_EQ(prefabField.TargetTypeName(), "Marker");
}

} // namespace
