// Systems added and removed while the master system runs them: from an update, a physics step, a pre- or
// post-update loop, or a bus handler raised from one of them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TestTypes.h"
#include "framework/systems/MasterSystem.h"

using Kelbrin::AGameSystem;
using Kelbrin::MasterSystem;

namespace {

using Calls = std::vector<std::string>;
Calls calls;

// Logs every call it gets and runs its queued action from the next one. It touches its own members after
// the action, so a system freed by that action shows as a use after free.
class Scripted : public AGameSystem {
public:
    explicit Scripted(std::string name) : tag(std::move(name)) {}
    ~Scripted() override {
        if (destroyed != nullptr) {
            *destroyed = true;
        }
    }

    std::string tag;
    // Run once, from the next logged call.
    std::function<void()> action;
    // Set when the system is deleted.
    bool* destroyed = nullptr;

    void SetupEvents() override {
        gameEvent->onChangeSoundFXVolume.Attach<&Scripted::OnVolume>(this);
        gameEvent->OnSpawnEntityFromPool.Publish<&Scripted::OnSpawnFromPool>(this);
    }

protected:
    void Called(const char* what) {
        calls.push_back(tag + "." + what);
        if (std::function<void()> run = std::exchange(action, nullptr)) {
            run();
        }
        ++callCount_;
    }

private:
    void OnVolume(float) { Called("volume"); }
    Kelbrin::Entity* OnSpawnFromPool(Kelbrin::EntityComponent*) {
        Called("spawnFromPool");
        return nullptr;
    }

    int callCount_ = 0;
};

class Updated final : public Scripted, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(Updated)

public:
    using Scripted::Scripted;
    void OnUpdate(float) override { Called("update"); }
};

class Fixed final : public Scripted, public Kelbrin::IFixedUpdateSystem {
    KELBRIN_SYSTEM(Fixed)

public:
    using Scripted::Scripted;
    void OnFixedUpdate(float) override { Called("fixed"); }
};

// Asks for three pre-update calls per frame.
class Pre final : public Scripted, public Kelbrin::IPreUpdateSystem {
    KELBRIN_SYSTEM(Pre)

public:
    using Scripted::Scripted;
    void StartPreUpdate() override { remaining_ = 3, Called("startPre"); }
    void OnPreUpdate(float) override { --remaining_, Called("pre"); }
    bool IsFinishedPreUpdate() override { return remaining_ == 0; }

private:
    int remaining_ = 0;
};

// Asks for three post-update calls per frame.
class Post final : public Scripted, public Kelbrin::IPostUpdateSystem {
    KELBRIN_SYSTEM(Post)

public:
    using Scripted::Scripted;
    void StarPostUpdate() override { remaining_ = 3, Called("startPost"); }
    void OnPostUpdate(float) override { --remaining_, Called("post"); }
    bool IsFinishedPostUpdate() override { return remaining_ == 0; }

private:
    int remaining_ = 0;
};

struct MasterSystemChangeTest : KelbrinTest::EntityFixture {
    // Queues a system of Kind for the next Start.
    template <class Kind> Scripted& Add(const std::string& tag) {
        auto system = std::make_unique<Kind>(tag);
        systems[tag] = system.get();
        roster.push_back(std::move(system));
        return *systems[tag];
    }
    // A master system over the queued systems, in queue order, with the call log cleared.
    MasterSystem& Start() {
        master.reset();
        master = std::make_unique<MasterSystem>(std::move(roster));
        roster.clear();
        calls.clear();
        return *master;
    }
    MasterSystem& StartUpdated(const std::vector<std::string>& tags) {
        for (const auto& tag : tags) {
            Add<Updated>(tag);
        }
        return Start();
    }
    // The calls one frame makes.
    Calls Frame() {
        calls.clear();
        master->OnUpdate(0.016f);
        return calls;
    }
    Calls Step() {
        calls.clear();
        master->OnFixedUpdate(0.02f);
        return calls;
    }
    Calls RaiseVolume() {
        calls.clear();
        master->GetGameEvent().onChangeSoundFXVolume.Raise(0.5f);
        return calls;
    }
    // Queues the removal of the named systems as tag's next action.
    void RemoveOnNextCall(const std::string& tag, std::vector<std::string> removed) {
        systems.at(tag)->action = [this, removed] {
            for (const auto& name : removed) {
                master->RemoveSystem(*systems.at(name));
            }
        };
    }

    std::vector<std::unique_ptr<AGameSystem>> roster;
    std::map<std::string, Scripted*> systems;
    std::unique_ptr<MasterSystem> master;
};

} // namespace

