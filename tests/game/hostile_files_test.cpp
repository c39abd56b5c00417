// Files from outside that try to stop the game: numbers too large for their type, nesting 100,000 deep,
// values of the wrong type, and special files (a named pipe, a folder) under the name of a file. Asset
// files end the start with one clear line; the stored settings and the save start the player afresh with
// the bad file kept aside and one notice. Nothing crashes or hangs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/core/regular_file.h"
#include "game/assets/game_assets.h"
#include "tests/engine/non_regular_files.h"
#include "tests/game/notice_probe.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

namespace fs = std::filesystem;
using engine::testkit::ScratchFolder;
using nlohmann::json;
using ::testing::HasSubstr;

const std::string kDeep = std::string(100000, '[') + std::string(100000, ']');

// What lies under a file's name: a regular file with `content`, or a special file.
struct Hostile {
    std::string name;
    std::string content;
    fs::file_type type = fs::file_type::regular;
    std::string reason = {};  // what the one-line error says, for asset files

    void PlaceAt(const fs::path& file) const {
        fs::remove_all(file);
        if (type == fs::file_type::fifo) {
            engine::testkit::MakeNamedPipe(file);
        } else if (type == fs::file_type::directory) {
            fs::create_directory(file);
        } else {
            ScratchFolder::WriteText(file, content);
        }
    }
};

// `cases` and then a named pipe and a folder under the file's name.
std::vector<Hostile> WithSpecialFiles(std::vector<Hostile> cases) {
    cases.push_back({"named pipe", "", fs::file_type::fifo, "not a regular file but a named pipe"});
    cases.push_back({"folder", "", fs::file_type::directory, "not a regular file but a folder"});
    return cases;
}

// ---- asset files

const char* const kAssetFiles[] = {"catalogue.json", "texts.json",   "screens.json", "level.json",
                                   "customers.json", "counter.json", "levels.json",  "bowl.json"};

// The shipped document with its first member given a value of the wrong type, and that member's name.
std::pair<std::string, std::string> WithWrongType(const char* name) {
    json document = json::parse(*engine::ReadRegularFile(fs::path(SARVOLI_ASSET_DIR) / name));
    const std::string key = document.begin().key();
    document[key] = true;
    return {document.dump(), key};
}

std::vector<Hostile> HostileAssets(const char* name) {
    const auto [wrongType, key] = WithWrongType(name);
    const auto regular = fs::file_type::regular;
    return WithSpecialFiles({
        {"number too large", "{\"huge\": 1e400}", regular, ":1:14: not valid JSON: number overflow"},
        {"nested 100,000 deep", "{\"deep\": " + kDeep + "}", regular,
         ":1:73: not valid JSON: nested deeper than 64 levels"},
        {"a list", "[1, 2]", regular, ": document is a JSON array, needs an object"},
        {"a member of the wrong type", wrongType, regular, ": " + key + " is true, needs"},
        {"larger than 4 MB", std::string(5 << 20, ' '), regular, "more than the limit"},
    });
}

TEST(HostileAssetFilesTest, EachEndsTheStartWithOneLineNamingTheFile) {
    const engine::testkit::HangGuard guard;
    for (const char* name : kAssetFiles) {
        for (const Hostile& hostile : HostileAssets(name)) {
            SCOPED_TRACE(std::string(name) + ", " + hostile.name);
            ScratchFolder folder;
            fs::copy(SARVOLI_ASSET_DIR, folder.Path(), fs::copy_options::recursive);
            hostile.PlaceAt(folder / name);
            const AssetResult<GameAssets> loaded = LoadGameAssets(folder.Path());
            EXPECT_FALSE(loaded.Ok());
            ASSERT_FALSE(loaded.errors.empty());
            const std::string& first = loaded.errors.front();
            EXPECT_THAT(first, HasSubstr((folder / name).string()));
            EXPECT_THAT(first, HasSubstr(hostile.reason));
            EXPECT_EQ(first.find('\n'), std::string::npos);
            EXPECT_LT(first.size(), 300u) << first.substr(0, 300);
        }
    }
}

// ---- the stored settings and the save

