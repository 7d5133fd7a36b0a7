/*
 * Runs the real game without a window, in two ways. The fixture tests drive a host frame by frame
 * and watch the stored save document: when it first appears, what it holds, and how reload, focus
 * loss, quitting and closing write it. The others go through the command line or the run options
 * and compare exit codes, error texts, event traces, summaries and profiles. Separate temporary
 * folders keep the saves of one run from reaching the next, which the comparisons between two runs
 * depend on.
 */
#include "app/HeadlessRun.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "framework/event/GameEvent.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveDocumentJson.h"
#include "tests/kit/TestHost.h"
#include "tests/platform/TempDir.h"

using Tavrilo::GameManager;

namespace {

// One sixtieth of a second, so frame counts turn into seconds by dividing by 60: 720 frames are 12
// s.
constexpr float FRAME_TIME = 1.0f / 60.0f;

// The frame in which the autosave count-down, started at 10 and lowered by the frame time every frame,
// first falls below 0.
int FirstAutosaveFrame(float frameTime) {
    // Repeats the subtraction in float instead of computing 10 * 60. After about 600 steps the
    // rest is so near 0 that accumulated rounding decides whether one more frame is needed, and a
    // computed 600 could be off by one.
    float cooldown = GameManager::AUTO_SAVE_EVERY;
    int frame = 0;
    // A rest of exactly 0 still counts as not yet due, so the loop goes on until the value is
    // negative.
    while (cooldown >= 0.0f) {
        cooldown -= frameTime;
        ++frame;
    }
    return frame;
}

// Every key of a JSON object tree, as paths, in document order.
void CollectKeys(const nlohmann::ordered_json& json, const std::string& path,
                 std::vector<std::string>& keys) {
    // Anything but an object ends the descent, arrays included, so keys inside list elements are
    // not collected. {"a": {"b": 1}, "c": [{"d": 2}]} gives /a, /a/b and /c.
    if (!json.is_object()) {
        return;
    }
    for (const auto& [key, value] : json.items()) {
        keys.push_back(path + "/" + key);
        CollectKeys(value, path + "/" + key, keys);
    }
}

// Parsed as ordered_json because the plain json type sorts its keys, which would hide a document
// written in a different order.
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    CollectKeys(nlohmann::ordered_json::parse(text), "", keys);
    return keys;
}

// The game of the repository's content/ in a fresh data folder.
struct HeadlessGame : ::testing::Test {
    void Open() {
        ASSERT_TRUE(host.IsOpen());
        host->StartGame();
    }
    // Looked up anew on each call, since a reload replaces the scene and a manager pointer kept
    // from before it is no longer valid.
    GameManager* Manager() { return host->scenes().FindObjectOfType<GameManager>(); }
    // Empty until a save has been written, so the tests use it both as the document and as the
    // answer to whether the game has saved.
    std::optional<std::string> Stored() { return host->prefs().Get("GameSave"); }

    TavriloTest::TestHost host;
};

} // namespace

TEST_F(HeadlessGame, TwelveSecondsFromAnEmptyFolderStoreEveryKeyOfANewDocumentInTheAutosaveFrame) {
    Open();
    const int expected = FirstAutosaveFrame(FRAME_TIME);
    int savedIn = 0;
    // Twelve seconds hold the first autosave, due after about ten, and end well before a second
    // one could come.
    for (int frame = 1; frame <= 720; ++frame) {
        host->RunFrame(FRAME_TIME);
        // Keeps the first frame in which a document is there; the document stays stored, so
        // without the test for 0 every later frame would overwrite the number.
        if (savedIn == 0 && Stored()) {
            savedIn = frame;
        }
    }
    EXPECT_EQ(savedIn, expected);
    ASSERT_TRUE(Stored());
    const Tavrilo::SaveData fresh;
    // Only keys are compared, against a document written from default data. The values have moved
    // on during twelve seconds of play, but no key may be missing, added or out of place.
    EXPECT_EQ(KeysOf(*Stored()), KeysOf(Tavrilo::SaveDocumentJson::Write(fresh)));
}

