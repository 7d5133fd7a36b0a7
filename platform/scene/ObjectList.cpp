/*
 * Owns scene objects in order, with each object's listSlot_ mirroring its index in items_. Taking
 * one out leaves a null entry, and reading by position first closes such gaps.
 */
#include "platform/scene/ObjectList.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "util/Assert.h"

namespace Platform {

ObjectList::ObjectList() = default;

ObjectList::~ObjectList() = default;

SceneObject& ObjectList::Append(std::unique_ptr<SceneObject> object) {
    SceneObject& ref = *object;
    ref.listSlot_ = static_cast<std::uint32_t>(items_.size());
    items_.push_back(std::move(object));
    return ref;
}

std::unique_ptr<SceneObject> ObjectList::Take(SceneObject& object) {
    const std::size_t slot = object.listSlot_;
    MORVALT_ASSERT(slot < items_.size() && items_[slot].get() == &object,
                   "object is not in the list that should own it");
    std::unique_ptr<SceneObject> owned = std::move(items_[slot]);
    owned->listSlot_ = SceneObject::NOT_LISTED;
    // The last entry can go without leaving a gap, as no other index depends on it.
    if (slot + 1 == items_.size()) {
        items_.pop_back();
    } else {
        ++gaps_;
    }
    return owned;
}

int ObjectList::IndexOf(const SceneObject& object) const {
    if (gaps_ != 0) {
        CloseGaps();
    }
    MORVALT_ASSERT(object.listSlot_ < items_.size() && items_[object.listSlot_].get() == &object,
                   "object is not in this list");
    return static_cast<int>(object.listSlot_);
}

void ObjectList::MoveToFront(SceneObject& object) {
    const auto first = items_.begin();
    // IndexOf may close gaps first. That only shrinks the vector, so the iterator taken before it
    // stays valid.
    const auto it = first + IndexOf(object);
    std::rotate(first, it, it + 1);
    // Moving C to the front of A B C D gives C A B D: slots 0 to 2 are rewritten and D keeps 3.
    for (std::size_t i = 0; i <= static_cast<std::size_t>(it - first); ++i) {
        items_[i]->listSlot_ = static_cast<std::uint32_t>(i);
    }
}

void ObjectList::CloseGaps() const {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i] != nullptr) {
            items_[i]->listSlot_ = static_cast<std::uint32_t>(kept);
            // Objects ahead of the first gap are already in place.
            if (kept != i) {
                items_[kept] = std::move(items_[i]);
            }
            ++kept;
        }
    }
    items_.resize(kept);
    gaps_ = 0;
}

} // namespace Platform
