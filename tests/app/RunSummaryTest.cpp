// The run summary: the bus counts agree with the trace of the same run, each roster system shows the work
// it did and the members of its groups, and the progress comes from the save document whether or not the
// systems that write it are built yet.
#include "app/RunSummary.h"

#include <fstream>
#include <map>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/HeadlessRun.h"
#include "tests/kit/TestHost.h"
#include "tests/platform/TempDir.h"

namespace {

constexpr const char* GATHER_SCRIPT = "tests/e2e/gather-wood.json";

// Bus fields per trace line; vibrations and analytics lines name no field.
std::map<std::string, std::int64_t> FieldCounts(const std::string& trace) {
    std::map<std::string, std::int64_t> counts;
    std::istringstream lines(trace);
    long frame = 0;
    std::string field;
    while (lines >> frame >> field) {
        if (field.find_first_of("=:") == std::string::npos) {
            ++counts[field];
        }
    }
    return counts;
}

} // namespace

TEST(RunSummary, TheGatherRunCountsEveryTracedRaiseAndTheWorkOfEachRosterSystem) {
    TempDir dir;
    Tavrilo::App::RunOptions options;
    options.seconds = 21.0;
    options.dataDir = dir.Path() / "data";
    options.inputFile = TavriloTest::RepositoryPath(GATHER_SCRIPT);
    options.traceEvents = true;
    options.summaryJson = dir.Path() / "summary.json";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(Tavrilo::App::RunHeadless(options, out, err), 0) << err.str();
    std::ifstream file(options.summaryJson);
    const nlohmann::json summary = nlohmann::json::parse(file);

    const std::map<std::string, std::int64_t> traced = FieldCounts(out.str());
    ASSERT_FALSE(traced.empty());
    std::int64_t raisedFields = 0;
    for (const auto& [field, raises] : summary["raises"].items()) {
        const auto it = traced.find(field);
        EXPECT_EQ(raises.get<std::int64_t>(), it == traced.end() ? 0 : it->second) << field;
        raisedFields += raises.get<std::int64_t>() > 0 ? 1 : 0;
    }
    EXPECT_EQ(raisedFields, static_cast<std::int64_t>(traced.size())) << "every traced field is a bus field";

    const nlohmann::json& systems = summary["systems"];
    EXPECT_EQ(systems.size(), 71u);
    for (const char* worker : {"SwingSystem", "HealthSystem", "ResDropSystem", "ResCollectorSystem"}) {
        EXPECT_TRUE(systems[worker]["built"]) << worker;
        EXPECT_GT(systems[worker]["served"].get<std::int64_t>(), 0) << worker;
    }
    // A system's groups are those of its component, with the members the summary's groups count.
    EXPECT_GT(summary["groups"]["ResObjComponentGroup"].get<int>(), 8) << "the grove's oaks and the props";
    EXPECT_EQ(systems["ResObjSystem"]["groups"],
              nlohmann::json({{"ResObjComponentGroup", summary["groups"]["ResObjComponentGroup"]}}));
    EXPECT_EQ(systems["PopUpPanelSystem"]["groups"].size(), 2u) << "its plain and its special panels";
    EXPECT_TRUE(systems["PoolSystem"]["groups"].empty());
    for (const auto& [name, system] : systems.items()) {
        EXPECT_TRUE(system["built"]) << name << " keeps its roster place";
    }

    EXPECT_EQ(summary["carried"], nlohmann::json({{"item.wood", 6}})) << "the six drops of the felled oak";
    EXPECT_EQ(summary["deaths"], 0);
}

TEST(RunSummary, TheProgressIsWhatTheSaveDocumentHolds) {
    TavriloTest::TestHost host;
    ASSERT_TRUE(host.IsOpen());
    host->prefs().Set("GameSave", R"({"gameSaveData":{
        "playerData":{"playTime":40,"diedCount":2},
        "upgradeDatas":[{"id":"upgrade.rope","level":1}],
        "buildingBuilderDatas":[{"id":"hub.workshop","ratio":1.0},{"id":"hub.sawmill","ratio":0.5}],
        "questDatas":[{"id":"q01_chop_trees","currentCount":3,"isRewardApplied":true},
                      {"id":"q02_gather_wood","currentCount":4,"isRewardApplied":false}]}})");
    // Before the game starts there is no progress to read.
    EXPECT_FALSE(Tavrilo::App::SummarizeRun(host.host()).progress);
    host->StartGame();
    host.Frames(3);
    const Tavrilo::App::RunSummary summary = Tavrilo::App::SummarizeRun(host.host());
    ASSERT_TRUE(summary.progress);
    EXPECT_EQ(summary.progress->questsCompleted, std::vector<std::string>{"q01_chop_trees"});
    EXPECT_EQ(summary.progress->buildingsBuilt, std::vector<std::string>{"hub.workshop"});
    // The upgrade holder lists every upgrade it knows, bought or not.
    EXPECT_THAT(summary.progress->upgrades, ::testing::Contains(Tavrilo::App::NamedCount{"upgrade.rope", 1}));
    EXPECT_EQ(summary.progress->deaths, 2);
    EXPECT_GE(summary.progress->playTime, 40);
}
