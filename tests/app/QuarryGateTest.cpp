// End to end: the scripted walk of tests/e2e/quarry-gate.json from the camp into the quarry gate, once on a
// stored document with rope level 1 and once without it: the gate's boulder gives way only to the level.
#include <gtest/gtest.h>

#include "game/progression/UpgradeCheckerComponent.h"
#include "tests/kit/TestHost.h"

namespace {

constexpr const char* GATE_SCRIPT = "tests/e2e/quarry-gate.json";

struct GateCase {
    const char* stored;
    bool opens;
};

} // namespace

TEST(QuarryGate, TheBoulderGivesWayToAHeroWithRopeLevelOneAndStaysForOneWithout) {
    const GateCase cases[] = {
        {R"({"gameSaveData":{"upgradeDatas":[{"id":"upgrade.rope","level":1}]}})", true},
        {R"({"gameSaveData":{"upgradeDatas":[{"id":"upgrade.rope","level":0}]}})", false},
        {R"({"gameSaveData":{}})", false},
    };
    for (const GateCase& c : cases) {
        TavriloTest::TestHost host;
        ASSERT_TRUE(host.IsOpen());
        host->prefs().Set("GameSave", c.stored);
        host->StartGame();
        host.PlayInput(GATE_SCRIPT);
        host.Frames(2);
        const auto* gate = host.ComponentNamed<Tavrilo::UpgradeCheckerComponent>("QuarryGate");
        ASSERT_NE(gate, nullptr);
        const Platform::SceneObject& zone = gate->colliderProxy->GetSceneObject();
        const Platform::SceneObject* boulder = nullptr;
        for (int i = 0; i < zone.Parent()->ChildCount(); ++i) {
            if (zone.Parent()->Child(i)->name == "gate_boulder") {
                boulder = zone.Parent()->Child(i);
            }
        }
        ASSERT_NE(boulder, nullptr);
        EXPECT_TRUE(boulder->ActiveSelf()) << c.stored << ": closed before the hero arrives";
        host.Frames(3 * 60);
        EXPECT_EQ(!boulder->ActiveSelf(), c.opens) << c.stored;
        EXPECT_EQ(!zone.ActiveSelf(), c.opens) << c.stored << ": the check zone goes with the pass";
    }
}
