/*
 * Builds a detached duplicate of an object tree in the constructor, which TakeRoot then hands out
 * once. The tree is walked breadth first to create objects and empty behaviours, and the collected
 * behaviour pairs then drive the passes over the fields. These passes share copies_, which CopyOf
 * also reads, so lookups still work after the root has been taken, as long as the copied objects
 * live.
 */
#include "platform/scene/TreeCopy.h"

#include <utility>
#include <vector>

#include "platform/reflect/FieldCopy.h"
#include "util/Assert.h"

namespace Platform {

namespace {

struct BehaviourPair {
    Behaviour* source;
    Behaviour* copy;
};

// Copies the object's own data and its behaviours (unfilled) and returns the new object.
std::unique_ptr<SceneObject> CopyShallow(const SceneObject& source, std::vector<BehaviourPair>& pairs) {
    auto copy = std::make_unique<SceneObject>(source.name);
    copy->layer = source.layer;
    copy->SetLocalPose(source.LocalPosition(), source.LocalRotation(), source.LocalScale());
    copy->SetActive(source.ActiveSelf());
    for (int i = 0; i < source.BehaviourCount(); ++i) {
        Behaviour& original = source.BehaviourAt(i);
        std::unique_ptr<Behaviour> fresh = original.NewOfSameType();
        MORVALT_ASSERT(fresh != nullptr, "a behaviour class in a copied tree has no default constructor");
        // Where the assert does not stop the program, the behaviour is left out of the copy and
        // gets no pair.
        if (fresh == nullptr) {
            continue;
        }
        fresh->enabled = original.enabled;
        pairs.push_back({&original, &copy->AttachBehaviour(std::move(fresh))});
    }
    return copy;
}

} // namespace

TreeCopy::TreeCopy(const SceneObject& source) {
    std::vector<BehaviourPair> pairs;
    std::vector<std::pair<const SceneObject*, SceneObject*>> pending;
    root_ = CopyShallow(source, pairs);
    pending.emplace_back(&source, root_.get());
    // Children are appended to pending during the walk, so it goes by index and takes each pair by
    // value; growth would invalidate iterators and references. A root R with children A and B, and
    // C under A, is visited as R, A, B, C.
    for (std::size_t next = 0; next < pending.size(); ++next) {
        const auto [original, copy] = pending[next];
        copies_.emplace(original, copy);
        for (int c = 0; c < original->ChildCount(); ++c) {
            const SceneObject& child = *original->Child(c);
            pending.emplace_back(&child, &copy->AdoptChild(CopyShallow(child, pairs)));
        }
    }
    for (const BehaviourPair& pair : pairs) {
        copies_.emplace(pair.source, pair.copy);
    }
    for (const BehaviourPair& pair : pairs) {
        CopyFields(RecordField(*pair.source), RecordField(*pair.copy), &copies_);
    }
    // Needs its own loop: a behaviour may refer to a component that is recorded only when a later
    // pair's fields are copied.
    for (const BehaviourPair& pair : pairs) {
        RemapReferences(RecordField(*pair.copy), copies_);
    }
}

std::unique_ptr<SceneObject> TreeCopy::TakeRoot() {
    MORVALT_ASSERT(root_ != nullptr, "the copied root was taken twice");
    return std::move(root_);
}

} // namespace Platform
