/*
 * Builds small folder trees in a scratch folder and checks which directory the asset and art
 * lookups choose. The program paths are only named, never created, so the lookups must work from
 * the path alone. Where two places compete, the lower-ranked one is created first and the
 * preferred one second, so the second lookup proves the order and not mere presence.
 */
#include "app/asset_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/scratch_folder.h"

namespace sarvoli::app {
namespace {

namespace fs = std::filesystem;
using engine::testkit::ScratchFolder;
using testing::HasSubstr;

void MakeAssets(const fs::path& folder) {
    fs::create_directories(folder);
    ScratchFolder::WriteText(folder / "catalogue.json", "{}");
}

TEST(AssetFolderTest, TheBuildTreeComesFirstThenTheInstallsShareFolder) {
    ScratchFolder root;
    const fs::path program = root / "prefix/games/sarvoli";
    std::string error;
    MakeAssets(root / "prefix/share/games/sarvoli/assets");
    EXPECT_EQ(FindAssetFolder(std::nullopt, program, error), root / "prefix/share/games/sarvoli/assets");
    // Both folders now hold a catalogue, so the answer must switch to the one beside the program.
    MakeAssets(root / "prefix/games/assets");
    EXPECT_EQ(FindAssetFolder(std::nullopt, program, error), root / "prefix/games/assets");
    EXPECT_EQ(error, "");
}

TEST(AssetFolderTest, AGivenFolderIsTheOnlyPlaceLookedAt) {
    ScratchFolder root;
    MakeAssets(root / "bin/assets");
    std::string error;
    // The catalogue in bin/assets would satisfy a search from the program path, but a given folder
    // gets no fallback: the result is an empty path.
    EXPECT_EQ(FindAssetFolder(root / "mine", root / "bin/sarvoli", error), fs::path());
    EXPECT_EQ(error, "no asset folder with catalogue.json found; looked in " + (root / "mine").string());
    MakeAssets(root / "mine");
    EXPECT_EQ(FindAssetFolder(root / "mine", root / "bin/sarvoli", error), root / "mine");
}

TEST(AssetFolderTest, AFolderWithoutTheCatalogueIsNotTheGames) {
    ScratchFolder root;
    fs::create_directories(root / "bin/assets");
    // Gives the folder some content, so it is refused for the missing catalogue.json and not for
    // being empty.
    ScratchFolder::WriteText(root / "bin/assets/texts.json", "{}");
    std::string error;
    EXPECT_EQ(FindAssetFolder(std::nullopt, root / "bin/sarvoli", error), fs::path());
    EXPECT_THAT(error, HasSubstr("looked in " + (root / "bin/assets").string() + " and " +
                                 (root / "share/games/sarvoli/assets").string()));
}

// The build tree keeps the rasterised art beside the program; an install keeps it beside its assets.
TEST(AssetFolderTest, TheArtIsBesideTheProgramElseBesideTheAssets) {
    ScratchFolder root;
    const fs::path program = root / "prefix/games/sarvoli";
    const fs::path assets = root / "prefix/share/games/sarvoli/assets";
    EXPECT_EQ(FindArtFolder(assets, program), fs::path()) << "no picture set anywhere";
    // The 1x folder is what makes art count as found; the answer is its parent.
    fs::create_directories(root / "prefix/share/games/sarvoli/art/1x");
    EXPECT_EQ(FindArtFolder(assets, program), root / "prefix/share/games/sarvoli/art");
    fs::create_directories(root / "prefix/games/art/1x");
    EXPECT_EQ(FindArtFolder(assets, program), root / "prefix/games/art");
}

}  // namespace
}  // namespace sarvoli::app
