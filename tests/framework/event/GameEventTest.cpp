/*
 * Checks the event bus as a whole: its slots against the catalogue, raising without handlers, and
 * the monitoring of raises. A raise steps the bus's depth up, reports to the installed observer
 * and then runs the handlers, so nested raises are reported after the one that caused them and
 * with a higher depth. A bus holds one observer at a time, either the trace with names or the one
 * that also receives arguments. The helper types collect what the slots and the observer report,
 * so that tests can compare plain lists.
 */
#include "framework/event/GameEvent.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "framework/event/GameEventCatalogue.h"

using Kelbrin::GameEvent;
using Kelbrin::GameEventFieldKind;

namespace {

// Tells queries from notifications by type. The match is exact, so a const slot would count as a
// notification.
template <class T> struct IsQuery : std::false_type {};
template <class S> struct IsQuery<Kelbrin::Query<S>> : std::true_type {};

// Owns its strings, so a row stays valid whatever the string views it was filled from referred to.
struct SlotRow {
    std::string name;
    std::string fieldName;
    GameEventFieldKind kind;
    bool isEmpty;
};

// Collects what each slot says about itself, in bus order.
struct SlotCollector {
    std::vector<SlotRow> rows;
    // Keeps two names: the one passed in by Visit and the one the slot reports itself. Both are
    // compared with the catalogue, which catches a slot wired up under another's name.
    template <class Slot> void operator()(std::string_view name, Slot& slot) {
        rows.push_back({std::string(name), std::string(slot.FieldName()),
                        IsQuery<Slot>::value ? GameEventFieldKind::Query : GameEventFieldKind::Notification,
                        slot.IsEmpty()});
    }
};

// Records the raise trace of one bus for one test and always takes the observer down again.
class TraceRecorder {
public:
    // The bus keeps a pointer to this recorder. That is why copying is deleted, why the destructor
    // clears the trace, and why a recorder must be destroyed before its bus.
    explicit TraceRecorder(GameEvent& bus) : bus_(bus) {
        bus_.SetRaiseTrace(Kelbrin::RaiseMonitor::TraceObserver::Bind<&TraceRecorder::OnRaise>(this));
    }
    ~TraceRecorder() { bus_.ClearRaiseTrace(); }
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    // The depth already includes the raise being reported: a raise from outside any handler reads
    // "OnInputTap@1", and one made inside its handler reads "OnInputTapPos@2".
    void OnRaise(std::string_view fieldName) {
        raised.push_back(std::string(fieldName) + "@" + std::to_string(bus_.RaiseDepth()));
    }
    std::vector<std::string> raised;

private:
    GameEvent& bus_;
};

} // namespace