TEST_F(HeadlessGame, ReloadThroughTheBusSavesFirstAndTheNewSceneStartsFromThatDocument) {
    Open();
    host->RunFrame(FRAME_TIME);
    GameManager* before = Manager();
    ASSERT_NE(before, nullptr);
    // The handle can be asked after the reload whether its object still exists; the plain pointer
    // beside it must not be used by then.
    const Platform::Handle<GameManager> old(before);
    // Without the end save, so that the document stored below is the one the next scene reads.
    host->process().gameData.SetIsAutoSaveWhenDestroy(false);
    // Three deaths: the player's data system writes each into the document at once.
    for (int death = 0; death < 3; ++death) {
        before->GetMasterSystem()->GetGameEvent().OnAddPlayerDiedCount.Raise();
    }
    // The deaths are in the record in memory but not yet in the prefs, so the document found after
    // the reload request can only come from that request.
    ASSERT_FALSE(Stored());

    // The checks follow without a frame in between: the save has to be made while the event is
    // raised, ahead of the scene change.
    before->GetMasterSystem()->GetGameEvent().OnReloadGame.Raise();
    ASSERT_TRUE(Stored());
    EXPECT_NE(Stored()->find("\"diedCount\":3"), std::string::npos);

    // What the new scene reads is the stored document, not the record in memory.
    host->prefs().Set("GameSave", R"({"gameSaveData":{"playerData":{"playTime":7,"diedCount":3}}})");
    // The reload asked for above is carried out in this frame, so the old manager is gone and a
    // new one stands in its place afterwards.
    host->RunFrame(FRAME_TIME);
    GameManager* after = Manager();
    ASSERT_NE(after, nullptr);
    ASSERT_NE(after->GetMasterSystem(), nullptr);
    EXPECT_FALSE(old) << "the scene was replaced";
    EXPECT_EQ(after->GetGameData()->Save().playerData.PlayTime(), 7);
    EXPECT_EQ(after->GetGameData()->SaveRecord(), host->process().singleton->saveData.gameSaveData);
}

TEST_F(HeadlessGame, LosingFocusSavesAtOnceAndRestartsTheCountdown) {
    Open();
    // 300 frames are 5 s, half of the autosave interval: nothing is stored yet, and the countdown
    // is far enough from its start for a restart to show.
    for (int i = 0; i < 300; ++i) {
        host->RunFrame(FRAME_TIME);
    }
    host->runtime().SetFocus(false);
    host->RunFrame(FRAME_TIME);
    ASSERT_TRUE(Stored());
    // The countdown restarted in the focus step, then the frame's update took one frame time off.
    EXPECT_FLOAT_EQ(Manager()->autoSaveCooldown, GameManager::AUTO_SAVE_EVERY - FRAME_TIME);
    host->runtime().SetFocus(true);
    // With the document deleted, a save made on regaining focus would show up as a new one. The
    // restarted countdown is also too long to write one in this frame.
    host->prefs().Delete("GameSave");
    host->RunFrame(FRAME_TIME);
    EXPECT_FALSE(Stored());
}

TEST_F(HeadlessGame, TheEndSavesOnlyWhenTheGameDataAsksForItAsTheShippedGameDataDoes) {
    Open();
    host->RunFrame(FRAME_TIME);
    EXPECT_TRUE(host->process().gameData.IsAutoSaveWhenDestroy()) << "the content's \"gamedata\"";
    // Changes the setting of the running process only. The second half of the test relies on the
    // next start loading the content's value over it.
    host->process().gameData.SetIsAutoSaveWhenDestroy(false);
    host->runtime().Quit();
    EXPECT_FALSE(Stored());

    host->StartGame();
    host->RunFrame(FRAME_TIME);
    host->runtime().Quit();
    EXPECT_TRUE(Stored()) << "the next start takes the content's setting again";
}

