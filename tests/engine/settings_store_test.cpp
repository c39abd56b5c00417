/*
 * Checks the settings store, which keeps typed values in memory and exchanges them with a JSON
 * file only on Load and Save. Each test works in a scratch folder and captures the log, so it can
 * check the values, the files left on disk and the warnings together. Load returns false when it
 * finds damage, but the store stays usable: good entries are kept, the damaged file is preserved
 * under another name, and a later Save works. Results of a Save are mostly read through a second
 * store, so they come from the disk and not from memory.
 */
#include "engine/core/settings_store.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/log_capture.h"
#include "tests/engine/non_regular_files.h"
#include "tests/engine/scratch_folder.h"

namespace engine {
namespace {

using testkit::ScratchFolder;

class SettingsStoreTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return folder_ / "settings.json"; }
    std::filesystem::path CorruptFile() const { return folder_ / "settings.json.corrupt"; }

    // A store that loaded `file` as it is now.
    static SettingsStore Reloaded(const std::filesystem::path& file) {
        SettingsStore store(file);
        EXPECT_TRUE(store.Load());
        return store;
    }

    // GoogleTest builds a new fixture for each test, so no files or log lines carry over from one
    // to the next.
    ScratchFolder folder_;
    LogCapture log_;
};

TEST_F(SettingsStoreTest, MissingFileLoadsEmptyWithoutComplaint) {
    SettingsStore store(File());
    EXPECT_TRUE(store.Load());
    EXPECT_FALSE(store.HasKey("coins"));
    // A missing file is the normal state on a first start, so it is neither damage nor worth a
    // warning.
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SettingsStoreTest, SavedValuesComeBackInTheDocumentedFormat) {
    SettingsStore store(File());
    store.SetInt("coins", 250);
    store.SetString("playerName", "Ayu \xF0\x9F\x8D\x9C");
    store.SetInt("lowest", INT_MIN);
    store.SetInt("highest", INT_MAX);
    ASSERT_TRUE(store.Save());

    // Keys are written in sorted order, not in the order they were set: "playerName" was set
    // second but comes last. Each value is wrapped in an object that names its type, and the
    // non-ASCII character is written as its raw UTF-8 bytes, not as an escape.
    EXPECT_EQ(ScratchFolder::ReadText(File()),
              "{\n"
              "  \"coins\": {\n    \"int\": 250\n  },\n"
              "  \"highest\": {\n    \"int\": 2147483647\n  },\n"
              "  \"lowest\": {\n    \"int\": -2147483648\n  },\n"
              "  \"playerName\": {\n    \"string\": \"Ayu \xF0\x9F\x8D\x9C\"\n  }\n"
              "}\n");
    const SettingsStore loaded = Reloaded(File());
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
    // This value exists only in memory, so a second store still reads 1 from the file.
    store.SetInt("coins", 2);
    EXPECT_EQ(Reloaded(File()).GetInt("coins"), 1);
}

