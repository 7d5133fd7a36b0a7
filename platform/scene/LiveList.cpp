/*
 * Each listed behaviour holds its own index in the list, so leaving needs no search, and closing
 * gaps rewrites those indices as members move.
 */
#include "platform/scene/LiveList.h"

#include "util/Assert.h"

namespace Platform {

void LiveList::Join(Behaviour& behaviour, std::uint32_t& slot) {
    MORVALT_ASSERT(slot == Behaviour::NOT_LISTED, "a behaviour joined a list it is already in");
    slot = static_cast<std::uint32_t>(members_.size());
    members_.push_back({&behaviour, &slot});
}

void LiveList::Leave(std::uint32_t& slot) {
    MORVALT_ASSERT(slot < members_.size() && members_[slot].slot == &slot,
                   "a behaviour left a list it is not in");
    members_[slot].behaviour = nullptr;
    slot = Behaviour::NOT_LISTED;
    ++gaps_;
    CloseGapsIfSparse();
}

void LiveList::CloseGapsIfSparse() {
    // With 8 members, 4 gaps are left alone (8 <= 8) and the fifth starts a close (10 > 8). During
    // a walk nothing may shift, because Walk goes by index.
    if (walks_ > 0 || gaps_ == 0 || gaps_ * 2 <= members_.size()) {
        return;
    }
    std::size_t kept = 0;
    for (const Member& m : members_) {
        if (m.behaviour != nullptr) {
            *m.slot = static_cast<std::uint32_t>(kept);
            members_[kept++] = m;
        }
    }
    members_.resize(kept);
    gaps_ = 0;
}

} // namespace Platform
