#include "framework/event/GameEvent.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "framework/event/GameEventCatalogue.h"

using Kelbrin::GameEvent;
using Kelbrin::GameEventFieldKind;
using Kelbrin::RaiseTrace;

namespace {

template <class T> struct IsQuery : std::false_type {};
template <class S> struct IsQuery<Kelbrin::Query<S>> : std::true_type {};

struct SlotRow {
    std::string name;
    std::string fieldName;
    GameEventFieldKind kind;
    bool isEmpty;
};

// Collects what each slot says about itself, in bus order.
struct SlotCollector {
    std::vector<SlotRow> rows;
    template <class Slot> void operator()(std::string_view name, Slot& slot) {
        rows.push_back({std::string(name), std::string(slot.FieldName()),
                        IsQuery<Slot>::value ? GameEventFieldKind::Query : GameEventFieldKind::Notification,
                        slot.IsEmpty()});
    }
};

// Records the raise trace for one test and always takes the observer down again.
class TraceRecorder {
public:
    TraceRecorder() { RaiseTrace::SetObserver(RaiseTrace::Observer::Bind<&TraceRecorder::OnRaise>(this)); }
    ~TraceRecorder() { RaiseTrace::ClearObserver(); }
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    void OnRaise(std::string_view fieldName) { raised.emplace_back(fieldName); }
    std::vector<std::string> raised;
};

} // namespace

TEST(GameEvent, EverySlotStartsEmptyAndCarriesItsCatalogueNameAndKind) {
    GameEvent bus;
    SlotCollector collector;
    bus.Visit(collector);
    ASSERT_EQ(collector.rows.size(), Kelbrin::GAME_EVENT_FIELDS.size());
    for (const auto& field : Kelbrin::GAME_EVENT_FIELDS) {
        const SlotRow& row = collector.rows[static_cast<std::size_t>(field.index)];
        EXPECT_EQ(row.name, field.name);
        EXPECT_EQ(row.fieldName, field.name);
        EXPECT_EQ(row.kind, field.kind) << field.name;
        EXPECT_TRUE(row.isEmpty) << field.name;
    }
}

TEST(GameEvent, FieldsWithoutServersDoNothingAndUnansweredQueriesGiveNothing) {
    GameEvent bus;
    bus.OnInputTap.Raise();
    bus.OnVirtualPadPos.Raise(Platform::Vec2(1.0f, 0.0f));
    EXPECT_EQ(bus.GetPlayer.Raise(), nullptr);
    EXPECT_EQ(bus.GetResCountFlyingIconTargetPos.Raise(), nullptr);
}

TEST(GameEvent, RaiseTraceReportsEveryRaisedFieldInRaiseOrder) {
    GameEvent bus;
    bus.OnInputTap.Attach([&bus] { bus.OnInputTapPos.Raise(Platform::Vec2(3.0f, 4.0f)); });
    Kelbrin::Notification<> unnamed;
    {
        TraceRecorder trace;
        bus.OnInputTap.Raise();
        bus.GetPlayer.Raise();
        unnamed.Raise();
        EXPECT_EQ(trace.raised, (std::vector<std::string>{"OnInputTap", "OnInputTapPos", "GetPlayer"}));
    }
    EXPECT_FALSE(RaiseTrace::HasObserver());
}
