/*
 * Checks how Log hands each message to its listeners: in which order, with what content, and what
 * happens when the set of listeners changes in the middle of a write. LogRecorder is tested as one
 * more listener, tied to its own lifetime.
 */
#include "platform/log/Log.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using Platform::Log;
using Platform::LogRecorder;
using Platform::LogType;

TEST(Log, ListenersGetTextStackTraceAndTypeInRegistrationOrder) {
    Log log(false);
    std::vector<std::string> order;
    log.OnMessage([&order](std::string_view, std::string_view, LogType) { order.push_back("first"); });
    // Registered between the two lambdas, so the recorder is itself a listener in the middle of
    // the order.
    LogRecorder recorder(log);
    log.OnMessage([&order](std::string_view, std::string_view, LogType) { order.push_back("third"); });
    log.Warning("careful");
    log.Write(LogType::Exception, "thrown", "at Frame()\nat Main()");
    ASSERT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(recorder.entries[0].type, LogType::Warning);
    EXPECT_EQ(recorder.entries[0].stackTrace, "");
    EXPECT_EQ(recorder.entries[1].message, "thrown");
    EXPECT_EQ(recorder.entries[1].stackTrace, "at Frame()\nat Main()");
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third", "first", "third"}));
    EXPECT_EQ(LogTypeName(LogType::Assert), "Assert");
}

TEST(Log, AListenerAddedDuringAWriteWaitsForTheNextMessageAndARemovedOneHearsNoMore) {
    Log log(false);
    std::vector<std::string> heard;
    Log::ListenerId later = 0;
    Log::ListenerId self = 0;
    self = log.OnMessage([&](std::string_view text, std::string_view, LogType) {
        heard.push_back("self:" + std::string(text));
        // Removes itself and registers another while its capture is still running.
        log.RemoveListener(self);
        // Captures only heard, which outlives the log's use of it, and nothing from the enclosing
        // listener, which has just been removed.
        later = log.OnMessage([&heard](std::string_view t, std::string_view, LogType) {
            heard.push_back("later:" + std::string(t));
        });
    });
    log.OnMessage([&](std::string_view text, std::string_view, LogType) {
        heard.push_back("second:" + std::string(text));
    });
    log.Info("a");
    log.Info("b");
    log.RemoveListener(later);
    // Removing an id that is already gone must do nothing; "second" still hears "c" afterwards.
    log.RemoveListener(later);
    log.Info("c");
    EXPECT_EQ(heard, (std::vector<std::string>{"self:a", "second:a", "second:b", "later:b", "second:c"}));
}

TEST(Log, ARecorderStopsListeningWhenItGoes) {
    Log log(false);
    {
        LogRecorder recorder(log);
        log.Error("seen");
        // Contains matches part of a message, "see" in "seen", but the type must match as well.
        EXPECT_TRUE(recorder.Contains(LogType::Error, "see"));
        EXPECT_FALSE(recorder.Contains(LogType::Warning, "seen"));
    }
    // A recorder that was still registered would be called here after its destruction.
    log.Error("after the recorder went");
}
