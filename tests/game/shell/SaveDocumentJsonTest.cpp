/*
 * Checks the text form of the save document in both directions: what Write produces, and what Read
 * accepts, repairs or refuses. Read reports in two ways that the tests keep apart. A bad value
 * inside a recognisable document adds an error with its path while the rest loads, so parsed stays
 * true; text that isn't a save document at all gives parsed false and a single error. Most tests
 * go through the Read helper, which starts from a new document, so whatever wasn't loaded shows
 * its new value.
 */
#include "game/shell/SaveDocumentJson.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/common/GameData.h"

using Tavrilo::GameData;
using Tavrilo::SaveData;
using Tavrilo::SaveDocumentJson;
using Tavrilo::SaveDocumentReadResult;

namespace {

// The exact text matters, down to key order and the lack of spaces: it is compared whole, both as
// written and after being read back.
const std::string NEW_DOCUMENT =
    R"({"gameSaveData":{"playerData":{"playTime":0,"diedCount":0},"tutorialData":{"hasSwipedToMove":false},)"
    R"("resDatas":[],"upgradeDatas":[],"resTransactorDatas":[],"buildingBuilderDatas":[],"questDatas":[],)"
    R"("healthDatas":[],"resConverterDatas":[],"branchActivatorDatas":[],"resDropDatas":[]}})";

// A document with something in every list.
SaveData FilledDocument() {
    // The values include edge cases that a round trip could lose: a zero count, empty inner lists,
    // and an id with quotes that must be escaped.
    SaveData document;
    GameData::SaveData& save = *document.gameSaveData;
    save.playerData = GameData::PlayerData(12, 3);
    save.tutorialData = GameData::TutorialData(true);
    save.resDatas = {{"wood", 5}, {"stone", 0}};
    save.upgradeDatas = {{"swingPower", 2}};
    save.resTransactorDatas = {{"bridge", {{"wood", 10}, {"stone", 4}}}, {"empty", {}}};
    save.buildingBuilderDatas = {{"house", 0.1f}, {"tower", 1.0f}};
    save.questDatas = {{"q1", 7, true}};
    save.healthDatas = {{"tree \"7\"", 40}};
    save.resConverterDatas = {{"mill", 3, 2, 0.25f, 1.5f}};
    save.branchActivatorDatas = {{"north", {"path", "camp"}}, {"south", {}}};
    save.resDropDatas = {{"chest", true}};
    return document;
}

SaveData Read(const std::string& text, SaveDocumentReadResult& result) {
    SaveData document;
    result = SaveDocumentJson::Read(text, document);
    return document;
}

} // namespace

TEST(SaveDocumentJson, ANewDocumentIsWrittenAsExactlyTheDocumentedText) {
    EXPECT_EQ(SaveDocumentJson::Write(SaveData()), NEW_DOCUMENT);
    SaveDocumentReadResult result;
    const SaveData read = Read(NEW_DOCUMENT, result);
    EXPECT_TRUE(result.parsed);
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(SaveDocumentJson::Write(read), NEW_DOCUMENT);
}

