/*
 * Checks what loading does with the save file on disk: which status a read gives, what happens to
 * a file that cannot be read in full, and what the player is told. Some tests call SaveFile
 * directly with a given time; others go through ProgressManager in a running world, where the
 * notice and the load event can be watched. An unreadable file is moved aside and the game starts
 * afresh, whereas a partly readable one is loaded and copied. Saving must leave a whole record
 * even when the process dies.
 */
#include "game/core/save_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/log_capture.h"
#include "game/core/save_codec.h"
#include "tests/game/full_record.h"
#include "tests/game/notice_probe.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

using engine::testkit::ScratchFolder;
using ::testing::ElementsAre;

// The folder helpers read and write std::string, which stores its length, so zero bytes inside a
// record are kept.
std::string BytesOf(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string GoodRecordBytes() {
    return BytesOf(EncodeSavedData(testkit::FullRecord()));
}

struct BadFile {
    const char* name;
    std::string bytes;
};

std::vector<BadFile> BadFiles() {
    const std::string good = GoodRecordBytes();
    std::string flipped = good;
    // A map of 28 fields opens with 0xb8 0x1c; the flip gives 0x38 0x1c, which reads as -29, with
    // the rest of the record left over behind it.
    flipped[0] = static_cast<char>(flipped[0] ^ 0x80);  // the record's map header becomes a negative number
    // Text fails although it would be valid JSON: its first byte, 0x7b, opens a CBOR text with an
    // eight-byte length that the file cannot supply. In DeeplyNested the zero is added as a char,
    // since a string literal holding only a zero would add nothing.
    return {
        {"Empty", ""},
        {"Truncated", good.substr(0, good.size() / 2)},
        {"BitFlipped", flipped},
        {"DeeplyNested", std::string(100'000, '\x81') + '\0'},
        {"Text", "{\"money\": 1000000}"},
    };
}

// WithParamInterface adds only the parameter; the fixture already brings the gtest base class,
// which TestWithParam would bring a second time.
class BadSaveFileTest : public testkit::ProgressFixture, public ::testing::WithParamInterface<BadFile> {};

// The game starts as a new player, the bad file is kept beside the save under a name that says what it
// is, a warning names the file, and the player is told once in their language.
TEST_P(BadSaveFileTest, StartsANewPlayerAndKeepsTheFile) {
    const BadFile& bad = GetParam();
    ScratchFolder::WriteText(SavePath(), bad.bytes);
    ProgressManager& store = Start();
    // Taken before the load, as the value a failed load must leave alone.
    const int newPlayerMoney = store.money;
    testkit::NoticeProbe notices(world());
    int loads = 0;
    store.OnLoad.Subscribe([&loads] { ++loads; });
    engine::LogCapture log;

    store.LoadData();

    EXPECT_FALSE(store.savedData);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(store.money, newPlayerMoney);
    // The bad file was moved, not copied: nothing is left under the save name, so the SaveData
    // call below does not overwrite it.
    EXPECT_THAT(folder_.EntryNames(), ElementsAre("savedata.dat.corrupt-20260101T100000"));
    EXPECT_EQ(ScratchFolder::ReadText(folder_ / "savedata.dat.corrupt-20260101T100000"), bad.bytes);
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, SavePath().string()));
    EXPECT_TRUE(notices.Showing());
    EXPECT_EQ(notices.Text(), testkit::ShippedTexts().saveCorrupted[1]);
    EXPECT_FALSE(store.SaveCorruptionNoticePending());

    notices.Dismiss();
    // Gives a repeated notice several frames in which to appear.
    harness().Frames(3);
    EXPECT_FALSE(notices.Showing()) << "told once";
    store.SaveData();
    EXPECT_THAT(folder_.EntryNames(), ElementsAre("savedata.dat", "savedata.dat.corrupt-20260101T100000"));
}

INSTANTIATE_TEST_SUITE_P(Files, BadSaveFileTest, ::testing::ValuesIn(BadFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

class CorruptSaveNoticeTest : public testkit::ProgressFixture {};

TEST_F(CorruptSaveNoticeTest, PlayerIsToldAsSoonAsTheNoticeManagerExists) {
    ScratchFolder::WriteText(SavePath(), "garbage");
    store().LoadData();
    EXPECT_TRUE(store().SaveCorruptionNoticePending());
    // The load and one frame pass before the probe exists, so the pending flag has to outlive
    // them; one frame with the probe then shows the notice and clears the flag.
    harness().Frames(1);
    testkit::NoticeProbe notices(world());
    harness().Frames(1);
    EXPECT_FALSE(store().SaveCorruptionNoticePending());
    EXPECT_EQ(notices.Text(), testkit::ShippedTexts().saveCorrupted[1]);
}

class OwnSaveTest : public testkit::ProgressFixture {};

// What the game wrote itself is never damage: a level that ended below zero leaves a negative wallet and
// counters may sit at their largest value, and the next start loads them as they were, keeps no copy
// aside and tells the player nothing.
TEST_F(OwnSaveTest, ANegativeWalletAndFullCountersLoadAsTheyWere) {
    store().money = -250;
    store().allTimeRevenue = std::numeric_limits<int>::max();
    store().allTimeCustServe = std::numeric_limits<int>::max();
    store().token = std::numeric_limits<int>::max();
    store().SaveData();

    // The values must come back through the file: LoadData after a fresh start reads what SaveData
    // wrote.
    ProgressManager& next = Start();
    testkit::NoticeProbe notices(world());
    engine::LogCapture log;
    next.LoadData();
    harness().Frames(2);
    EXPECT_EQ(next.money, -250);
    EXPECT_EQ(next.allTimeRevenue, std::numeric_limits<int>::max());
    EXPECT_EQ(next.allTimeCustServe, std::numeric_limits<int>::max());
    EXPECT_EQ(next.token, std::numeric_limits<int>::max());
    EXPECT_THAT(folder_.EntryNames(), ElementsAre("savedata.dat"));
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 0) << log.Lines().front().text;
    EXPECT_FALSE(notices.Showing());
}

TEST(SaveFileTest, AFileAtTheEndsOfEveryTypeIsLoadedWhole) {
    ScratchFolder folder;
    const SaveFile file(folder / "savedata.dat");
    SavedData record = testkit::FullRecord();
    record.money = std::numeric_limits<int>::min();
    record.lives = std::numeric_limits<int>::max();
    record.refillTime["Mirot"] = std::numeric_limits<float>::lowest();
    record.nextAdTime = engine::DateTime::MinValue();
    ASSERT_TRUE(file.Write(record));
    engine::LogCapture log;
    const SaveFile::ReadOutcome outcome = file.Read(engine::DateTime(2026, 1, 2));
    EXPECT_EQ(outcome.status, SaveFile::Status::Loaded);
    // An empty optional is unequal to a record, so no separate check for its presence is needed.
    EXPECT_EQ(outcome.record, record);
    EXPECT_THAT(folder.EntryNames(), ElementsAre("savedata.dat"));
}

TEST(SaveFileTest, EachBadFileGetsItsOwnName) {
    ScratchFolder folder;
    const SaveFile file(folder / "savedata.dat");
    const engine::DateTime now = *engine::DateTime::FromComponents(2026, 7, 8, 9, 10, 11);
    engine::LogCapture log;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Read moves the file away, so it is put back for each round. With the same now each time,
        // the time stamp alone would clash; the second and third copies get -2 and -3.
        ScratchFolder::WriteText(file.Path(), "bad");
        EXPECT_EQ(file.Read(now).status, SaveFile::Status::Unreadable);
    }
    EXPECT_THAT(folder.EntryNames(),
                ElementsAre("savedata.dat.corrupt-20260708T091011", "savedata.dat.corrupt-20260708T091011-2",
                            "savedata.dat.corrupt-20260708T091011-3"));
}

TEST(SaveFileTest, PartlyBadRecordLoadsAndACopyIsKept) {
    ScratchFolder folder;
    const SaveFile file(folder / "savedata.dat");
    nlohmann::json document = nlohmann::json::from_cbor(GoodRecordBytes());
    document["money"] = "lots";
    const std::string bytes = BytesOf(nlohmann::json::to_cbor(document));
    ScratchFolder::WriteText(file.Path(), bytes);
    engine::LogCapture log;
    const SaveFile::ReadOutcome outcome = file.Read(engine::DateTime(2026, 1, 2));
    EXPECT_EQ(outcome.status, SaveFile::Status::Repaired);
    ASSERT_TRUE(outcome.record);
    EXPECT_EQ(outcome.record->money, 0);
    EXPECT_EQ(outcome.record->token, testkit::FullRecord().token);
    EXPECT_EQ(outcome.keptAside, folder / "savedata.dat.corrupt-20260102T000000");
    EXPECT_EQ(ScratchFolder::ReadText(outcome.keptAside), bytes);
    // Unlike an unreadable file, the original stays in place with an identical copy beside it, so
    // the bad money field can still be looked up after a later save replaces the original.
    EXPECT_EQ(ScratchFolder::ReadText(file.Path()), bytes);
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning,
                             "money: string is not an integer in -2147483648..2147483647"));
}

