/*
 * Parses the command line, picks one of the program's ways to run and returns its exit code.
 * Requests that only print text finish first; then come the batch tools, the display check, the
 * build list and the claim on the data folder. Settings are stored only after the claim has
 * succeeded. What passes every check is gathered in a RunSetup and handed to the headless or the
 * windowed run.
 */
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "app/already_running_window.h"
#include "app/asset_folder.h"
#include "app/bot_run.h"
#include "app/command_line.h"
#include "app/data_folder_claim.h"
#include "app/headless_run.h"
#include "app/notification_list.h"
#include "app/run_setup.h"
#include "app/stored_accessibility.h"
#include "app/wheel_odds_run.h"
#include "app/window_class.h"
#include "app/windowed_run.h"
#include "engine/core/atomic_file.h"
#include "engine/core/data_folder.h"
#include "engine/core/log.h"

namespace {

using sarvoli::app::Options;

// Misuse of the command line has its own exit code, so a script can tell it from EXIT_FAILURE.
constexpr int kBadCommandLine = 2;

// A variable set to an empty string counts as unset.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// A video driver the player named is theirs to choose (dummy, offscreen, kmsdrm need no display server);
// SDL says for itself when it cannot start it.
bool DisplayAvailable() {
    return IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

// Headless runs repeat exactly unless told otherwise; a windowed game is different every time.
std::uint64_t SeedFor(const Options& options) {
    // A seed given in the options wins over both defaults; without one, two headless runs both
    // start from 1.
    if (options.seed) {
        return *options.seed;
    }
    if (options.headless) {
        return 1;
    }
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

int ListScheduledNotifications(const Options& options) {
    std::string error;
    const std::filesystem::path dataFolder = engine::ResolveDataFolder(options.dataDir, &error);
    std::string text;
    // An empty folder skips the listing and reports the resolver's error. Otherwise text carries
    // the list on success and the message on failure.
    if (dataFolder.empty() || !sarvoli::app::ListNotifications(dataFolder, text)) {
        fmt::print(stderr, "sarvoli: {}\n", dataFolder.empty() ? error : text);
        return EXIT_FAILURE;
    }
    fmt::print("{}", text);
    return EXIT_SUCCESS;
}

// The headless tool asked for.
const char* ToolFlag(const Options& options) {
    // Call only with at least one of the four tools set, as --campaign is the answer when the
    // other three are not. The order matters only when several are given.
    if (options.wheelOdds) {
        return "--wheel-odds";
    }
    return options.bot ? "--bot" : (options.balance ? "--balance" : "--campaign");
}

}  // namespace

int main(int argc, char** argv) {
    // A save under a file-size limit then fails like a full disk instead of ending the game.
    engine::TreatFileSizeLimitAsWriteError();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const sarvoli::app::ParseResult parsed = sarvoli::app::ParseCommandLine(args);
    if (!parsed.options) {
        fmt::print(stderr, "sarvoli: {}\n\n{}", parsed.error, sarvoli::app::Usage());
        return kBadCommandLine;
    }
    // A copy, because the asset folder found below is written back into it.
    Options options = *parsed.options;
    if (options.help) {
        fmt::print("{}", sarvoli::app::Usage());
        return EXIT_SUCCESS;
    }
    if (options.version) {
        fmt::print("{}\n", sarvoli::app::VersionText());
        return EXIT_SUCCESS;
    }
    if (options.notifications) {
        return ListScheduledNotifications(options);
    }
    // Refused before any folder is looked up, so the message is about the flag and not about
    // missing assets.
    if ((options.bot || options.balance || options.campaign || options.wheelOdds) && !options.headless) {
        fmt::print(stderr, "sarvoli: {} needs --headless\n\n{}", ToolFlag(options), sarvoli::app::Usage());
        return kBadCommandLine;
    }
    // The gallery skips this search, so a missing asset folder does not stop it here.
    if (!options.gallery) {
        std::string error;
        options.assetDir = sarvoli::app::FindAssetFolder(
            options.assetDir, sarvoli::app::RunningExecutable(argc > 0 ? argv[0] : "sarvoli"), error);
        if (options.assetDir->empty()) {
            fmt::print(stderr, "sarvoli: cannot start the game: {}\n", error);
            return EXIT_FAILURE;
        }
    }
    if (options.bot || options.balance || options.campaign || options.wheelOdds) {
        // The tools get an empty data folder and an empty build list, and return from here, ahead
        // of the claim on the player's folder.
        const sarvoli::app::RunSetup setup{options, {}, SeedFor(options), {}};
        if (options.wheelOdds) {
            return sarvoli::app::RunWheelOdds(setup);
        }
        if (options.campaign) {
            return sarvoli::app::RunCampaign(setup);
        }
        return options.bot ? sarvoli::app::RunBot(setup) : sarvoli::app::RunBalance(setup);
    }
    if (!options.headless && !DisplayAvailable()) {
        fmt::print(stderr,
                   "sarvoli: no display found (DISPLAY/WAYLAND_DISPLAY unset); run with --headless, under "
                   "xvfb-run, or name a video driver in SDL_VIDEODRIVER\n");
        return EXIT_FAILURE;
    }
    if (options.debug) {
        engine::log::SetDebugMode(true);
    }
    sarvoli::app::NameWindowsAfterTheApplication();
    std::string error;
    // Built before the claim, so a failure here ends the program with the data folder still
    // unclaimed.
    sarvoli::app::BuildList buildList = sarvoli::app::MakeBuildList(options, error);
    if (buildList.empty()) {
        fmt::print(stderr, "sarvoli: cannot start the game: {}\n", error);
        return EXIT_FAILURE;
    }
    // Claimed before anything is written, so that a second copy leaves the folder as it found it.
    const sarvoli::app::DataFolderClaim claim(options);
    if (claim.Outcome() == sarvoli::app::DataFolderClaim::Result::AlreadyRunning) {
        fmt::print(stderr, "Sarvoli is already running with this data folder ({})\n",
                   claim.PlayerFolder().string());
        // A headless run gets only the line on standard error; a windowed one also tells the
        // player on screen.
        if (!options.headless) {
            sarvoli::app::ShowAlreadyRunningWindow(options, claim.PlayerFolder());
        }
        return EXIT_FAILURE;
    }
    if (claim.Outcome() == sarvoli::app::DataFolderClaim::Result::Failed) {
        fmt::print(stderr, "sarvoli: {}\n", claim.Error());
        return EXIT_FAILURE;
    }
    // Stored before the run starts; if that fails, the program ends instead of starting without
    // the setting the player asked for.
    if (options.accessibility &&
        !sarvoli::app::StoreAccessibility(claim.Folder(), *options.accessibility, error)) {
        fmt::print(stderr, "sarvoli: {}\n", error);
        return EXIT_FAILURE;
    }
    sarvoli::app::RunSetup setup{options, claim.Folder(), SeedFor(options), std::move(buildList)};
    setup.folderProblem = claim.Problem();
    // In the gallery assetDir may be unset, as the search above was skipped; an empty path is then
    // passed on.
    setup.artFolder = sarvoli::app::FindArtFolder(
        options.assetDir.value_or(""), sarvoli::app::RunningExecutable(argc > 0 ? argv[0] : "sarvoli"));
    // The claim is a local of main, so it lives until the run has returned.
    return options.headless ? sarvoli::app::RunHeadless(setup) : sarvoli::app::RunWindowed(setup);
}