TEST_F(HeadlessGame, ClosingTheHostMidGameStoresTheGameForTheNextRun) {
    Open();
    host->RunFrame(FRAME_TIME);
    Manager()->GetMasterSystem()->GetGameEvent().OnAddPlayerDiedCount.Raise();
    ASSERT_FALSE(Stored()) << "before the first autosave";
    // Closed and opened again before reading, so the document must have reached the data folder
    // and not just the memory of the first host.
    host.Close();
    host.Reopen();
    ASSERT_TRUE(Stored());
    EXPECT_NE(Stored()->find("\"diedCount\":1"), std::string::npos) << *Stored();
}

TEST(HeadlessRun, TwoRunsWithTheSameSeedPrintIdenticalTracesAndSummaries) {
    // Returns the printed trace and the summary file's text. The folder is passed in so that the
    // second run starts without the save the first one left behind.
    auto run = [](const TempDir& dir) {
        const std::filesystem::path summaryFile = dir.Path() / "summary.json";
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(Tavrilo::App::RunCommandLine({"run", "--headless", "--seconds", "12.5", "--seed", "7",
                                                "--trace-events", "--data-dir", dir.Path().string(),
                                                "--summary-json", summaryFile.string()},
                                               out, err),
                  0)
            << err.str();
        std::ifstream summary(summaryFile);
        return std::pair(out.str(), std::string(std::istreambuf_iterator<char>(summary), {}));
    };
    TempDir first;
    TempDir second;
    const auto [traceA, summaryA] = run(first);
    const auto [traceB, summaryB] = run(second);
    EXPECT_EQ(traceA, traceB);
    EXPECT_EQ(summaryA, summaryB);
    // The line breaks on both sides pin a whole line: frame 12 or a longer event name would not
    // match.
    EXPECT_NE(traceA.find("\n2 OnSpawnedEntity\n"), std::string::npos) << "the hub's entities, a frame late";
    const auto summary = nlohmann::json::parse(summaryA);
    EXPECT_EQ(summary["seed"], 7);
    // 12.5 s at 60 frames a second are 750 frames, which also takes the run past the first
    // autosave.
    EXPECT_EQ(summary["frames"], 750);
    EXPECT_EQ(summary["scenes"], nlohmann::json({"base", "hub"}));
    EXPECT_EQ(summary["groups"]["CloseAttackComponentGroup"], 1)
        << "the player of the base scene's content file";
    // The counts named below add up to 8 + 6 + 2 + 3 + 2 = 21, leaving 5 for the props. Adding or
    // removing such an object in the hub's content changes this number.
    EXPECT_EQ(summary["groups"]["ResObjComponentGroup"], 26)
        << "the props, the grove's eight oaks, the quarry's six rocks, the barrel yard's two crates, the "
           "raider "
           "camp's nest and two crates and the lookout's chest and crate of the hub's content file";
    EXPECT_TRUE(summary["pools"].is_object());
}