TEST_F(SettingsStoreTest, LoadDiscardsUnsavedChanges) {
    SettingsStore store(File());
    store.SetInt("coins", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("coins", 5);
    store.SetInt("gems", 3);
    // Load replaces the whole content and does not merge: "coins" returns to its saved value, and
    // "gems", which was never saved, disappears.
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(store.GetInt("coins"), 1);
    EXPECT_FALSE(store.HasKey("gems"));
}

TEST_F(SettingsStoreTest, AKeyHoldsOneTypeAndOtherReadsGetTheFallback) {
    SettingsStore store(File());
    store.SetInt("level", 4);
    EXPECT_EQ(store.GetString("level", "none"), "none");
    // Setting the key with another type replaces the integer, so GetInt now returns its fallback
    // and not the old 4.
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
    // Deleting a key that does not exist is allowed and changes nothing.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("a"));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(Reloaded(File()).HasKey("a"));
    EXPECT_EQ(Reloaded(File()).GetInt("b"), 2);

    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    // An empty store is saved as an empty object, not as a blank file, which Load would report as
    // damage.
    EXPECT_EQ(ScratchFolder::ReadText(File()), "{}\n");
}

// Whatever lies under the settings file's name, the store starts empty at once, the thing is kept aside
// as it was, and the warning names the file without quoting its content whole.
TEST_F(SettingsStoreTest, UnusableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Opening a named pipe for reading can block for as long as nobody writes to it, so the guard
    // covers the whole loop.
    const testkit::HangGuard guard;
    // The brackets balance, so this is well-formed JSON; the depth is the danger, as a parser that
    // recurses once per level can run out of stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The closing brace of the outer object is left out, so the parse fails only after a megabyte
    // of text, which the warning must not repeat.
    const std::string longText = "{\"name\": {\"string\": \"" + std::string(1 << 20, 'x') + "\"} ";
    // The type defaults to a regular file, so only the pipe and the folder name one; their content
    // is not used.
    const struct {
        std::string name;
        std::string content;
        std::filesystem::file_type type = std::filesystem::file_type::regular;
    } cases[] = {
        {"empty", ""},
        {"garbage", "garbage"},
        {"cut short", "{\"coins\": {\"int\": 1}"},
        {"a list", "[1, 2]"},
        {"null", "null"},
        {"a text", "\"text\""},
        {"number too large", "{\"PrivacyPref\": {\"int\": 1e400}}"},
        {"nested 100,000 deep", deep},
        {"nested deep inside an entry", "{\"a\": " + deep + "}"},
        {"a long text cut short", longText},
        {"larger than a megabyte", "{\"name\": {\"string\": \"" + std::string(2 << 20, 'x') + "\"}}"},
        {"a named pipe", "", std::filesystem::file_type::fifo},
        {"a folder", "", std::filesystem::file_type::directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const auto file = folder / "settings.json";
        if (c.type == std::filesystem::file_type::fifo) {
            testkit::MakeNamedPipe(file);
        } else if (c.type == std::filesystem::file_type::directory) {
            std::filesystem::create_directory(file);
        } else {
            ScratchFolder::WriteText(file, c.content);
        }
        log_.Clear();
        SettingsStore store(file);
        // Set before the load to show that a failed Load also clears what was in memory.
        store.SetInt("stale", 1);
        EXPECT_FALSE(store.Load());
        EXPECT_FALSE(store.HasKey("stale"));
        // Reading the flag resets it, so the damage is reported to one caller only.
        EXPECT_TRUE(store.TakeFoundDamage());
        EXPECT_FALSE(store.TakeFoundDamage()) << "told once";
        EXPECT_TRUE(log_.Contains(log::Level::Warning, file.string()));
        for (const auto& line : log_.Lines()) {
            EXPECT_LT(line.text.size(), 500u) << line.text.substr(0, 500);
        }
        // symlink_status looks at the name itself without following a link, so this shows that the
        // thing was moved away and not copied.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
        EXPECT_EQ(store.KeptAside(), folder / "settings.json.corrupt");
        EXPECT_EQ(std::filesystem::symlink_status(store.KeptAside()).type(), c.type);
        // Only a regular file has text to compare; reading the pipe here could block.
        if (c.type == std::filesystem::file_type::regular) {
            EXPECT_EQ(ScratchFolder::ReadText(store.KeptAside()), c.content);
        }
        // With the damaged thing out of the way its name is free again, so the same store can save
        // there and a new one can load the result.
        store.SetInt("fresh", 2);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(Reloaded(file).GetInt("fresh"), 2);
    }
}

TEST_F(SettingsStoreTest, AnEarlierKeptFileIsNeverReplaced) {
    for (const char* content : {"first", "second", "third"}) {
        ScratchFolder::WriteText(File(), content);
        SettingsStore store(File());
        EXPECT_FALSE(store.Load());
    }
    // The first kept file takes the plain name and later ones get -2 and -3. settings.json itself
    // is not in the list, because each load moved it away.
    EXPECT_EQ(folder_.EntryNames(),
              (std::vector<std::string>{"settings.json.corrupt", "settings.json.corrupt-2",
                                        "settings.json.corrupt-3"}));
    EXPECT_EQ(ScratchFolder::ReadText(CorruptFile()), "first");
    EXPECT_EQ(ScratchFolder::ReadText(folder_ / "settings.json.corrupt-3"), "third");
}

TEST_F(SettingsStoreTest, AGoodFileIsNoDamage) {
    ScratchFolder::WriteText(File(), R"({"coins": {"int": 3}})");
    SettingsStore store(File());
    EXPECT_TRUE(store.Load());
    EXPECT_FALSE(store.TakeFoundDamage());
    EXPECT_TRUE(store.KeptAside().empty());
}

TEST_F(SettingsStoreTest, UsableEntriesSurviveBesideBadOnes) {
    // Two entries are good and six are bad: 1.5 is not whole, 3,000,000,000 and its negative do
    // not fit in an int that ends near 2.147 billion, "both" names two types, "wrongType" has a
    // number where a text belongs, and "bare" names no type.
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
    // False means that damage was found, not that nothing was loaded; the two good entries are
    // available straight away.
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(store.GetInt("coins"), 12);
    EXPECT_EQ(store.GetString("name"), "Ayu");
    for (const char* bad : {"fraction", "tooLarge", "tooSmall", "both", "wrongType", "bare"}) {
        EXPECT_FALSE(store.HasKey(bad)) << bad;
        EXPECT_TRUE(log_.Contains(log::Level::Warning, std::string("\"") + bad + "\"")) << bad;
    }
    // Unlike a wholly unusable file, this one stays in place and a copy is kept beside it.
    EXPECT_EQ(ScratchFolder::ReadText(File()), content);
    EXPECT_EQ(ScratchFolder::ReadText(CorruptFile()), content);
}

TEST_F(SettingsStoreTest, ManyBadEntriesAreCountedNotEachListed) {
    nlohmann::json document = {{"coins", {{"int", 4}}}};
    for (int index = 0; index < 1000; ++index) {
        // Padding to four digits makes the sorted order of the keys match their numbers, so it is
        // known which ones are named first.
        document[fmt::format("bad{:04}", index)] = index;
    }
    ScratchFolder::WriteText(File(), document.dump());
    SettingsStore store(File());
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(store.GetInt("coins"), 4);
    // The first eight, bad0000 to bad0007, are named, and the other 1000 - 8 = 992 are covered by
    // one summary line.
    EXPECT_TRUE(log_.Contains(log::Level::Warning, "\"bad0007\""));
    EXPECT_FALSE(log_.Contains("\"bad0008\""));
    EXPECT_TRUE(log_.Contains(log::Level::Warning, "ignoring 992 more keys"));
    EXPECT_LT(log_.Lines().size(), 12u);
}

TEST_F(SettingsStoreTest, FailedSaveLogsThePathAndKeepsTheValues) {
    // The folder is never created, and Save does not create it either, so the write has to fail.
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
    // The literal is split because B is a hexadecimal digit and would otherwise be read as part of
    // the \xff escape.
    store.SetString("name",
                    "A\xff"
                    "B");
    ASSERT_TRUE(store.Save());
    // The byte 0xFF cannot occur in UTF-8. It is replaced by U+FFFD, whose encoding is EF BF BD,
    // and the text around it survives, so one bad byte does not make the whole save fail.
    EXPECT_EQ(Reloaded(File()).GetString("name"),
              "A\xEF\xBF\xBD"
              "B");
}

}  // namespace
}  // namespace engine
