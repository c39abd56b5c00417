#include "engine/core/settings_store.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/log_capture.h"
#include "tests/engine/scratch_folder.h"

namespace engine {
namespace {

using testkit::ScratchFolder;

class SettingsStoreTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return folder_ / "settings.json"; }
    std::filesystem::path CorruptFile() const { return folder_ / "settings.json.corrupt"; }

    // A store that loaded File() as it is now.
    SettingsStore Reloaded() const {
        SettingsStore store(File());
        EXPECT_TRUE(store.Load());
        return store;
    }

    ScratchFolder folder_;
    LogCapture log_;
};

TEST_F(SettingsStoreTest, MissingFileLoadsEmptyWithoutComplaint) {
    SettingsStore store(File());
    EXPECT_TRUE(store.Load());
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SettingsStoreTest, SavedValuesComeBackInTheDocumentedFormat) {
    SettingsStore store(File());
    store.SetInt("coins", 250);
    store.SetString("playerName", "Ayu \xF0\x9F\x8D\x9C");
    store.SetInt("lowest", INT_MIN);
    store.SetInt("highest", INT_MAX);
    ASSERT_TRUE(store.Save());

    EXPECT_EQ(ScratchFolder::ReadText(File()),
              "{\n"
              "  \"coins\": {\n    \"int\": 250\n  },\n"
              "  \"highest\": {\n    \"int\": 2147483647\n  },\n"
              "  \"lowest\": {\n    \"int\": -2147483648\n  },\n"
              "  \"playerName\": {\n    \"string\": \"Ayu \xF0\x9F\x8D\x9C\"\n  }\n"
              "}\n");
    const SettingsStore loaded = Reloaded();
    EXPECT_EQ(loaded.GetInt("coins"), 250);
    EXPECT_EQ(loaded.GetInt("lowest"), INT_MIN);
    EXPECT_EQ(loaded.GetInt("highest"), INT_MAX);
    EXPECT_EQ(loaded.GetString("playerName"), "Ayu \xF0\x9F\x8D\x9C");
}

TEST_F(SettingsStoreTest, NothingIsWrittenBeforeSave) {
    SettingsStore store(File());
    store.SetInt("coins", 1);
    EXPECT_FALSE(std::filesystem::exists(File()));
    ASSERT_TRUE(store.Save());
    store.SetInt("coins", 2);
    EXPECT_EQ(Reloaded().GetInt("coins"), 1);
}

TEST_F(SettingsStoreTest, LoadDiscardsUnsavedChanges) {
    SettingsStore store(File());
    store.SetInt("coins", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("coins", 5);
    store.SetInt("gems", 3);
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(store.GetInt("coins"), 1);
    EXPECT_FALSE(store.HasKey("gems"));
}

TEST_F(SettingsStoreTest, AKeyHoldsOneTypeAndOtherReadsGetTheFallback) {
    SettingsStore store(File());
    store.SetInt("level", 4);
    EXPECT_EQ(store.GetString("level", "none"), "none");
    store.SetString("level", "four");
    EXPECT_TRUE(store.HasKey("level"));
    EXPECT_EQ(store.GetInt("level", -1), -1);
    EXPECT_EQ(store.GetString("level"), "four");
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetInt("absent", 7), 7);
    EXPECT_EQ(store.GetString("absent"), "");
}

TEST_F(SettingsStoreTest, DeletedKeysStayDeletedAfterSave) {
    SettingsStore store(File());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("a"));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(Reloaded().HasKey("a"));
    EXPECT_EQ(Reloaded().GetInt("b"), 2);

    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ScratchFolder::ReadText(File()), "{}\n");
}

TEST_F(SettingsStoreTest, UnusableFileIsMovedAsideAndTheStoreStartsEmpty) {
    for (const char* content : {"", "garbage", "{\"coins\": {\"int\": 1}", "[1, 2]", "null", "\"text\""}) {
        SCOPED_TRACE(content);
        ScratchFolder::WriteText(File(), content);
        log_.Clear();
        SettingsStore store(File());
        store.SetInt("stale", 1);
        EXPECT_FALSE(store.Load());
        EXPECT_FALSE(store.HasKey("stale"));
        EXPECT_TRUE(log_.Contains(log::Level::Warning, File().string()));
        EXPECT_FALSE(std::filesystem::exists(File()));
        EXPECT_EQ(ScratchFolder::ReadText(CorruptFile()), content);
    }
}

TEST_F(SettingsStoreTest, UsableEntriesSurviveBesideBadOnes) {
    const std::string content = R"({
        "coins": {"int": 12},
        "name": {"string": "Ayu"},
        "fraction": {"int": 1.5},
        "tooLarge": {"int": 3000000000},
        "tooSmall": {"int": -3000000000},
        "both": {"int": 1, "string": "x"},
        "wrongType": {"string": 5},
        "bare": 7
    })";
    ScratchFolder::WriteText(File(), content);
    SettingsStore store(File());
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(store.GetInt("coins"), 12);
    EXPECT_EQ(store.GetString("name"), "Ayu");
    for (const char* bad : {"fraction", "tooLarge", "tooSmall", "both", "wrongType", "bare"}) {
        EXPECT_FALSE(store.HasKey(bad)) << bad;
        EXPECT_TRUE(log_.Contains(log::Level::Warning, std::string("\"") + bad + "\"")) << bad;
    }
    EXPECT_EQ(ScratchFolder::ReadText(File()), content);
    EXPECT_EQ(ScratchFolder::ReadText(CorruptFile()), content);
}

TEST_F(SettingsStoreTest, FailedSaveLogsThePathAndKeepsTheValues) {
    const auto file = folder_ / "missing-folder" / "settings.json";
    SettingsStore store(file);
    store.SetInt("coins", 3);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log_.Contains(log::Level::Error, file.string()));
    EXPECT_TRUE(log_.Contains("No such file or directory"));
    EXPECT_EQ(store.GetInt("coins"), 3);
}

TEST_F(SettingsStoreTest, InvalidUtf8IsSavedAsReplacementCharacters) {
    SettingsStore store(File());
    store.SetString("name",
                    "A\xff"
                    "B");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Reloaded().GetString("name"),
              "A\xEF\xBF\xBD"
              "B");
}

}  // namespace
}  // namespace engine
