/*
 * Pins how a query slot chooses its result: the handlers run in turn and the last one's value is
 * returned, or an empty value of the result type if there is none. Publish replaces whatever was
 * there, Attach adds to it, and Detach can leave the slot unanswered until the next Publish.
 */
#include "framework/event/Query.h"

#include <gtest/gtest.h>

using Kelbrin::Query;

namespace {

struct Server {
    int answer = 0;
    // Returns the address of its own field, so a test can tell by the pointer which server
    // answered.
    int* Find(int key) {
        answer = key * 2;
        return &answer;
    }
};

} // namespace

TEST(Query, UnansweredQueryGivesTheEmptyValueOfItsResult) {
    Query<Server*()> object;
    Query<bool(int)> flag;
    Query<float(int&)> number;
    int key = 1;
    EXPECT_EQ(object.Raise(), nullptr);
    EXPECT_FALSE(flag.Raise(3));
    EXPECT_EQ(number.Raise(key), 0.0f);
    EXPECT_FALSE(object.HasAnswerer());
}

TEST(Query, PublishedMemberServerAnswers) {
    Server server;
    Query<int*(int)> query;
    query.Publish<&Server::Find>(&server);
    EXPECT_EQ(query.Raise(21), &server.answer);
    EXPECT_EQ(server.answer, 42);
}

TEST(Query, PublishingAgainReplacesTheServer) {
    Query<int()> query;
    int firstCalls = 0;
    query.Publish([&firstCalls] { return ++firstCalls; });
    query.Publish([] { return 7; });
    EXPECT_EQ(query.Raise(), 7);
    // Zero calls show that the first server was removed, not merely outvoted by a later answer.
    EXPECT_EQ(firstCalls, 0);
}

TEST(Query, SeveralHandlersAllRunAndTheLastOneAnswers) {
    Query<int()> query;
    int calls = 0;
    query.Attach([&calls] {
        ++calls;
        return 1;
    });
    query.Attach([&calls] {
        ++calls;
        return 2;
    });
    EXPECT_EQ(query.Raise(), 2);
    EXPECT_EQ(calls, 2);
}

TEST(Query, DetachedServerLeavesTheQueryUnansweredUntilTheNextPublish) {
    Server server;
    Server next;
    Query<int*(int)> query;
    query.Publish<&Server::Find>(&server);
    query.Detach(&server);
    EXPECT_FALSE(query.HasAnswerer());
    EXPECT_EQ(query.Raise(1), nullptr);
    // Find would have stored 2 here, so the zero shows that the detached server was not called.
    EXPECT_EQ(server.answer, 0);
    query.Publish<&Server::Find>(&next);
    EXPECT_EQ(query.HandlerCount(), 1u);
    EXPECT_EQ(query.Raise(2), &next.answer);
}