class HostileDataFileTest : public testkit::ProgressFixture {
  protected:
    // A new run on the data folder as it is, started the way the persistent scene starts it.
    ProgressManager& StartAndLoad(testkit::NoticeProbe*& notices) {
        ProgressManager& store = Start();
        probe_.emplace(world());
        notices = &*probe_;
        store.LoadData();
        harness().Frames(2);
        return store;
    }
    // The entries of the data folder whose names start with `prefix`.
    std::vector<fs::path> Entries(const std::string& prefix) const {
        std::vector<fs::path> found;
        for (const std::string& name : folder_.EntryNames()) {
            if (name.starts_with(prefix)) {
                found.push_back(folder_ / name);
            }
        }
        return found;
    }

    std::optional<testkit::NoticeProbe> probe_;
};

// Each is kept aside as it was; the privacy answer it may have held is forgotten, so the dialog asks again.
TEST_F(HostileDataFileTest, BrokenSettingsStartFreshKeptAsideAndToldOnce) {
    const engine::testkit::HangGuard guard;
    const std::vector<Hostile> cases = WithSpecialFiles({
        {"number too large", R"({"PrivacyPref": {"int": 1e400}})"},
        {"nested 100,000 deep", "{\"PrivacyPref\": " + kDeep + "}"},
        {"the value of the wrong type", R"({"PrivacyPref": {"int": "yes"}})"},
        {"an integer too large for its type", R"({"PrivacyPref": {"int": 4294967297}})"},
        {"a list", "[1]"},
    });
    for (const Hostile& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        for (const fs::path& old : Entries("settings.json")) {
            fs::remove_all(old);
        }
        hostile.PlaceAt(folder_ / "settings.json");
        engine::LogCapture log;
        testkit::NoticeProbe* notices = nullptr;
        StartAndLoad(notices);
        EXPECT_FALSE(world().application().Settings().HasKey("PrivacyPref"));
        EXPECT_TRUE(log.Contains(engine::log::Level::Warning, (folder_ / "settings.json").string()));
        const std::vector<fs::path> kept = Entries("settings.json.corrupt");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(fs::symlink_status(kept[0]).type(), hostile.type);
        if (hostile.type == fs::file_type::regular) {
            EXPECT_EQ(ScratchFolder::ReadText(kept[0]), hostile.content);
        }
        EXPECT_TRUE(notices->Showing());
        EXPECT_EQ(notices->Text(), testkit::ShippedTexts().settingsCorrupted[1]);
        notices->Dismiss();
        harness().Frames(3);
        EXPECT_FALSE(notices->Showing()) << "told once";
        store().LoadData();
        harness().Frames(3);
        EXPECT_FALSE(notices->Showing()) << "told once, even when the save is loaded again";
    }
}

TEST_F(HostileDataFileTest, BrokenSaveStartsANewPlayerKeptAsideAndToldOnce) {
    const engine::testkit::HangGuard guard;
    const std::vector<Hostile> cases = WithSpecialFiles({
        {"nested 100,000 deep", std::string(100'000, '\x81') + '\0'},
        {"a list instead of a record",
         [] {
             const std::vector<std::uint8_t> bytes = json::to_cbor(json::array({1, 2}));
             return std::string(bytes.begin(), bytes.end());
         }()},
        {"larger than 1 MB", std::string(2 << 20, '\0')},
    });
    for (const Hostile& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        for (const fs::path& old : Entries("savedata.dat")) {
            fs::remove_all(old);
        }
        hostile.PlaceAt(SavePath());
        engine::LogCapture log;
        testkit::NoticeProbe* notices = nullptr;
        ProgressManager& store = StartAndLoad(notices);
        EXPECT_FALSE(store.savedData);
        EXPECT_EQ(store.money, testkit::ShippedCatalogue().wallet.money);
        const std::vector<fs::path> kept = Entries("savedata.dat.corrupt");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(fs::symlink_status(kept[0]).type(), hostile.type);
        EXPECT_TRUE(notices->Showing());
        EXPECT_EQ(notices->Text(), testkit::ShippedTexts().saveCorrupted[1]);
        notices->Dismiss();
        store.SaveData();
        EXPECT_EQ(fs::symlink_status(SavePath()).type(), fs::file_type::regular);
        harness().Frames(3);
        EXPECT_FALSE(notices->Showing()) << "told once";
    }
}

}  // namespace
}  // namespace sarvoli
