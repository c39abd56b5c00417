/*
 * Turns the command line into one run of the program and its exit code. The early exits come
 * first: help, version and the notification list, then the headless tools, which need neither a
 * data folder nor a build list. A normal run goes on to check for a display, make the build list,
 * settle the data folder and store accessibility choices, then hands everything over in a
 * RunSetup. Each failed step prints its reason to standard error and ends the program.
 */
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/asset_folder.h"
#include "app/bot_run.h"
#include "app/command_line.h"
#include "app/headless_run.h"
#include "app/notification_list.h"
#include "app/run_setup.h"
#include "app/stored_accessibility.h"
#include "app/wheel_odds_run.h"
#include "app/windowed_run.h"
#include "engine/core/atomic_file.h"
#include "engine/core/data_folder.h"
#include "engine/core/log.h"

namespace {

using sarvoli::app::Options;

// Differs from EXIT_FAILURE, so a caller can tell a wrong command line from a run that failed.
constexpr int kBadCommandLine = 2;

// Looks only at whether a variable is set; it does not try to connect to the display.
bool DisplayAvailable() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// Headless runs repeat exactly unless told otherwise; a windowed game is different every time.
std::uint64_t SeedFor(const Options& options) {
    if (options.seed) {
        return *options.seed;
    }
    if (options.headless) {
        return 1;
    }
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The data folder, and whether it is a temporary one to remove at the end. Headless runs without
// --data-dir never touch a player's save.
std::filesystem::path DataFolderFor(const Options& options, bool& temporary, std::string& error) {
    // An explicit folder is never temporary, even in a headless run, so main's clean-up cannot
    // delete a folder the user named.
    temporary = !options.dataDir && options.headless;
    return temporary ? engine::MakeTemporaryDataFolder(&error)
                     : engine::ResolveDataFolder(options.dataDir, &error);
}

int ListScheduledNotifications(const Options& options) {
    std::string error;
    const std::filesystem::path dataFolder = engine::ResolveDataFolder(options.dataDir, &error);
    std::string text;
    // The reason for a failure lies in a different string for each step: `error` when the folder
    // cannot be resolved, `text` when the schedule cannot be read.
    if (dataFolder.empty() || !sarvoli::app::ListNotifications(dataFolder, text)) {
        fmt::print(stderr, "sarvoli: {}\n", dataFolder.empty() ? error : text);
        return EXIT_FAILURE;
    }
    fmt::print("{}", text);
    return EXIT_SUCCESS;
}

// The headless tool asked for.
const char* ToolFlag(const Options& options) {
    // Expects one of the four tool options to be set, since --campaign is simply what remains.
    // With several set, the order here decides which flag the message names.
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
    Options options = *parsed.options;
    if (options.help) {
        fmt::print("{}", sarvoli::app::Usage());
        return EXIT_SUCCESS;
    }
    if (options.version) {
        fmt::print("{}\n", sarvoli::app::VersionText());
        return EXIT_SUCCESS;
    }
    // Handled before the asset search and the display check, so the list can be printed where the
    // game itself could not start.
    if (options.notifications) {
        return ListScheduledNotifications(options);
    }
    if ((options.bot || options.balance || options.campaign || options.wheelOdds) && !options.headless) {
        fmt::print(stderr, "sarvoli: {} needs --headless\n\n{}", ToolFlag(options), sarvoli::app::Usage());
        return kBadCommandLine;
    }
    // The gallery runs without the asset folder. For everything else the folder found replaces the
    // option, so later steps that get these options see the resolved path.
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
        // The tools get an empty data folder and an empty build list, so they must not rely on
        // either.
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
                   "sarvoli: no display found (DISPLAY/WAYLAND_DISPLAY unset); run with --headless, or under "
                   "xvfb-run\n");
        return EXIT_FAILURE;
    }
    if (options.debug) {
        engine::log::SetDebugMode(true);
    }
    std::string error;
    // Made before the data folder is settled, so a failure here leaves no temporary folder behind.
    sarvoli::app::BuildList buildList = sarvoli::app::MakeBuildList(options, error);
    if (buildList.empty()) {
        fmt::print(stderr, "sarvoli: cannot start the game: {}\n", error);
        return EXIT_FAILURE;
    }
    bool temporary = false;
    const std::filesystem::path dataFolder = DataFolderFor(options, temporary, error);
    if (dataFolder.empty()) {
        fmt::print(stderr, "sarvoli: {}\n", error);
        return EXIT_FAILURE;
    }
    // Must come before the run starts, because the game reads its stored settings from this
    // folder.
    if (options.accessibility &&
        !sarvoli::app::StoreAccessibility(dataFolder, *options.accessibility, error)) {
        fmt::print(stderr, "sarvoli: {}\n", error);
        return EXIT_FAILURE;
    }
    const sarvoli::app::RunSetup setup{options, dataFolder, SeedFor(options), std::move(buildList)};
    const int exitCode =
        options.headless ? sarvoli::app::RunHeadless(setup) : sarvoli::app::RunWindowed(setup);
    // The run has returned by now, so the folder is no longer needed. A failed removal is ignored
    // and the exit code stays that of the run.
    if (temporary) {
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }
    return exitCode;
}