TEST_F(MasterSystemChangeTest, RemovalDuringTheUpdatePassSkipsNoOtherSystemAndCallsNoneTwice) {
    struct Case {
        std::string removed;
        Calls thisFrame;
        Calls nextFrame;
    };
    const Case cases[] = {
        {"b", {"a.update", "b.update", "c.update", "d.update"}, {"a.update", "c.update", "d.update"}},
        {"a", {"a.update", "b.update", "c.update", "d.update"}, {"b.update", "c.update", "d.update"}},
        {"c", {"a.update", "b.update", "d.update"}, {"a.update", "b.update", "d.update"}},
        {"d", {"a.update", "b.update", "c.update"}, {"a.update", "b.update", "c.update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("b removes " + c.removed);
        StartUpdated({"a", "b", "c", "d"});
        RemoveOnNextCall("b", {c.removed});
        EXPECT_EQ(Frame(), c.thisFrame);
        EXPECT_EQ(master->systemsCount, 3);
        EXPECT_EQ(master->updateSystemCount, 3);
        EXPECT_EQ(Frame(), c.nextFrame);
    }
}

TEST_F(MasterSystemChangeTest, RemovalFromAHandlerDuringTheFrameSilencesTheRemovedSystemsAtOnce) {
    StartUpdated({"a", "b", "c", "d"});
    systems.at("a")->action = [this] { master->GetGameEvent().onChangeSoundFXVolume.Raise(1.0f); };
    // b takes itself and c out from inside the raise; c's handler comes later in that same raise.
    RemoveOnNextCall("b", {"b", "c"});
    EXPECT_EQ(Frame(), (Calls{"a.update", "a.volume", "b.volume", "d.volume", "d.update"}));
    EXPECT_EQ(Frame(), (Calls{"a.update", "d.update"}));
    EXPECT_EQ(RaiseVolume(), (Calls{"a.volume", "d.volume"}));
}

TEST_F(MasterSystemChangeTest, RemovedSystemsHandlersAndQueryServerAreInert) {
    MasterSystem& m = StartUpdated({"a", "b"});
    // b published the query last, so it is the server.
    m.RemoveSystem(*systems.at("b"));
    EXPECT_EQ(RaiseVolume(), (Calls{"a.volume"}));
    calls.clear();
    EXPECT_FALSE(m.GetGameEvent().OnSpawnEntityFromPool.HasAnswerer());
    EXPECT_EQ(m.GetGameEvent().OnSpawnEntityFromPool.Raise(nullptr), nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MasterSystemChangeTest, RemovalDuringAPhysicsStepSilencesTheRemovedSystemFromThenOn) {
    Add<Fixed>("a");
    Add<Fixed>("b");
    Add<Fixed>("c");
    Start();
    RemoveOnNextCall("b", {"b", "c"});
    EXPECT_EQ(Step(), (Calls{"a.fixed", "b.fixed"}));
    EXPECT_EQ(master->fixedUpdateSystemCount, 1);
    EXPECT_EQ(Step(), (Calls{"a.fixed"}));
}

TEST_F(MasterSystemChangeTest, RemovalReachesThePreAndPostUpdateLoops) {
    Add<Pre>("p");
    Add<Updated>("u");
    Add<Post>("q");
    Start();
    // The pre-update system leaves from its own start, the post-update one is taken out by the update.
    RemoveOnNextCall("p", {"p"});
    RemoveOnNextCall("u", {"q"});
    EXPECT_EQ(Frame(), (Calls{"p.startPre", "u.update"}));
    EXPECT_EQ(master->longPreUpdateNumbers, 0);
    EXPECT_EQ(master->longUpdateNumbers, 0);
    EXPECT_EQ(Frame(), (Calls{"u.update"}));
}

TEST_F(MasterSystemChangeTest, SystemsAddedDuringAPassFirstRunInTheNextPass) {
    Add<Updated>("a");
    Add<Updated>("b");
    Add<Fixed>("f");
    Start();
    // Enough newcomers that the lists must grow (and move) while the pass walks them.
    systems.at("a")->action = [this] {
        for (int i = 0; i < 8; ++i) {
            master->AddSystem(std::make_unique<Updated>("n" + std::to_string(i)));
        }
    };
    systems.at("f")->action = [this] { master->AddSystem(std::make_unique<Fixed>("g")); };
    EXPECT_EQ(Frame(), (Calls{"a.update", "b.update"}));
    EXPECT_EQ(Step(), (Calls{"f.fixed"}));
    EXPECT_EQ(Frame(), (Calls{"a.update", "b.update", "n0.update", "n1.update", "n2.update", "n3.update",
                              "n4.update", "n5.update", "n6.update", "n7.update"}));
    EXPECT_EQ(Step(), (Calls{"f.fixed", "g.fixed"}));
    EXPECT_EQ(master->systemsCount, 12);
}

TEST_F(MasterSystemChangeTest, RemovedSystemIsDeletedOnceNothingRunsIt) {
    bool bDeleted = false;
    bool cDeleted = false;
    StartUpdated({"a", "b", "c"});
    systems.at("b")->destroyed = &bDeleted;
    systems.at("c")->destroyed = &cDeleted;
    RemoveOnNextCall("a", {"b"});
    bool deletedDuringTheFrame = true;
    systems.at("c")->action = [&] { deletedDuringTheFrame = bDeleted; };
    Frame();
    EXPECT_FALSE(deletedDuringTheFrame);
    EXPECT_TRUE(bDeleted);
    // Outside any pass and any raise, removal deletes at once.
    master->RemoveSystem(*systems.at("c"));
    EXPECT_TRUE(cDeleted);
}
