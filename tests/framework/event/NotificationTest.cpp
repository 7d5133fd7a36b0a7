#include "framework/event/Notification.h"

#include <vector>

#include <gtest/gtest.h>

#include "framework/event/Query.h"

using Kelbrin::Notification;
using Kelbrin::Query;

TEST(Notification, HandlerAttachedDuringARaiseWaitsForTheNextRaise) {
    Notification<int&> slot;
    std::vector<int> seen;
    slot.Attach([&](int& v) {
        seen.push_back(v);
        // Growing the list moves its storage; the running raise must not call through the old one.
        for (int i = 0; i < 64; ++i) {
            slot.Attach([&seen](int&) { seen.push_back(-1); });
        }
    });
    int value = 7;
    slot.Raise(value);
    EXPECT_EQ(seen, std::vector<int>{7});
    EXPECT_EQ(slot.HandlerCount(), 65u);
}

TEST(Notification, EmptySlotDoesNothingAndEmptyQueryAnswersTheEmptyValue) {
    Notification<> empty;
    empty.Raise();
    Query<int*(int)> query;
    EXPECT_EQ(query.Raise(3), nullptr);
    int stored = 0;
    query.Publish([&stored](int v) {
        stored = v;
        return &stored;
    });
    EXPECT_EQ(query.Raise(4), &stored);
    EXPECT_EQ(stored, 4);
}
