// Behaviours in the order they joined, for the worlds that visit every switched-on behaviour of a kind
// each frame without walking the scenes. Joining appends; leaving clears the member's slot in O(1), and
// the list closes its gaps (keeping the order) once more than half of it is empty and no walk is under
// way, so a batch of leaves costs linear time. A walk visits the members that were there when it began
// and are still there when it reaches them: one that joins during the walk waits for the next walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace Platform {

class LiveList {
public:
    LiveList() = default;
    LiveList(const LiveList&) = delete;
    LiveList& operator=(const LiveList&) = delete;

    // Appends behaviour; slot (a field of the behaviour) holds its place until Leave.
    void Join(Behaviour& behaviour, std::uint32_t& slot);
    // Takes out the member whose place slot holds, and marks slot NOT_LISTED.
    void Leave(std::uint32_t& slot);
    std::size_t Count() const { return members_.size() - gaps_; }

    // Calls visit(Behaviour&) for each member, in joining order; visit returns false to stop the walk.
    template <class F> void Walk(F&& visit) {
        ++walks_;
        const std::size_t end = members_.size();
        for (std::size_t i = 0; i < end; ++i) {
            Behaviour* b = members_[i].behaviour;
            if (b != nullptr && !visit(*b)) {
                break;
            }
        }
        --walks_;
        CloseGapsIfSparse();
    }

private:
    struct Member {
        Behaviour* behaviour;
        std::uint32_t* slot;
    };

    void CloseGapsIfSparse();

    std::vector<Member> members_;
    std::size_t gaps_ = 0;
    int walks_ = 0;
};

} // namespace Platform
