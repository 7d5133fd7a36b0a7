/*
 * Pins the contract of a single notification slot: the order of its handlers, arguments shared by
 * reference, and what happens when the handler list changes while a raise is running. Handlers
 * attached or published during a raise wait for the next one, while a detached owner is silenced
 * at once. Most tests write to a shared log and compare the whole sequence, so a missing, extra or
 * misplaced call shows up alike. The last test covers the counts of raises and of calls per owner.
 */
#include "framework/event/Notification.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using Kelbrin::Notification;

namespace {

using Log = std::vector<std::string>;

// A system-like handler owner: member-function handlers are what the roster attaches.
struct Listener {
    // Borrowed from the test, which declares its log before its listeners.
    Log* log = nullptr;
    std::string tag;
    void OnValue(int& value) { log->push_back(tag + ":" + std::to_string(value)); }
};

} // namespace

TEST(Notification, HandlersRunInAttachOrder) {
    Log log;
    Listener first{&log, "first"};
    Listener second{&log, "second"};
    Notification<int&> slot;
    slot.Attach<&Listener::OnValue>(&first);
    slot.Attach([&log](int& v) { log.push_back("lambda:" + std::to_string(v)); });
    slot.Attach<&Listener::OnValue>(&second);
    int value = 3;
    slot.Raise(value);
    EXPECT_EQ(log, (Log{"first:3", "lambda:3", "second:3"}));
}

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
    // The handler itself plus the 64 it attached.
    EXPECT_EQ(slot.HandlerCount(), 65u);
    seen.clear();
    slot.Raise(value);
    // The 65 handlers present at the start each add one entry. The first of them also attaches 64
    // more, which again have to wait.
    EXPECT_EQ(seen.size(), 65u);
}

TEST(Notification, NestedRaisesRunToCompletionInsideTheHandler) {
    Log log;
    Notification<> outer;
    Notification<int> inner;
    outer.Attach([&] {
        log.push_back("outer.a begins");
        inner.Raise(1);
        log.push_back("outer.a ends");
    });
    outer.Attach([&] { log.push_back("outer.b"); });
    inner.Attach([&](int depth) {
        log.push_back("inner " + std::to_string(depth));
        // The same slot raised again from its own handler.
        if (depth < 2) {
            // The depth check ends the recursion: inner runs with 1, raises itself with 2 and
            // stops there.
            inner.Raise(depth + 1);
        }
    });
    outer.Raise();
    // The inner raises finish before outer.a goes on, and outer.b runs after outer.a has returned.
    // Nothing is queued.
    EXPECT_EQ(log, (Log{"outer.a begins", "inner 1", "inner 2", "outer.a ends", "outer.b"}));
}

TEST(Notification, HandlersShareTheLiveArgument) {
    Notification<int&> slot;
    int seenBySecond = 0;
    slot.Attach([](int& v) { v *= 10; });
    slot.Attach([&seenBySecond](int& v) { seenBySecond = v; });
    int value = 4;
    slot.Raise(value);
    // The first handler turns 4 into 40 through the reference, so the second handler and the
    // caller both read 40.
    EXPECT_EQ(seenBySecond, 40);
    EXPECT_EQ(value, 40);
}

TEST(Notification, PublishReplacesEveryHandler) {
    Log log;
    Listener old{&log, "old"};
    Listener server{&log, "server"};
    Notification<int&> slot;
    slot.Attach<&Listener::OnValue>(&old);
    // The same handler is attached twice on purpose: Publish has to clear both entries.
    slot.Attach<&Listener::OnValue>(&old);
    slot.Publish<&Listener::OnValue>(&server);
    int value = 1;
    slot.Raise(value);
    EXPECT_EQ(log, (Log{"server:1"}));
    EXPECT_EQ(slot.HandlerCount(), 1u);
}

TEST(Notification, PublishDuringARaiseTakesEffectFromTheNextRaise) {
    Log log;
    Notification<> slot;
    slot.Attach([&] {
        log.push_back("replacing");
        slot.Publish([&] { log.push_back("new"); });
    });
    slot.Attach([&] { log.push_back("replaced"); });
    slot.Raise();
    slot.Raise();
    // The running raise finishes the list it began with; the next one calls only the new handler.
    EXPECT_EQ(log, (Log{"replacing", "replaced", "new"}));
}

TEST(Notification, EmptySlotDoesNothing) {
    Notification<int&> slot;
    int value = 5;
    slot.Raise(value);
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(value, 5);
}

namespace {

// Handlers of one object reached through different bases: both belong to the whole object.
struct Audio {
    // Makes the type polymorphic, so the complete object can be found from a pointer to this base.
    virtual ~Audio() = default;
    Log* log = nullptr;
    void OnAudio(int& value) { log->push_back("audio:" + std::to_string(value)); }
};
// The second base lies at a different address inside Console than the first, so comparing raw base
// pointers would not show that both belong to one object.
struct Mixer {
    virtual ~Mixer() = default;
    Log* log = nullptr;
    void OnMix(int& value) { log->push_back("mix:" + std::to_string(value)); }
};
// Inherits one log from each base, so the plain name is ambiguous and the test sets the two
// separately.
struct Console final : Audio, Mixer {};

} // namespace

TEST(Notification, DetachSilencesEveryHandlerOfTheObjectFromInsideARaiseAndKeepsTheRest) {
    Log log;
    Console console;
    console.Audio::log = &log;
    console.Mixer::log = &log;
    Listener other{&log, "other"};
    Notification<int&> slot;
    slot.Attach([&](int&) {
        log.push_back("detaching");
        // Runs before either handler of the console has been reached. Both must be skipped in this
        // same raise, while the listener attached between them still runs.
        slot.Detach(&console);
    });
    slot.Attach<&Audio::OnAudio>(static_cast<Audio*>(&console));
    slot.Attach<&Listener::OnValue>(&other);
    slot.Attach<&Mixer::OnMix>(static_cast<Mixer*>(&console));
    slot.Attach([&](int&) { log.push_back("lambda"); });
    int value = 2;
    slot.Raise(value);
    EXPECT_EQ(log, (Log{"detaching", "other:2", "lambda"}));
    // Five handlers were attached and two belonged to the console.
    EXPECT_EQ(slot.HandlerCount(), 3u);
    log.clear();
    // Detaching an owner that has no handlers left changes nothing.
    slot.Detach(&console);
    slot.Raise(value);
    EXPECT_EQ(log, (Log{"detaching", "other:2", "lambda"}));
}

TEST(Notification, CountsItsRaisesAndTheCallsOfEachOwnersHandlers) {
    Log log;
    Listener first{&log, "first"};
    Listener second{&log, "second"};
    Notification<int&> slot;
    int value = 1;
    // An empty slot's raise counts too: the trace shows it.
    slot.Raise(value);
    slot.Attach<&Listener::OnValue>(&first);
    slot.Raise(value);
    slot.Attach<&Listener::OnValue>(&second);
    slot.Attach<&Listener::OnValue>(&first);
    slot.Raise(value);
    slot.Detach(&second);
    slot.Raise(value);
    // The raise on the empty slot and the three that follow.
    EXPECT_EQ(slot.RaiseCount(), 4u);
    // One call in the second raise, then two in each of the last two, because first is attached
    // twice by then: 1 + 2 + 2 = 5.
    EXPECT_EQ(slot.CallsOf(&first), 5u);
    // The count outlives the detach: the single call was made in the third raise.
    EXPECT_EQ(slot.CallsOf(&second), 1u);
    const Listener stranger;
    EXPECT_EQ(slot.CallsOf(&stranger), 0u);
}