TEST(SaveFileTest, FileTooLargeToBeARecordIsSetAside) {
    ScratchFolder folder;
    const SaveFile file(folder / "savedata.dat");
    // One byte over the limit, the smallest size that is too large.
    ScratchFolder::WriteText(file.Path(), std::string(SaveFile::kMaxBytes + 1, '\0'));
    engine::LogCapture log;
    EXPECT_EQ(file.Read(engine::DateTime(2026, 1, 2)).status, SaveFile::Status::Unreadable);
    EXPECT_FALSE(file.Exists());
}

TEST(SaveFileTest, MissingFileIsANewPlayerWithoutComplaint) {
    ScratchFolder folder;
    engine::LogCapture log;
    const SaveFile::ReadOutcome outcome =
        SaveFile(folder / "savedata.dat").Read(engine::DateTime(2026, 1, 2));
    // This status is separate from Unreadable, so a first start is not mistaken for damage.
    EXPECT_EQ(outcome.status, SaveFile::Status::Missing);
    EXPECT_FALSE(outcome.record);
    EXPECT_TRUE(log.Lines().empty());
}

// A save killed at any moment leaves a file that loads: the previous record or the new one, never a torn
// mix. A child process saves in a loop with a rising amount of money and is killed without warning.
TEST(SaveFileTest, KilledWhileSavingLeavesALoadableRecord) {
    ScratchFolder folder;
    const SaveFile file(folder / "savedata.dat");
    SavedData record = testkit::FullRecord();
    record.money = 0;
    // Ensures that a loadable record exists even if the first child dies before it finishes a
    // write.
    ASSERT_TRUE(file.Write(record));
    int lastMoney = 0;
    for (const int delayMs : {1, 3, 7, 13, 29}) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The child works on its own copy of memory, so the parent's record and lastMoney do
            // not change. Starting above lastMoney makes the amount rise across rounds, and the
            // bound is far too high to reach within 29 ms.
            for (int money = lastMoney + 1; money < 100'000'000; ++money) {
                record.money = money;
                file.Write(record);
            }
            ::_exit(0);
        }
        // Different delays stop the child at different points of its write loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        // Waiting reaps the child, so it is no longer writing when the parent reads. WIFSIGNALED
        // confirms that the kill ended it and the loop did not run out.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::LogCapture log;
        const SaveFile::ReadOutcome outcome = file.Read(engine::DateTime(2026, 1, 2));
        ASSERT_EQ(outcome.status, SaveFile::Status::Loaded) << "after " << delayMs << " ms";
        EXPECT_GE(outcome.record->money, lastMoney);
        // Money is the one field that may vary; the others have to match, which a mix of old and
        // new bytes could break.
        SavedData expected = testkit::FullRecord();
        expected.money = outcome.record->money;
        EXPECT_EQ(*outcome.record, expected);
        lastMoney = outcome.record->money;
    }
    EXPECT_THAT(folder.EntryNames(), ElementsAre("savedata.dat")) << "loading clears what a killed save left";
}

}  // namespace
}  // namespace sarvoli
