// An ordered list of owned scene objects: a scene's roots or an object's children. Each object knows its
// place, so taking one out is O(1): its place is cleared and the list closes its gaps (keeping the order)
// the next time it is read by position. Destroying or releasing a batch of objects costs linear time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

class SceneObject;

class ObjectList {
public:
    ObjectList();
    ~ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    int Count() const { return static_cast<int>(items_.size() - gaps_); }
    // The object at index, counting from the first in order.
    SceneObject* At(int index) const {
        if (gaps_ != 0) {
            CloseGaps();
        }
        return items_[static_cast<std::size_t>(index)].get();
    }
    // Appends an object the list then owns.
    SceneObject& Append(std::unique_ptr<SceneObject> object);
    // Takes an object of this list out and hands it back.
    std::unique_ptr<SceneObject> Take(SceneObject& object);
    int IndexOf(const SceneObject& object) const;
    void MoveToFront(SceneObject& object);

private:
    void CloseGaps() const;

    mutable std::vector<std::unique_ptr<SceneObject>> items_;
    mutable std::size_t gaps_ = 0;
};

} // namespace Platform
