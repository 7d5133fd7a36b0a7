// A callback list of a scene behaviour (trigger proxies, animation broadcasters, the game manager's start
// notice): callbacks added under an owner key, called in the order they were added, removed by owner or
// all at once. A call walks the list by index up to the size it had when the call began, so a callback
// added during a call waits for the next one, and one removed during a call is skipped.
#pragma once

#include <functional>
#include <vector>

namespace Platform {

template <class... Args> class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    void Add(const void* owner, Callback callback) { entries_.push_back({owner, std::move(callback), true}); }
    // Removes every callback added under owner.
    void Remove(const void* owner) {
        for (auto& e : entries_) {
            if (e.owner == owner) {
                e.live = false;
            }
        }
        Compact();
    }
    void Clear() {
        for (auto& e : entries_) {
            e.live = false;
        }
        Compact();
    }
    bool IsEmpty() const { return LiveCount() == 0; }
    std::size_t LiveCount() const {
        std::size_t n = 0;
        for (const auto& e : entries_) {
            n += e.live ? 1 : 0;
        }
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].live) {
                const Callback callback = entries_[i].callback;
                callback(args...);
            }
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        const void* owner;
        Callback callback;
        bool live;
    };

    // Drops removed entries, but never while a call walks the list.
    void Compact() {
        if (depth_ == 0) {
            std::erase_if(entries_, [](const Entry& e) { return !e.live; });
        }
    }

    std::vector<Entry> entries_;
    int depth_ = 0;
};

} // namespace Platform
