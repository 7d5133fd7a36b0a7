/*
 * Runs the check-content command over the shipped content and over small broken trees kept as
 * fixtures, and compares its exit code and printed text with what is expected. The tests build a
 * folder path, pass it through Check and look at the CommandRun that comes back. Code 0 means that
 * no problem was found, 1 that the content has problems and 2 that the command line was refused;
 * problems arrive on the output stream and usage errors on the error stream. Where a test compares
 * the whole output, the wording, the order of the lines and the final count are all part of the
 * contract.
 */
#include "app/CheckContent.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using testing::HasSubstr;

namespace {

// Without the environment variable the paths are relative to the working directory, so the test
// binary then has to be started from the root of the repository to find its fixtures.
std::filesystem::path SourceDir() {
    const char* root = std::getenv("TAVRILO_SOURCE_DIR");
    return root == nullptr ? std::filesystem::path(".") : std::filesystem::path(root);
}

// Keeps the two streams apart, since tests expect content problems in out and refused arguments in
// err.
struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

// `tavrilo check-content <args>`, through the program's command line.
CommandRun Check(std::vector<std::string> args) {
    // The vector is taken by value, so the subcommand can be put in front without touching the
    // caller's words; an empty list leaves the bare command.
    args.insert(args.begin(), "check-content");
    std::ostringstream out;
    std::ostringstream err;
    const int code = Tavrilo::App::RunCommandLine(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(CheckContent, ShippedContentPasses) {
    // The content tree that the game ships is itself the fixture here, so a mistake made while
    // editing content fails this test.
    const std::string dir = (SourceDir() / "content").string();
    const CommandRun run = Check({dir});
    // On failure the problem lines are added to the test's message, which shows what to mend in
    // the content without running the command by hand.
    EXPECT_EQ(run.code, 0) << run.out;
    // Only a fragment is matched, because the text around it depends on the tree and would change
    // as content is added.
    EXPECT_THAT(run.out, HasSubstr(" is fine ("));
}

TEST(CheckContent, PrintsEveryProblemWithFileJsonPathAndReasonAndFails) {
    const std::string dir = (SourceDir() / "tests/app/fixtures/broken_content").string();
    // The folder goes in through the flag here, while most of the other fixtures use the plain
    // argument, so both ways are exercised with a real tree.
    const CommandRun run = Check({"--content-dir", dir});
    EXPECT_EQ(run.code, 1);
    // Assets come first, then templates, then scenes, and the closing line counts the nine
    // problems above it. A broken value does not end the check: both bad keys of one curve are
    // listed, and the scene is still read after errors in the assets. The second "pop" is reported
    // at its own place and points back to the file of the first.
    const std::string expected =
        "assets/animations.json: /0/motion: unknown value \"Wobble\" (expected one of Sway, Pulse, Twist)\n"
        "assets/curves.json: /0/curve/keys/0: wrong value type: expected an object, got array\n"
        "assets/curves.json: /0/curve/keys/1: wrong value type: expected an object, got array\n"
        "assets/curves.json: /1/id: duplicate id \"pop\" (first defined in assets/curves.json)\n"
        "assets/sounds.json: /0/waveform: unknown value \"Saw\" (expected one of Sine, Square, Triangle, "
        "Noise)\n"
        "templates/fx.hit.json: /behaviours/0/components/0/duration: wrong value type: expected a number, "
        "got "
        "string\n"
        "scenes/broken.json: /objects/0/behaviours/0/components/0/maxHealth: unknown field \"maxHealth\" of "
        "HealthComponent\n"
        "scenes/broken.json: /objects/0/behaviours/0/components/1/type: unknown type \"NoSuchComponent\"\n"
        "scenes/broken.json: /objects/0/behaviours/1/type: unknown type \"GameManagr\"\n"
        "check-content: 9 problems in " +
        dir + "\n";
    EXPECT_EQ(run.out, expected);
}

TEST(CheckContent, RefusesSaveableEntitiesOfOneCategoryThatShareAnIdAcrossScenes) {
    // The fixture spells its saveable health in more than one way, as a value under "set" and as a
    // component listed in a behaviour, and the ids have to be compared across both.
    const std::string dir = (SourceDir() / "tests/app/fixtures/duplicate_save_ids").string();
    const CommandRun run = Check({dir});
    EXPECT_EQ(run.code, 1);
    // The tree holds no game to run, which check-content reports before the ids.
    const std::string expected =
        "scenes/base.json: /: missing: every run starts in the scene \"base\"\n"
        "scenes/hub.json: /: missing: the game manager loads the scene \"hub\" at the start\n"
        "scenes/a.json: /objects/1/set/HealthComponent: saveable id \"oak.1\" is used twice in the health" +
        std::string(
            " save category (first at scenes/a.json: /objects/0/set/HealthComponent): both would share one "
            "stored record\n") +
        "scenes/a.json: /objects/3: saveable id \"oak.template\" is used twice in the health save category "
        "(first at scenes/a.json: /objects/2): both would share one stored record\n"
        "scenes/b.json: /objects/0/behaviours/0/components/1: saveable id \"oak.1\" is used twice in the "
        "health "
        "save category (first at scenes/a.json: /objects/0/set/HealthComponent): both would share one stored "
        "record\n"
        "scenes/b.json: /objects/1/set/HealthComponent: saveable id \"oak.2\" is used twice in the health "
        "save "
        "category (first at scenes/a.json: /objects/5/behaviours/0/components/0): both would share one "
        "stored "
        "record\n"
        "scenes/b.json: /objects/2/set/HealthComponent/id: is empty: a saveable health record needs an id\n"
        "check-content: 7 problems in " +
        dir + "\n";
    EXPECT_EQ(run.out, expected);
}

TEST(CheckContent, NamesAMapLoaderWhoseSceneDoesNotExist) {
    const std::string dir = (SourceDir() / "tests/app/fixtures/missing_map").string();
    const CommandRun run = Check({dir});
    EXPECT_EQ(run.code, 1);
    // The loader sits on a child object, so this also shows that the check descends into children
    // and writes them into the path.
    EXPECT_THAT(run.out, HasSubstr("scenes/hub.json: /objects/0/children/0/behaviours/0/map: no scene "
                                   "\"pine_wods\" to load as the map\n"));
    // The total is pinned although one of the two problems is not spelled out, so an extra or a
    // lost report still fails the test.
    EXPECT_THAT(run.out, HasSubstr("check-content: 2 problems in "));
}

// A boss activator setting bools its animator's controller lacks (one a float, one misspelt) and a builder
// invoker aimed at an entity without a building: each named at its field.
TEST(CheckContent, NamesSceneGlueWhoseTargetLacksWhatItSets) {
    const std::string dir = (SourceDir() / "tests/app/fixtures/broken_glue").string();
    const CommandRun run = Check({dir});
    EXPECT_EQ(run.code, 1);
    // Ends in a slash so that the index of the parameter can follow; the expected text names
    // entries 1 and 2 of the list.
    const std::string boss = "scenes/hub.json: /objects/1/behaviours/0/boolParameters/";
    // One substring covers all three lines, so they must stand next to each other and in this
    // order, not merely appear somewhere in the output.
    EXPECT_THAT(run.out,
                HasSubstr(boss +
                          "1/parameterName: the animator's controller \"anim.stone\" declares no "
                          "bool \"flo_walkSpeed\"\n" +
                          boss +
                          "2/parameterName: the animator's controller \"anim.stone\" declares no "
                          "bool \"boo_stone\"\n" +
                          "scenes/hub.json: /objects/2/behaviours/0/targetBuildingBuilder: \"Golem\" holds "
                          "no BuildingBuilderComponent\n"));
    // Three of the four problems are matched by text above; the fourth is held only by this count.
    EXPECT_THAT(run.out, HasSubstr("check-content: 4 problems in "));
}

TEST(CheckContent, NamesABrokenValueOfTheGameData) {
    const std::string dir = (SourceDir() / "tests/app/fixtures/broken_gamedata").string();
    const CommandRun run = Check({dir});
    EXPECT_EQ(run.code, 1);
    // With a single problem the closing line says "1 problem", not "1 problems", and the
    // comparison of the whole output holds that singular form in place.
    EXPECT_EQ(run.out,
              "assets/gamedata.json: /0/isAutoSaveOnDestroy: wrong value type: expected true or false, "
              "got string\ncheck-content: 1 problem in " +
                  dir + "\n");
}

TEST(CheckContent, MissingFolderAndBadUsageFail) {
    // A folder that does not exist is a finding about content, with code 1 and its text on the
    // output stream, whereas the cases below never get as far as reading a folder.
    const CommandRun missing = Check({"/nonexistent/tavrilo-content"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_THAT(missing.out, HasSubstr("the content folder does not exist"));
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // In the first case "a" is taken as the folder and only the second word is left over, which is
    // why the message names b. The second case ends before the flag's value, and the third uses a
    // flag that this command does not know.
    const Case cases[] = {
        {{"a", "b"}, "tavrilo check-content: unknown argument b"},
        {{"--content-dir"}, "tavrilo check-content: --content-dir: 1 required DIR missing"},
        {{"--verbose"}, "tavrilo check-content: unknown argument --verbose"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Check(c.args);
        // Code 2 lets a script tell a mistyped command from content that has problems, which gives
        // 1.
        EXPECT_EQ(run.code, 2);
        EXPECT_THAT(run.err, HasSubstr(c.error));
        EXPECT_THAT(run.err, HasSubstr("Run 'tavrilo check-content --help' for the flags."));
    }
}

// Shows the order of precedence: the variable names the folder only as long as no argument does.
TEST(CheckContent, EnvironmentNamesTheFolderWhenNoArgumentDoes) {
    const std::string dir = (SourceDir() / "tests/app/fixtures/broken_content").string();
    ::setenv("TAVRILO_CONTENT_DIR", dir.c_str(), 1);
    // Both runs happen while the variable is set, and it is removed before the results are judged,
    // so that it does not leak into tests that run later in the same process.
    const CommandRun fromEnv = Check({});
    const CommandRun fromArgument = Check({(SourceDir() / "content").string()});
    ::unsetenv("TAVRILO_CONTENT_DIR");
    EXPECT_EQ(fromEnv.code, 1);
    EXPECT_THAT(fromEnv.out, HasSubstr(dir));
    // The variable points at the broken tree during this run as well, so a 0 can only come from
    // the argument having won over it.
    EXPECT_EQ(fromArgument.code, 0);
}

} // namespace

TEST(CheckContent, NamesEveryBrokenValueOfTheEconomysItemsResourceObjectsAndDrops) {
    const std::string dir = (SourceDir() / "tests/app/fixtures/broken_economy").string();
    const CommandRun run = Check({dir});
    EXPECT_EQ(run.code, 1);
    // Common start of the scene lines; the index of the object follows directly after the slash.
    const std::string scene = "scenes/hub.json: /objects/";
    // The order shows that a scene is gone through more than once. The wrong types and the unknown
    // word of objects 0 and 1 come first, and only then the references, so object 0's missing
    // template is listed after object 1's itemCount. The last reference does find an asset, but
    // one of type ResItemList where a ResItem is needed, which gives "wrong target" and not
    // "dangling reference".
    const std::string expected =
        "assets/items.json: /0/itemNameColor: wrong value type: expected an array of 3 or 4 numbers [r, g, "
        "b, "
        "a], got string\n"
        "assets/items.json: /0/icon: dangling reference: no asset \"sprite.nowhere\"\n"
        "assets/items.json: /1/resItems/1: dangling reference: no asset \"item.iron\"\n" +
        scene +
        "0/behaviours/0/components/0/resDropPrefabs/0/chance: wrong value type: expected a number, got "
        "string\n" +
        scene + "0/behaviours/0/components/0/dropMode: unknown value \"Most\" (expected one of One, All)\n" +
        scene +
        "0/behaviours/0/components/0/maxDropCount: wrong value type: expected an integer, got number\n" +
        scene + "1/behaviours/0/components/0/itemCount: wrong value type: expected an integer, got string\n" +
        scene +
        "0/behaviours/0/components/0/resDropPrefabs/0/prefab: dangling reference: no template "
        "\"drop.none\"\n" +
        scene +
        "1/behaviours/0/components/0/item: wrong target: asset \"items\" is of type ResItemList, not "
        "ResItem\n" +
        "check-content: 9 problems in " + dir + "\n";
    EXPECT_EQ(run.out, expected);
}

TEST(CheckContent, NamesEveryBrokenValueOfTheQuestsThePanelTheRewardIconsAndTheBranches) {
    const std::string dir = (SourceDir() / "tests/app/fixtures/broken_quests").string();
    const CommandRun run = Check({dir});
    EXPECT_EQ(run.code, 1);
    const std::string quests = "assets/quests.json: /";
    const std::string scene = "scenes/hub.json: /objects/";
    // Values that are well formed but out of range come after wrong types and references, so quest
    // 1 follows quests 2 and 3, and scene objects 0 and 1 follow object 2. The assets are
    // finished, ranges included, before the first scene line. "Above 0" refuses zero as well,
    // while "not be negative" would let an initialRadiusPos of 0 pass.
    const std::string expected =
        quests + "2/setupTiming: unknown value \"Later\" (expected one of OnGameStart, OnQuestActivation)\n" +
        quests + "2/buildingTag: wrong target: asset \"item.coin\" is of type ResItem, not BuildingTag\n" +
        quests + "3/quests/1: dangling reference: no asset \"q.gone\"\n" + quests +
        "1/targetCount: must be above 0\n" + quests +
        "1/rewards: is empty: the completed panel shows the first reward\n" + scene +
        "2/behaviours/0/components/0/branches/0/isInitiallyActive: wrong value type: expected true or false, "
        "got "
        "string\n" +
        scene +
        "2/behaviours/0/components/0/branches/0/ecs/0: dangling reference: no object at \"/nowhere\"\n" +
        scene + "0/behaviours/0/components/0/updateTutorialArrowCooldownDuration: must be above 0\n" + scene +
        "0/behaviours/0/components/1/fillSpeed: must be above 0\n" + scene +
        "1/behaviours/0/initialRadiusPos: must not be negative\n" + scene +
        "1/behaviours/0/duration: must be above 0\n" + "check-content: 11 problems in " + dir + "\n";
    EXPECT_EQ(run.out, expected);
}

TEST(CheckContent, NamesEveryBrokenValueOfThePayZonesBuildingsPricePanelsAndLabels) {
    const std::string dir = (SourceDir() / "tests/app/fixtures/broken_buildings").string();
    const CommandRun run = Check({dir});
    EXPECT_EQ(run.code, 1);
    // These two prefixes stop at the list of components, so the lines below begin with the
    // component's index and then its field.
    const std::string pole = "templates/ui.pole.json: /behaviours/0/components/";
    const std::string hut = "scenes/hub.json: /objects/0/behaviours/0/components/";
    // One value can break two rules and then gets two lines: buildRatioAbove of part 1 is outside
    // 0..1 and also above the part before it. As part 0 is not reported, it lies within 0..1, so
    // part 1 must be over 1. The empty buildingParts of object 1 is caught separately, since a
    // list without stages has no entry to complain about.
    const std::string expected =
        pole + "0/showDuration: must be above 0\n" + pole + "0/idleDuration: must be above 0\n" + pole +
        "0/beatDuration: must be above 0\n" + pole + "0/completedDuration: must be above 0\n" + pole +
        "1/showDuration: must be above 0\n" + pole + "1/idleDuration: must be above 0\n" + hut +
        "2/text: wrong value type: expected a string, got number\n" + hut +
        "0/prices/0/item: names no item (the price could never be paid)\n" + hut +
        "0/prices/1/count: must be above 0\n" + hut + "0/transferDuration: must not be negative\n" + hut +
        "0/transferCooldownBetweenDuration: must not be negative\n" + hut +
        "0/delayCompleteVFX: must not be negative\n" + hut +
        "1/buildingParts/1/buildRatioAbove: must lie within 0..1\n" + hut +
        "1/buildingParts/1/vfxScale: must not be negative\n" + hut +
        "1/buildingParts/1/buildRatioAbove: must not be above the one before it (stages go from the "
        "finished "
        "look "
        "down)\n" +
        hut + "1/showDuration: must be above 0\n" +
        "scenes/hub.json: /objects/1/behaviours/0/components/0/buildingParts: is empty (a building needs "
        "at "
        "least "
        "one stage)\n" +
        "check-content: 17 problems in " + dir + "\n";
    EXPECT_EQ(run.out, expected);
}

TEST(CheckContent, NamesEveryBrokenValueOfTheHealthsHealingAreasResurrectorsAndHealthBars) {
    const std::string dir = (SourceDir() / "tests/app/fixtures/broken_health").string();
    const CommandRun run = Check({dir});
    EXPECT_EQ(run.code, 1);
    const std::string bar = "templates/ui.bar.json: /behaviours/0/components/0/";
    // Health and resurrector are components 0 and 1 of the same behaviour, so their lines take
    // turns below as the check moves from types to references to ranges.
    const std::string health = "scenes/hub.json: /objects/0/behaviours/0/components/0/";
    const std::string resurrector = "scenes/hub.json: /objects/0/behaviours/0/components/1/";
    // "Expected an array ... got array" is no slip: damagedColor is an array, but not one of 3 or
    // 4 numbers. Fields with the same name may follow different rules, as cooldownDuration does:
    // the resurrector may have 0, while the component on object 1 needs more than 0. Curves
    // without keys are refused with the visible effect they would have, so the author learns why
    // it matters.
    const std::string expected =
        bar + "fillBar: wrong target: \"/ui.bar/fill\" carries no SpriteView\n" + bar +
        "koVFXPrefab: dangling reference: no template \"fx.none\"\n" + bar +
        "showAnimationCurve: has no keys (what it scales would never be seen)\n" + health +
        "isSaveable: wrong value type: expected true or false, got string\n" + health +
        "damagedColor: wrong value type: expected an array of 3 or 4 numbers [r, g, b, a], got array\n" +
        health + "ressurectedAnimationDuration: number out of the float range\n" + resurrector +
        "resurrectPos: wrong value type: expected an object path such as \"/Root/Child\", or null, got "
        "number\n" +
        health + "hvTypes/0: dangling reference: no asset \"hv.nowhere\"\n" + health +
        "model: dangling reference: no object at \"/Oak/crown\"\n" + health +
        "healthBarPrefab: dangling reference: no template \"ui.nowhere\"\n" + health +
        "ressurectedScaleCurveXZ: dangling reference: no curve preset \"grow\"\n" + health +
        "baseMaxHealth: must lie within 1..1000000\n" + health +
        "damagedColorTransitionDuration: must not be negative\n" + health +
        "ressurectedAnimationCooldownDuration: must not be negative\n" + health +
        "damagedScaleCurve: has no keys (the model would shrink to nothing on every hit)\n" + health +
        "ressurectedScaleCurveY: has no keys (the model would stay invisible while it comes back)\n" +
        resurrector + "cooldownDuration: must not be negative\n" +
        "scenes/hub.json: /objects/1/behaviours/0/components/0/cooldownDuration: must be above 0\n" +
        "check-content: 18 problems in " + dir + "\n";
    EXPECT_EQ(run.out, expected);
}

TEST(CheckContent, NamesEveryBrokenValueOfTheUpgradesTheirCheckersAndTheConverters) {
    const std::string dir = (SourceDir() / "tests/app/fixtures/broken_upgrades").string();
    const CommandRun run = Check({dir});
    EXPECT_EQ(run.code, 1);
    const std::string assets = "assets/upgrades.json: /";
    const std::string gate = "scenes/hub.json: /objects/0/behaviours/0/components/0/";
    const std::string sawmill = "scenes/hub.json: /objects/1/behaviours/0/components/";
    // The sawmill's missing upgrade is listed before the gate's problems although the gate is
    // object 0, because references are reported ahead of empty fields and ranges. In the assets a
    // negative cost is refused but a count of 0 is not covered by that rule, while the converter's
    // fromCount has to be at least 1.
    const std::string expected =
        assets + "3/upgrades/1: wrong target: asset \"item.wood\" is of type ResItem, not Upgrade\n" +
        assets + "1/levels_Swing/1/attackPowerIncrement: must not be negative\n" + assets +
        "1/levels_Swing/1/costs/0/count: must not be negative\n" + assets +
        "1/levels_Swing/1/costs/1/item: is empty\n" + assets +
        "2/levels_AttackPower: needs at least one level\n" + sawmill +
        "1/upgrade: dangling reference: no asset \"upgrade.nowhere\"\n" + gate +
        "conditions/0/targetUpgrade: is empty\n" + gate + "conditions/0/minLevel: must not be negative\n" +
        sawmill + "0/fromCount: must be above 0\n" + sawmill + "0/baseConvertDuration: must be above 0\n" +
        sawmill + "0/spawnFakeResDropEveryCount: must not be negative\n" + "check-content: 11 problems in " +
        dir + "\n";
    EXPECT_EQ(run.out, expected);
}