TEST(SaveDocumentJson, EveryRecordRoundTripsWithItsKeysInDocumentOrder) {
    const std::string text = SaveDocumentJson::Write(FilledDocument());
    EXPECT_NE(
        text.find(R"("resTransactorDatas":[{"id":"bridge","resCountDatas":[{"id":"wood","paidCount":10},)"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find(R"({"id":"mill","currentUnconvertedCount":3,"currentConvertedCount":2,)"
                        R"("decreaseCooldown":0.25,"convertCooldown":1.5})"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"({"id":"house","ratio":0.1})"), std::string::npos)
        << "shortest float form: " << text;
    SaveDocumentReadResult result;
    const SaveData read = Read(text, result);
    EXPECT_TRUE(result.errors.empty());
    // Comparing the records shows that no value was lost; comparing the text below also catches a
    // change in key order or number form.
    EXPECT_EQ(*read.gameSaveData, *FilledDocument().gameSaveData);
    EXPECT_EQ(SaveDocumentJson::Write(read), text);
}

TEST(SaveDocumentJson, ReadingTakesAnyOrderIgnoresUnknownKeysAndLeavesMissingOnesNew) {
    // Unknown keys stand at three depths: beside gameSaveData, inside it and inside a list item.
    // In the item, level also comes before id, the reverse of the written order.
    const std::string text = R"({"extra":1,"gameSaveData":{"upgradeDatas":[{"level":4,"note":"x","id":"u"}],)"
                             R"("playerData":{"diedCount":2},"futureList":[1,2,3]}})";
    SaveDocumentReadResult result;
    const SaveData read = Read(text, result);
    EXPECT_TRUE(result.parsed);
    EXPECT_TRUE(result.errors.empty());
    const GameData::SaveData& save = *read.gameSaveData;
    EXPECT_FALSE(save.tutorialData.HasSwipedToMove());
    // playTime is missing from the text and stays 0, while diedCount is read.
    EXPECT_EQ(save.playerData, GameData::PlayerData(0, 2));
    EXPECT_EQ(save.upgradeDatas, (std::vector<GameData::UpgradeData>{{"u", 4}}));
    EXPECT_TRUE(save.resDatas.empty());
}

TEST(SaveDocumentJson, AValueOfTheWrongTypeIsReportedWithItsPathAndLeftNew) {
    struct Case {
        const char* gameSaveData;
        const char* error;
    };
    // Each text holds a single fault, and the path in its error gives list items by index from
    // zero. The range cases are well-formed JSON numbers that don't fit the field: 4294967296 is
    // 2^32, one more than 32 bits can hold, and 1e300 is far above the largest float, about
    // 3.4e38.
    const Case cases[] = {
        {R"({"playerData":{"playTime":"12"}})",
         "/gameSaveData/playerData/playTime: wrong value type: expected an integer, got string"},
        {R"({"playerData":{"playTime":1.5}})",
         "/gameSaveData/playerData/playTime: wrong value type: expected an integer, got number"},
        {R"({"playerData":{"diedCount":4294967296}})",
         "/gameSaveData/playerData/diedCount: integer out of the 32-bit range"},
        {R"({"tutorialData":{"hasSwipedToMove":1}})",
         "/gameSaveData/tutorialData/hasSwipedToMove: wrong value type: expected true or false, got number"},
        {R"({"tutorialData":[]})",
         "/gameSaveData/tutorialData: wrong value type: expected an object, got array"},
        {R"({"resDatas":{}})", "/gameSaveData/resDatas: wrong value type: expected an array, got object"},
        {R"({"resDatas":[7]})", "/gameSaveData/resDatas/0: wrong value type: expected an object, got number"},
        {R"({"buildingBuilderDatas":[{"id":"h","ratio":"half"}]})",
         "/gameSaveData/buildingBuilderDatas/0/ratio: wrong value type: expected a number, got string"},
        {R"({"buildingBuilderDatas":[{"id":"h","ratio":1e300}]})",
         "/gameSaveData/buildingBuilderDatas/0/ratio: number out of the float range"},
        {R"({"branchActivatorDatas":[{"id":"b","activeBranchesIDs":["a",3]}]})",
         "/gameSaveData/branchActivatorDatas/0/activeBranchesIDs/1: wrong value type: expected a string, got "
         "number"},
        {R"({"questDatas":[{"id":5}]})",
         "/gameSaveData/questDatas/0/id: wrong value type: expected a string, got number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameSaveData);
        // The case gives only the value of gameSaveData; the outer object is added here.
        const std::string text = std::string(R"({"gameSaveData":)") + c.gameSaveData + "}";
        SaveDocumentReadResult result;
        const SaveData read = Read(text, result);
        // A wrong value doesn't make the document unreadable, so callers have to look at errors as
        // well as parsed.
        EXPECT_TRUE(result.parsed);
        EXPECT_EQ(result.errors, std::vector<std::string>{c.error});
    }
    // The rest of the document still loads around a bad value; a bad list item alone is left out.
    SaveDocumentReadResult result;
    const SaveData read = Read(
        R"({"gameSaveData":{"playerData":{"playTime":"x","diedCount":3},"resDatas":[1,{"id":"w","count":2}]}})",
        result);
    // One error is for playTime and one for the list item 1. The item after it moves up, so "w"
    // becomes the first and only record.
    EXPECT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(read.gameSaveData->playerData, GameData::PlayerData(0, 3));
    EXPECT_EQ(read.gameSaveData->resDatas, (std::vector<GameData::ResData>{{"w", 2}}));
}

TEST(SaveDocumentJson, NullStandsForAnEmptyStringOrList) {
    SaveDocumentReadResult result;
    // Null is accepted without an error both for a whole list and for an id. The third field of
    // the quest is absent from the text and reads as false.
    const SaveData read =
        Read(R"({"gameSaveData":{"resDatas":null,"questDatas":[{"id":null,"currentCount":1}]}})", result);
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(read.gameSaveData->questDatas, (std::vector<GameData::QuestData>{{"", 1, false}}));
}

TEST(SaveDocumentJson, TextThatIsNotAJsonObjectIsNotADocument) {
    // In turn: no text, an object cut short, a valid array, a valid string, and bytes that aren't
    // UTF-8.
    for (const char* text : {"", "{\"gameSaveData\":{", "[]", "\"GameSave\"", "\xff\xfe{}"}) {
        SCOPED_TRACE(text);
        SaveDocumentReadResult result;
        Read(text, result);
        EXPECT_FALSE(result.parsed);
        ASSERT_EQ(result.errors.size(), 1u);
        // Searching backwards from position 0 can only match at the start, so this tests the
        // prefix. The root path is fixed, while the wording after it is left open.
        EXPECT_EQ(result.errors[0].rfind("/: ", 0), 0u);
    }
}

// Such a text would read as a new document, and the next save would overwrite it.
TEST(SaveDocumentJson, AnObjectWithNoneOfTheDocumentsKeysIsNotADocument) {
    // Nested past the limit of every JSON file: refused where it passes it, 64 levels in.
    std::string deepPath = "/gameSaveData/resDatas";
    // The outer object is level 1, gameSaveData level 2 and the resDatas array level 3. The loop
    // adds 62 steps, so the path names the array at level 65, the first one past the limit.
    for (int level = 3; level <= 64; ++level) {
        deepPath += "/0";
    }
    // The wrapper alone isn't enough: gameSaveData must also hold at least one known key. In the
    // last case the key is known and the 100000 brackets balance, so depth is the only reason to
    // refuse it.
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "/: not a save document: it has no \"gameSaveData\""},
        {R"({"volume":3,"language":"fr"})", "/: not a save document: it has no \"gameSaveData\""},
        {R"({"gameSaveData":{}})",
         "/gameSaveData: not a save document: it has none of the keys of the records"},
        {R"({"gameSaveData":{"settings":{"volume":3}}})",
         "/gameSaveData: not a save document: it has none of the keys of the records"},
        {R"({"gameSaveData":{"resDatas":)" + std::string(100000, '[') + std::string(100000, ']') + "}}",
         deepPath + ": nested deeper than 64 arrays and objects"},
    };
    for (const auto& [text, error] : cases) {
        // The deeply nested text is over 200000 characters long, so only its beginning goes into
        // the trace.
        SCOPED_TRACE(text.substr(0, 60));
        SaveDocumentReadResult result;
        Read(text, result);
        EXPECT_FALSE(result.parsed);
        EXPECT_EQ(result.errors, std::vector<std::string>{error});
    }
}

TEST(SaveDocumentJson, ANonFiniteFloatIsWrittenAsZeroSoTheDocumentStaysReadable) {
    SaveData document;
    // JSON has no way to write NaN, so a plain 0.0 takes its place and the record keeps its id.
    document.gameSaveData->buildingBuilderDatas = {{"h", std::numeric_limits<float>::quiet_NaN()}};
    const std::string text = SaveDocumentJson::Write(document);
    EXPECT_NE(text.find(R"({"id":"h","ratio":0.0})"), std::string::npos) << text;
}
