/*
 * Checks the text tables that the inspect function prints: components, groups, bus events and
 * systems. The tests pin the first and last lines and a few between, so inserting, removing or
 * reordering an entry shows up as a shifted number. Numbers are part of the searched text, and a
 * leading line break keeps "37" from matching inside "137".
 */
#include "app/Inspect.h"

#include <algorithm>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/shell/Roster.h"

namespace {

std::string Inspect(const char* what) {
    std::ostringstream out;
    EXPECT_TRUE(Tavrilo::App::Inspect(what, out));
    return out.str();
}

} // namespace

TEST(Inspect, RegistryListsTheSeventyComponentsInIdOrder) {
    const std::string text = Inspect("registry");
    // Searching backwards from position 0 succeeds only if the table starts with these lines.
    EXPECT_EQ(text.rfind("0 SpawnSoundComponent\n1 AutoDisableComponent\n2 BagUIComponent\n", 0), 0u);
    EXPECT_NE(text.find("\n37 PopUpPanelComponent_Special\n"), std::string::npos);
    EXPECT_NE(text.find("\n58 StaticDotPole_ConvesionComponent\n"), std::string::npos);
    // Ids begin at 0, so 69 as the last one stands for seventy components.
    EXPECT_TRUE(text.ends_with("\n69 VirtualPadComponent\n"));
}

TEST(Inspect, GroupsListSlotGroupAndComponent) {
    const std::string text = Inspect("groups");
    EXPECT_EQ(text.rfind("0 AutoDisableComponentGroup AutoDisableComponent\n", 0), 0u);
    EXPECT_NE(text.find("\n26 PopUpPanelComponentGroup_Special PopUpPanelComponent_Special\n"),
              std::string::npos);
    EXPECT_NE(text.find("\n27 QualitySettingComponentGroup QualityControllerComponent\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n48 UpgradeHolderComponentGroup UpgradeHolderComponent\n"));
}

TEST(Inspect, EventsListTheBusFieldsInOrderWithKindAndArgumentTypes) {
    const std::string text = Inspect("events");
    // One line break for each event: 176 lines numbered 0 to 175, which agrees with the last line
    // checked below.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 176);
    EXPECT_EQ(
        text.rfind("0 OnSpawnedEntity notification (Entity)\n1 OnRemovedEntity notification (Entity)\n", 0),
        0u);
    EXPECT_NE(text.find("\n3 onPlayInstancingAnimation notification (list of mesh renderers, int32)\n"),
              std::string::npos);
    EXPECT_NE(text.find("\n7 OnSpawnEntityFromPool query (EntityComponent) -> Entity\n"), std::string::npos);
    EXPECT_NE(text.find("\n20 OnReloadGame notification ()\n"), std::string::npos);
    // No number here, only the blank before the name, so this entry may move without failing the
    // check.
    EXPECT_NE(text.find(" OnPlaySwingThrowMotion notification (SwingThrowComponent, SwingComponent, float, "
                        "callback, callback)\n"),
              std::string::npos);
    EXPECT_NE(text.find(" DoesCollectorHaveItem query (ResCollectorComponent, list of ResCount) -> bool\n"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("\n175 OnVirtualPadHidden notification ()\n"));
}

TEST(Inspect, RosterListsTheSeventyOnePositionsWithUpdateKindAndBuildState) {
    const std::string text = Inspect("roster");
    // The roster counts from 1, unlike the other tables, so its last number equals its number of
    // lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 71);
    EXPECT_EQ(text.rfind("1 PoolSystem -", 0), 0u);
    EXPECT_NE(text.find("\n6 AutoDisableSystem update\n"), std::string::npos);
    EXPECT_NE(text.find("\n12 CameraSystem fixed step"), std::string::npos);
    EXPECT_NE(text.find("\n71 AnalyticsBridgeSystem -"), std::string::npos);

    const auto& roster = Tavrilo::Roster();
    // An entry without a create function counts as not built. The expected number comes from the
    // roster itself, so building another system needs no change here.
    const auto unbuilt = std::count_if(roster.begin(), roster.end(), [](const auto& e) { return !e.create; });
    std::size_t marks = 0;
    // Each search starts one character after the last hit, or it would find the same mark forever.
    for (auto at = text.find(" (not built)\n"); at != std::string::npos;
         at = text.find(" (not built)\n", at + 1)) {
        ++marks;
    }
    EXPECT_EQ(marks, static_cast<std::size_t>(unbuilt));
}

TEST(Inspect, UnknownTableIsRefused) {
    std::ostringstream out;
    EXPECT_FALSE(Tavrilo::App::Inspect("nothing", out));
}
