#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/bot/skill.h"
#include "game/core/accessibility.h"

namespace sarvoli::app {

// What the person or script starting `sarvoli` asked for. Every flag is optional; the defaults start the
// windowed game with a player's own save.
struct Options {
    bool headless = false;   // no window: a virtual clock advances exactly 1/30 s per frame
    bool drive = false;      // read automation commands from standard input, answer on standard output
    bool debug = false;      // also write the developer log lines marked debug-only
    bool skipIntro = false;  // shorten the 5-second intro, for scripts
    bool help = false;
    bool version = false;
    std::optional<uint64_t> seed = std::nullopt;                  // makes every random draw repeatable
    std::optional<std::filesystem::path> dataDir = std::nullopt;  // save file and stored settings go here
    std::optional<std::filesystem::path> assetDir =
        std::nullopt;  // the game's data files, instead of the folder found at run time
    std::optional<int> frames = std::nullopt;  // run this many frames (>= 0), then quit
    bool gallery = false;                      // start in the engine's gallery instead of the game
    std::optional<int> level = std::nullopt;   // after the start-up chain, open this level (>= 1) directly
    std::optional<std::string> minigame = std::nullopt;  // after the start-up chain, open "bowl" or "wheel"
    bool bot = false;                                    // with --headless --level: the bot plays the level
    std::optional<int> runs = std::nullopt;              // bot and balance runs per level (>= 1)
    std::optional<std::string> profile = std::nullopt;   // "new", "owned-all" or a save file
    std::optional<bot::Skill> skill = std::nullopt;      // the bot's timing and mistakes; machine when unset
    std::vector<bot::Skill> skills = {};                 // every skill named, the first is `skill`
    bool balance = false;                                // with --headless: the balance report
    std::optional<std::pair<int, int>> levels = std::nullopt;  // first and last level of the report
    std::optional<std::filesystem::path> out = std::nullopt;   // folder of the balance or campaign report
    bool campaign = false;  // with --headless --levels A-B --out DIR: a new player's campaign with the shop
    std::optional<double> minutesBetween = std::nullopt;  // campaign: minutes away between two levels
    std::optional<std::string> configUrl = std::nullopt;  // the remote configuration's address
    bool notifications = false;  // list the reminders scheduled in the data folder, then exit
    std::optional<std::string> promoUrl = std::nullopt;         // the promoted-games list, for both languages
    std::optional<Accessibility> accessibility = std::nullopt;  // stored before the game starts
    bool wheelOdds = false;                   // with --headless --spins N: measure the bonus wheel's odds
    std::optional<int> spins = std::nullopt;  // spins of the wheel-odds measurement (>= 1)
    std::optional<std::filesystem::path> gamesAccount = std::nullopt;  // the games service's account folder

    bool operator==(const Options&) const = default;
};

// Either valid options, or a one-line reason naming the flag and the value at fault.
struct ParseResult {
    std::optional<Options> options;
    std::string error;
};

// Parses the arguments after the program name. Values are given as "--seed 5" or "--seed=5"; a later
// flag overrides an earlier one.
ParseResult ParseCommandLine(std::span<const std::string_view> args);

// The help text: one line per flag with its value and what it does.
std::string Usage();

// "sarvoli <version>", the version of the build.
std::string VersionText();

}  // namespace sarvoli::app
