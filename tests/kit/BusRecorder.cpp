/*
 * Collects bus raises into one list in the order they arrive, and answers the tests' questions by
 * scanning it. Raises enter by two routes: Observe installs Record, which keeps the arguments,
 * while TraceObserver hands out RecordName, which keeps names alone. Both observers hold this
 * object's address, so it must stay in place while a bus can call them.
 */
#include "tests/kit/BusRecorder.h"

#include <algorithm>
#include <sstream>

namespace TavriloTest {

void BusRecorder::Observe(Kelbrin::GameEvent& bus) {
    observed_ = &bus;
    bus.SetRaiseObserver(Kelbrin::RaiseMonitor::RaiseObserver::Bind<&BusRecorder::Record>(this));
}

void BusRecorder::Detach() {
    // Does nothing without an observed bus, so a second call is harmless. Buses that were given
    // TraceObserver() are not tracked here and keep reporting.
    if (observed_ != nullptr) {
        observed_->ClearRaiseTrace();
        observed_ = nullptr;
    }
}

Kelbrin::RaiseMonitor::TraceObserver BusRecorder::TraceObserver() {
    return Kelbrin::RaiseMonitor::TraceObserver::Bind<&BusRecorder::RecordName>(this);
}

void BusRecorder::Record(std::string_view field, const Kelbrin::RaiseArguments& arguments) {
    // The raise enters the list before its arguments are captured. The reference holds only until
    // raises_ grows again, so nothing may be appended while the loop fills it.
    Raise& raise = raises_.emplace_back(Raise{field, Frame(), {}});
    raise.arguments.reserve(arguments.Count());
    for (std::size_t i = 0; i < arguments.Count(); ++i) {
        raise.arguments.push_back(arguments.Capture(i));
    }
}

void BusRecorder::RecordName(std::string_view field) {
    raises_.push_back(Raise{field, Frame(), {}});
}

std::vector<std::string> BusRecorder::Fields() const {
    std::vector<std::string> fields;
    for (const Raise& raise : raises_) {
        // Copies the name into a string of its own, so the result stays usable after Clear.
        fields.emplace_back(raise.field);
    }
    return fields;
}

std::vector<std::string> BusRecorder::Fields(std::initializer_list<std::string_view> only) const {
    std::vector<std::string> fields;
    for (const Raise& raise : raises_) {
        if (std::find(only.begin(), only.end(), raise.field) != only.end()) {
            fields.emplace_back(raise.field);
        }
    }
    return fields;
}

int BusRecorder::Count(std::string_view field) const {
    return static_cast<int>(std::count_if(raises_.begin(), raises_.end(),
                                          [&](const Raise& raise) { return raise.field == field; }));
}

std::vector<std::int64_t> BusRecorder::FramesOf(std::string_view field) const {
    std::vector<std::int64_t> frames;
    for (const Raise& raise : raises_) {
        if (raise.field == field) {
            frames.push_back(raise.frame);
        }
    }
    return frames;
}

::testing::AssertionResult BusRecorder::Saw(std::initializer_list<std::string_view> fields) const {
    auto next = raises_.begin();
    for (std::string_view field : fields) {
        next = std::find_if(next, raises_.end(), [&](const Raise& raise) { return raise.field == field; });
        if (next == raises_.end()) {
            std::ostringstream message;
            message << field << " was not raised after the fields before it in the list; raised:";
            for (const Raise& raise : raises_) {
                message << ' ' << raise.field;
            }
            return ::testing::AssertionFailure() << message.str();
        }
        // Steps past the match, so a field listed twice needs two raises. With A, B raised, the
        // list A, A fails.
        ++next;
    }
    return ::testing::AssertionSuccess();
}

const std::any* BusRecorder::FindArgument(std::string_view field, std::size_t n, std::size_t index) const {
    std::size_t seen = 0;
    for (const Raise& raise : raises_) {
        // The count goes up only when the name matches. For n = 1 the first match compares 0 with
        // 1 and is skipped; the second compares 1 with 1 and is used.
        if (raise.field != field || seen++ != n) {
            continue;
        }
        if (index >= raise.arguments.size()) {
            ADD_FAILURE() << "raise " << n << " of " << field << " has " << raise.arguments.size()
                          << " recorded arguments, not " << index + 1;
            return nullptr;
        }
        // Points into raises_, so the caller must copy the value before the next raise or Clear.
        return &raise.arguments[index];
    }
    ADD_FAILURE() << field << " was raised " << seen << " times, not " << n + 1;
    return nullptr;
}

} // namespace TavriloTest
