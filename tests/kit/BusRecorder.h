// Records the raises of a bus in order through its raise observer: the field name, the frame it happened
// in and, where the observer gives them, the arguments. Tests then assert on the order, the count and the
// arguments of the raises instead of attaching a handler per field:
//   EXPECT_TRUE(recorder.Saw({"OnStartSwinging", "OnCheckImmunityThenApplyDamage"}));
//   EXPECT_EQ(recorder.Argument<std::int32_t>("OnCheckImmunityThenApplyDamage", 0, 1), 5);
// A recorder must outlive every bus it observes (declare it before the world or host that owns the bus).
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "framework/event/GameEvent.h"

namespace TavriloTest {

class BusRecorder {
public:
    struct Raise {
        // The field's name as the bus spells it.
        std::string_view field;
        // The frame source's value at the raise; 0 without a frame source.
        std::int64_t frame = 0;
        // As RaiseArguments::Capture gives them; empty for raises recorded through TraceObserver().
        std::vector<std::any> arguments;
    };

    BusRecorder() = default;
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    // Records every raise of bus, with its arguments, from now on (replacing any trace installed on it).
    void Observe(Kelbrin::GameEvent& bus);
    // Stops recording the bus given to Observe.
    void Detach();
    // An observer of field names alone, for whoever installs it on buses that do not exist yet (the game
    // process's raise trace, copied to every bus of the game scene).
    Kelbrin::RaiseMonitor::TraceObserver TraceObserver();
    // Stamps every raise from now on with frame().
    void SetFrameSource(std::function<std::int64_t()> frame) { frame_ = std::move(frame); }
    void Clear() { raises_.clear(); }

    const std::vector<Raise>& Raises() const { return raises_; }
    // The field names in raise order.
    std::vector<std::string> Fields() const;
    // The same, only the raises of the given fields (the trace a handler on each of them would have seen).
    std::vector<std::string> Fields(std::initializer_list<std::string_view> only) const;
    int Count(std::string_view field) const;
    // The frames of the raises of field, in order.
    std::vector<std::int64_t> FramesOf(std::string_view field) const;
    // Whether the fields were raised in this order, other raises allowed in between; the failure message
    // names the first one missing and the raises recorded.
    ::testing::AssertionResult Saw(std::initializer_list<std::string_view> fields) const;

    // Argument index of the n-th raise of field (both from 0), as T: a copy, or a pointer for an argument
    // passed by reference. A missing raise or argument, or another type, fails the test and gives T{}.
    template <class T> T Argument(std::string_view field, std::size_t n, std::size_t index) const {
        const std::any* value = FindArgument(field, n, index);
        if (value == nullptr) {
            return T{};
        }
        if (const T* typed = std::any_cast<T>(value)) {
            return *typed;
        }
        ADD_FAILURE() << "argument " << index << " of " << field << " is a " << value->type().name()
                      << ", not a " << typeid(T).name();
        return T{};
    }
    // Argument index of every raise of field, in order.
    template <class T> std::vector<T> ArgumentsOf(std::string_view field, std::size_t index) const {
        std::vector<T> values;
        for (std::size_t n = 0, count = static_cast<std::size_t>(Count(field)); n < count; ++n) {
            values.push_back(Argument<T>(field, n, index));
        }
        return values;
    }

private:
    void Record(std::string_view field, const Kelbrin::RaiseArguments& arguments);
    void RecordName(std::string_view field);
    // Fails the test and gives null when the raise or the argument is missing.
    const std::any* FindArgument(std::string_view field, std::size_t n, std::size_t index) const;
    std::int64_t Frame() const { return frame_ ? frame_() : 0; }

    std::vector<Raise> raises_;
    std::function<std::int64_t()> frame_;
    Kelbrin::GameEvent* observed_ = nullptr;
};

} // namespace TavriloTest