TEST(HeadlessRun, AProfiledRunTracesAsAnyOtherAndTimesEveryPhaseAndSystem) {
    auto run = [](const TempDir& dir, bool profiled) {
        Tavrilo::App::RunOptions options;
        // 11 s make the 660 frames expected below and reach beyond the first autosave at about 10
        // s.
        options.seconds = 11.0;
        options.traceEvents = true;
        options.dataDir = dir.Path();
        const char* root = std::getenv("TAVRILO_SOURCE_DIR");
        // An EXPECT, because ASSERT returns without a value and cannot stand in a lambda that
        // returns one. The run therefore goes on, with the current folder in place of the missing
        // root.
        EXPECT_NE(root, nullptr) << "ctest sets TAVRILO_SOURCE_DIR";
        options.inputFile = std::filesystem::path(root != nullptr ? root : ".") / "tests/e2e/swing.json";
        if (profiled) {
            options.profileJson = dir.Path() / "profile.json";
        }
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(Tavrilo::App::RunHeadless(options, out, err), 0) << err.str();
        return out.str();
    };
    TempDir plain;
    TempDir profiled;
    // The traces must be equal to the letter: measuring may add a file but must not change what
    // the game does or when.
    EXPECT_EQ(run(plain, false), run(profiled, true));
    EXPECT_FALSE(std::filesystem::exists(plain.Path() / "profile.json"));
    std::ifstream file(profiled.Path() / "profile.json");
    const auto profile = nlohmann::json::parse(file);
    EXPECT_EQ(profile["frames"], 660);
    const double median = profile["frame"]["medianUs"];
    // Times differ from machine to machine, so only their order is checked: the median is above 0
    // and no larger than the 99th percentile, which is no larger than the maximum.
    EXPECT_GT(median, 0.0);
    EXPECT_LE(median, profile["frame"]["p99Us"].get<double>());
    EXPECT_LE(profile["frame"]["p99Us"].get<double>(), profile["frame"]["maxUs"].get<double>());
    // Collects the names of one list of the profile and, on the way, requires that each entry was
    // called at least once.
    const auto names = [&](const char* list) {
        std::set<std::string> found;
        for (const auto& section : profile[list]) {
            found.insert(section["name"].get<std::string>());
            EXPECT_GT(section["calls"].get<int>(), 0) << section["name"];
        }
        return found;
    };
    const std::set<std::string> phases = names("phases");
    for (const char* phase : {"scene loads", "input", "fixed updates", "physics step", "updates", "routines",
                              "navigation", "animation", "destroy", "views", "save"}) {
        EXPECT_EQ(phases.count(phase), 1u) << phase;
    }
    const std::set<std::string> systems = names("systems");
    for (const char* system : {"MoveSystem", "CameraSystem", "SwingSystem", "EventInvokerSystem"}) {
        EXPECT_EQ(systems.count(system), 1u) << system;
    }
    const auto& slowest = profile["systems"];
    // Systems are listed by falling total time. Starting at 1 gives each entry a neighbour before
    // it, and a list of one entry compares nothing.
    for (std::size_t i = 1; i < slowest.size(); ++i) {
        EXPECT_GE(slowest[i - 1]["totalMs"].get<double>(), slowest[i]["totalMs"].get<double>());
    }
}

TEST(HeadlessRun, ABadInputScriptIsRefusedWithItsPathAndReasonAndAGoodOneRuns) {
    TempDir dir;
    const auto script = [&](const char* name, const char* text) {
        // The stream is a temporary that closes at the end of this statement, so the script is
        // completely on disk before the run opens it.
        std::ofstream(dir.Path() / name) << text;
        Tavrilo::App::RunOptions options;
        // 60 frames are one second, enough for the good script's press at 0.2 s and release at 0.6
        // s to be played.
        options.frames = 60;
        options.dataDir = dir.Path();
        options.inputFile = dir.Path() / name;
        std::ostringstream out;
        std::ostringstream err;
        const int code = Tavrilo::App::RunHeadless(options, out, err);
        return std::pair(code, err.str());
    };
    const auto [bad, why] = script("bad.json", R"([{"t": 0.5, "type": "press", "x": 540}])");
    // A refused script gives 2, while content that does not load gives 1 in the test below, so
    // callers can tell the two apart.
    EXPECT_EQ(bad, 2);
    EXPECT_NE(why.find("bad.json: /0: missing \"y\""), std::string::npos) << why;
    const auto [good, none] = script("good.json", R"([{"t": 0.2, "type": "press", "x": 540, "y": 960},
                                                      {"t": 0.6, "type": "release"}])");
    EXPECT_EQ(good, 0) << none;
}

TEST(HeadlessRun, ContentThatDoesNotLoadStopsTheRunWithItsFirstProblem) {
    TempDir dir;
    // The folders have to exist first, as opening an ofstream does not create them.
    std::filesystem::create_directories(dir.Path() / "content" / "scenes");
    // The name is a number where a string belongs. The expected message gives the file and the
    // path to that value, /objects/0/name.
    std::ofstream(dir.Path() / "content" / "scenes" / "base.json") << R"({"objects": [{"name": 3}]})";
    Tavrilo::App::RunOptions options;
    options.frames = 1;
    options.dataDir = dir.Path() / "data";
    options.contentDir = dir.Path() / "content";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Tavrilo::App::RunHeadless(options, out, err), 1);
    EXPECT_NE(err.str().find("scenes/base.json: /objects/0/name"), std::string::npos) << err.str();
}

