/*
 * Measures how often each segment wins by spinning the wheel from wheel.json many times, prints
 * the shares and can store the counts as JSON. RunWheelOdds checks the options, loads the wheel
 * and makes the output folder before it spins; the one tally then feeds both PrintTable and
 * OddsDocument. Tally and wheel are matched by index, so tally.wins needs an entry for each
 * segment, in the wheel's order.
 */
#include "app/wheel_odds_run.h"

#include <fmt/core.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "app/bot/wheel_spins.h"
#include "app/report_files.h"
#include "game/assets/asset_loader.h"
#include "game/assets/wheel_assets.h"
#include "game/minigames/wheel_odds.h"

namespace sarvoli::app {
namespace {

// The limit itself still passes: a longest spin of 15.0 s is accepted, one of 15.1 s makes the run
// return 1.
constexpr double kRestLimitSeconds = 15;

std::string SegmentName(const WheelSegment& segment) {
    return fmt::format("{} {}", BonusItemName(segment.bonusItem), segment.bonusAmount);
}

void PrintTable(const WheelAssets& wheel, const bot::WheelTally& tally) {
    fmt::print("{:<12} {:>12} {:>10}   {}\n", "segment", "wheel share", "measured", "95 % interval");
    for (std::size_t i = 0; i < wheel.segments.size(); ++i) {
        const MeasuredShare measured = MeasureShare(tally.wins[i], tally.spins);
        // The sweep is in degrees: a segment of 45 shows a wheel share of 100 * 45 / 360 = 12.50
        // %.
        fmt::print("{:<12} {:>10.2f} % {:>8.2f} %   {:.2f} – {:.2f} %\n", SegmentName(wheel.segments[i]),
                   100 * wheel.segments[i].sweep / 360.0, 100 * measured.share, 100 * measured.low,
                   100 * measured.high);
    }
    const MeasuredShare none = MeasureShare(tally.noPrize, tally.spins);
    fmt::print("{:<12} {:>10.2f} % {:>8.2f} %   {:.2f} – {:.2f} %\n", "no prize", 0.0, 100 * none.share,
               100 * none.low, 100 * none.high);
}

// Stores raw counts, not shares. tally.noPrize is left out, so the wins can add up to less than
// the spins.
std::string OddsDocument(const WheelAssets& wheel, const bot::WheelTally& tally, const std::string& command) {
    nlohmann::ordered_json segments = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < wheel.segments.size(); ++i) {
        segments.push_back({{"bonusItem", BonusItemName(wheel.segments[i].bonusItem)},
                            {"bonusAmount", wheel.segments[i].bonusAmount},
                            {"wins", tally.wins[i]}});
    }
    const nlohmann::ordered_json document = {
        {"command", command}, {"spins", tally.spins}, {"segments", std::move(segments)}};
    return document.dump(2, ' ', false) + "\n";
}

}  // namespace

int RunWheelOdds(const RunSetup& setup) {
    const Options& options = setup.options;
    if (!options.spins) {
        fmt::print(stderr, "sarvoli: --wheel-odds needs --spins N\n");
        return 2;
    }
    // The wheel as designed, without the odds published for it: those are what this run measures, and
    // once the segments change they no longer fit the wheel (the game itself refuses to start with them).
    const AssetResult<WheelAssets> read =
        LoadAssetFile(options.assetDir.value(), "wheel.json", &ParseWheelAssets);
    if (!read.Ok()) {
        // The fallback text matters because front() on an empty list is undefined.
        fmt::print(stderr, "sarvoli: cannot read the wheel: {}\n",
                   read.errors.empty() ? "wheel.json could not be read" : read.errors.front());
        return 1;
    }
    const WheelAssets& wheel = *read.value;
    // Made before the spins, so that a folder that cannot be made ends the run before the work is
    // done.
    if (options.out && !MakeFolderOrReport(*options.out)) {
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    const bot::WheelTally tally = bot::SpinWheel(wheel, *options.spins, setup.seed);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    PrintTable(wheel, tally);
    fmt::print("{} spins (seed {}) in {:.1f} s; the longest took {:.2f} s from the push to the prize\n",
               tally.spins, setup.seed, seconds, tally.longestRestSeconds);
    // A spin over the limit does not stop the run: the report is still written, and only the exit
    // code tells of it.
    bool ok = true;
    if (tally.neverRested > 0 || tally.longestRestSeconds > kRestLimitSeconds) {
        fmt::print(stderr, "sarvoli: {} spin(s) did not come to rest within {} s\n",
                   tally.neverRested > 0 ? tally.neverRested : 1, kRestLimitSeconds);
        ok = false;
    }
    if (options.out) {
        const std::string command =
            fmt::format("sarvoli --headless --wheel-odds --spins {} --seed {} --out {}", *options.spins,
                        setup.seed, options.out->string());
        const std::filesystem::path file = *options.out / "wheel_odds.json";
        if (!WriteReportFile(file, OddsDocument(wheel, tally, command))) {
            return 1;
        }
        fmt::print("wrote {}\n", file.string());
    }
    return ok ? 0 : 1;
}

}  // namespace sarvoli::app