TEST(GameEvent, EverySlotStartsEmptyAndCarriesItsCatalogueNameAndKind) {
    GameEvent bus;
    SlotCollector collector;
    bus.Visit(collector);
    // Has to stop the test on a mismatch, because the loop indexes rows by the catalogue's index.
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

TEST(GameEvent, RaiseTraceReportsEveryRaiseOfItsOwnBusWithTheNestingDepth) {
    GameEvent bus;
    GameEvent otherBus;
    Kelbrin::Notification<> outsideAnyBus;
    // Of the three raises in this handler one belongs to the traced bus. The other two go through
    // another bus and through a slot that has no bus, and must stay out of the trace.
    bus.OnInputTap.Attach([&] {
        bus.OnInputTapPos.Raise(Platform::Vec2(3.0f, 4.0f));
        otherBus.OnInputTap.Raise();
        outsideAnyBus.Raise();
    });
    {
        TraceRecorder trace(bus);
        EXPECT_TRUE(bus.HasRaiseTrace());
        EXPECT_FALSE(otherBus.HasRaiseTrace());
        bus.OnInputTap.Raise();
        bus.GetPlayer.Raise();
        // GetPlayer is reported although nothing answers it, and at depth 1 again because the tap
        // raise has ended by then.
        EXPECT_EQ(trace.raised, (std::vector<std::string>{"OnInputTap@1", "OnInputTapPos@2", "GetPlayer@1"}));
    }
    EXPECT_FALSE(bus.HasRaiseTrace());
}

TEST(GameEvent, RaiseDepthCountsNestedRaisesAndIsBackToZeroAfterwards) {
    GameEvent bus;
    std::vector<std::int32_t> depths;
    bus.OnReloadGame.Attach([&] {
        depths.push_back(bus.RaiseDepth());
        bus.OnRemoveTutorialArrow.Raise();
        depths.push_back(bus.RaiseDepth());
    });
    bus.OnRemoveTutorialArrow.Attach([&] { depths.push_back(bus.RaiseDepth()); });
    bus.GetPlayer.Publish([&]() -> Tavrilo::PlayerComponent* {
        bus.OnReloadGame.Raise();
        return nullptr;
    });
    EXPECT_EQ(bus.RaiseDepth(), 0);
    bus.GetPlayer.Raise();
    // GetPlayer runs at depth 1 and raises OnReloadGame at 2, whose handler raises
    // OnRemoveTutorialArrow at 3. The last 2 is read after that inner raise has returned.
    EXPECT_EQ(depths, (std::vector<std::int32_t>{2, 3, 2}));
    EXPECT_EQ(bus.RaiseDepth(), 0);
}

TEST(GameEvent, ARaiseObserverSeesTheArgumentsAsCopiesOrPointersThatOutliveTheRaise) {
    struct Observer {
        std::vector<std::string> fields;
        std::vector<std::vector<std::any>> arguments;
        // Captures the arguments while the raise is running; the test reads them after the raises
        // have ended.
        void OnRaise(std::string_view field, const Kelbrin::RaiseArguments& raise) {
            fields.emplace_back(field);
            arguments.emplace_back();
            for (std::size_t i = 0; i < raise.Count(); ++i) {
                arguments.back().push_back(raise.Capture(i));
            }
        }
    };
    GameEvent bus;
    Observer observer;
    bus.SetRaiseObserver(Kelbrin::RaiseMonitor::RaiseObserver::Bind<&Observer::OnRaise>(&observer));
    std::vector<Platform::MeshRenderer*> renderers;
    bus.onPlayInstancingAnimation.Attach([&](std::vector<Platform::MeshRenderer*>&, std::int32_t) {
        // Raised from inside a handler with a temporary string, which is destroyed when this
        // statement ends. The stored argument must not refer to it.
        bus.OnAnalytics_Event_Upgraded.Raise(std::string("axe") + "+1", 3);
    });
    bus.onPlayInstancingAnimation.Raise(renderers, 7);
    bus.OnInputTapPos.Raise(Platform::Vec2(3.0f, 4.0f));
    bus.OnReloadGame.Raise();

    // The outer raise comes first, so the observer is called before the handlers run. The check
    // must stop the test on failure, since the arguments are indexed below.
    ASSERT_EQ(observer.fields,
              (std::vector<std::string>{"onPlayInstancingAnimation", "OnAnalytics_Event_Upgraded",
                                        "OnInputTapPos", "OnReloadGame"}));
    EXPECT_EQ(std::any_cast<std::vector<Platform::MeshRenderer*>*>(observer.arguments[0][0]), &renderers)
        << "an object by reference is kept as a pointer to it";
    EXPECT_EQ(std::any_cast<std::int32_t>(observer.arguments[0][1]), 7);
    EXPECT_EQ(std::any_cast<std::string>(observer.arguments[1][0]), "axe+1")
        << "a string by const reference is copied: the temporary is gone";
    EXPECT_EQ(std::any_cast<Platform::Vec2>(observer.arguments[2][0]), Platform::Vec2(3.0f, 4.0f));
    // A raise without arguments still gets an entry, with nothing in it.
    EXPECT_TRUE(observer.arguments[3].empty());

    // Installing the name-only trace replaces the observer; clearing takes either down.
    TraceRecorder trace(bus);
    bus.OnReloadGame.Raise();
    // Still four: the fifth raise went to the trace and no longer to the replaced observer.
    EXPECT_EQ(observer.fields.size(), 4u);
    EXPECT_EQ(trace.raised, (std::vector<std::string>{"OnReloadGame@1"}));
}