TEST(HeadlessRun, ArgumentsAreCheckedBeforeAnythingRuns) {
    using Tavrilo::App::ParseRunArguments;
    struct Case {
        std::vector<std::string> args;
        // A part of the message, searched for anywhere in it, so a case may give just the stretch
        // that matters.
        const char* error;
    };
    const Case cases[] = {
        {{"--frames", "10"}, "add --headless"},
        {{"--headless", "--frames", "10", "--seconds", "1"}, "--frames excludes --seconds"},
        {{"--headless", "--frames", "-1"}, "--frames: needs a whole number of frames, 0 or more, not '-1'"},
        {{"--headless", "--frames", "2.5"}, "--frames: needs a whole number"},
        {{"--headless", "--frame-time", "0"}, "--frame-time: needs a number of seconds of at least 0.0001"},
        {{"--headless", "--frame-time", "inf"}, "--frame-time: needs a number of seconds of at least 0.0001"},
        {{"--headless", "--seconds", "nan"}, "--seconds: needs a number of seconds, 0 or more"},
        {{"--headless", "--seconds", "inf"}, "--seconds: needs a number of seconds, 0 or more"},
        {{"--headless", "--seconds"}, "--seconds: 1 required SECONDS missing"},
        // A frame time this short used to ask for more frames than a count holds, and ran none.
        {{"--headless", "--seconds", "1", "--frame-time", "1e-30"},
         "--frame-time: needs a number of seconds of at least 0.0001, not '1e-30'"},
        {{"--headless", "--seconds", "1e300"},
         "--seconds: 1e+300 s of game time at 0.016666668 s a frame takes more than 1e+12 frames"},
        // An empty folder used to stand for none given: the save went to the user's data folder.
        {{"--headless", "--data-dir", ""}, "--data-dir: needs a folder, not an empty word"},
        {{"--headless", "--content-dir", ""}, "--content-dir: needs a folder, not an empty word"},
        {{"--headless", "--input", ""}, "--input: needs a file, not an empty word"},
        {{"--headless", "--summary-json", ""}, "--summary-json: needs a file, not an empty word"},
        {{"--headless", "--seed", "-1"}, "--seed: needs a whole number, 0 or more, not '-1'"},
        {{"--headless", "--seed", "18446744073709551616"}, "--seed: needs a whole number"},
        {{"--headless", "--fast"}, "unknown argument --fast"},
        {{"--headless", "--screenshot", "a.png"}, "--headless excludes --screenshot"},
        {{"--trace-events"}, "--trace-events requires --headless"},
        {{"--headless", "--profile"}, "--profile: 1 required FILE missing"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseRunArguments(c.args);
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the command's name.
        EXPECT_EQ(parsed.error.rfind("tavrilo run: ", 0), 0u) << parsed.error;
    }
    // A frame counts at most 1/3 s of game time, so 2 s of frames of 0.5 s take 6 of them, not 4.
    const auto ok =
        ParseRunArguments({"--headless", "--seconds", "2", "--frame-time", "0.5", "--trace-events"});
    ASSERT_TRUE(ok.error.empty()) << ok.error;
    EXPECT_EQ(Tavrilo::App::FramesToRun(ok.options), 6);
    // A frame time below the 1/3 s limit is used as given: 1 / 0.0005 = 2000 frames.
    EXPECT_EQ(Tavrilo::App::FramesToRun(
                  ParseRunArguments({"--headless", "--seconds", "1", "--frame-time", "0.0005"}).options),
              2000);
    EXPECT_TRUE(ok.options.traceEvents);
    EXPECT_EQ(ok.options.seed, 1u) << "the seed of a run that names none";
    EXPECT_EQ(Tavrilo::App::FramesToRun(ParseRunArguments({"--headless", "--seconds", "12"}).options), 720);
    // The largest 64-bit unsigned number, 2^64 - 1, must come through exactly; the case above with
    // one more is refused.
    EXPECT_EQ(ParseRunArguments({"--headless", "--seed", "18446744073709551615"}).options.seed,
              18446744073709551615u);
    EXPECT_EQ(ParseRunArguments({"--headless", "--profile", "p.json"}).options.profileJson, "p.json");
}
