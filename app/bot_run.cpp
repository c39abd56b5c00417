/*
 * Runs the bot's command-line tools: single levels, the balance report and the campaign report.
 * Each one checks its options, loads the assets, hands numbered jobs to RunInParallel and gets one
 * JSON line back per job. The job number alone decides the level, profile, skill and seed, and the
 * two reports use the same arithmetic to find a line again, so both sides must change together.
 * Exit code 2 means the command line was wrong, 1 that something failed while running, 0 success.
 */
#include "app/bot_run.h"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>

#include "app/balance_report.h"
#include "app/bot/bot_session.h"
#include "app/bot/campaign_report.h"
#include "app/bot/campaign_session.h"
#include "app/build_list.h"
#include "app/parallel_runs.h"
#include "app/report_files.h"
#include "game/scenes/level_hand_over.h"

namespace sarvoli::app {
namespace {

constexpr int kBalanceRunsPerLevel = 5;

// A null result has already been reported on stderr, so callers just return their exit code.
std::shared_ptr<const GameAssets> AssetsOrReport(const Options& options) {
    std::string error;
    std::shared_ptr<const GameAssets> assets = LoadAssets(options, error);
    if (!assets) {
        fmt::print(stderr, "sarvoli: cannot start the game: {}\n", error);
    }
    return assets;
}

std::optional<bot::Profile> ProfileOrReport(const Options& options) {
    std::string error;
    // Without --profile the bot plays as a new player. An unreadable profile is reported here, and
    // the caller only has to stop.
    std::optional<bot::Profile> profile = bot::Profile::Parse(options.profile.value_or("new"), &error);
    if (!profile) {
        fmt::print(stderr, "sarvoli: {}\n", error);
    }
    return profile;
}

// Every answer is in, but a worker that crashed or (in a sanitizer build) leaked fails the run.
bool WorkersEndedCleanly(const ParallelAnswers& run) {
    if (run.failedWorkers > 0) {
        fmt::print(stderr, "sarvoli: {} worker process(es) did not end cleanly\n", run.failedWorkers);
    }
    return run.failedWorkers == 0;
}

constexpr double kDefaultMinutesBetween = 5;

// The skill the bot plays as, and its name for the reports when it was chosen (empty otherwise, so that
// a report without --skill stays what it always was).
bot::Skill SkillOf(const Options& options) {
    return options.skill.value_or(bot::kMachine);
}
std::string_view NamedSkill(const Options& options) {
    return options.skill ? options.skill->name : std::string_view{};
}

// --bot and --balance play one skill; only the campaign compares several.
bool OneSkillOrReport(const Options& options, std::string_view tool) {
    // ReadSkill puts the first of several skills into `options.skill`, so without this check the
    // others would be dropped without a word.
    if (options.skills.size() > 1) {
        fmt::print(stderr, "sarvoli: {} plays one skill; several are for --campaign\n", tool);
        return false;
    }
    return true;
}

// Takes the run by value to stamp the skill's name on its own copy. The name is empty when no
// --skill was given.
std::string RunLine(bot::LevelRun run, const Options& options) {
    run.skill = std::string(NamedSkill(options));
    return run.ToJson();
}

}  // namespace

int RunBot(const RunSetup& setup) {
    const Options& options = setup.options;
    if (!options.level) {
        fmt::print(stderr, "sarvoli: --bot needs --level N\n");
        return 2;
    }
    if (!OneSkillOrReport(options, "--bot")) {
        return 2;
    }
    const std::optional<bot::Profile> profile = ProfileOrReport(options);
    // Assets are loaded only once the profile has been read, so a null here has two possible
    // causes. The next return tells them apart: 2 for a bad profile, 1 for assets that would not
    // load.
    const std::shared_ptr<const GameAssets> assets = profile ? AssetsOrReport(options) : nullptr;
    if (!assets) {
        return profile ? 1 : 2;
    }
    // Each run adds its number to the base seed: --seed 100 with --runs 3 plays seeds 100, 101 and
    // 102, so any one run can be repeated by itself.
    const ParallelAnswers played =
        RunInParallel(options.runs.value_or(1), AvailableProcessors(), [&](int run) {
            return RunLine(
                bot::PlayLevel(assets, *options.level, setup.seed + static_cast<std::uint64_t>(run), *profile,
                               SkillOf(options)),
                options);
        });
    for (const std::string& line : played.answers) {
        fmt::print("{}\n", line);
    }
    return WorkersEndedCleanly(played) ? 0 : 1;
}

int RunBalance(const RunSetup& setup) {
    const Options& options = setup.options;
    if (!options.levels || !options.out) {
        fmt::print(stderr, "sarvoli: --balance needs --levels A-B and --out DIR\n");
        return 2;
    }
    if (!OneSkillOrReport(options, "--balance")) {
        return 2;
    }
    const std::shared_ptr<const GameAssets> assets = AssetsOrReport(options);
    if (!assets) {
        return 1;
    }
    if (!MakeFolderOrReport(*options.out)) {
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    const int runs = options.runs.value_or(kBalanceRunsPerLevel);
    // The order here is the order of the profiles within a level's jobs and in the report.
    const std::array profiles{bot::Profile{}, bot::Profile{bot::Profile::Kind::OwnedAll, {}}};
    // Every run of every level and profile is a job of its own; they share the processors.
    const int levelCount = options.levels->second - options.levels->first + 1;
    // Jobs are laid out by level, then profile, then run. With levels 3-4, 5 runs and 2 profiles
    // there are 10 jobs a level and 20 in all; job 17 is level 3 + 17 / 10 = 4, profile 17 % 10 /
    // 5 = 1 and run 17 % 5 = 2.
    const int perLevel = runs * static_cast<int>(profiles.size());
    const ParallelAnswers answered =
        RunInParallel(levelCount * perLevel, AvailableProcessors(), [&](int job) {
            const int level = options.levels->first + job / perLevel;
            const auto& profile = profiles[static_cast<std::size_t>(job % perLevel / runs)];
            // The seed depends on the run alone, so each level and profile is played with the same
            // set of seeds and their results can be compared.
            const auto seed = setup.seed + static_cast<std::uint64_t>(job % runs);
            return RunLine(bot::PlayLevel(assets, level, seed, profile, SkillOf(options)), options);
        });
    const std::vector<std::string>& lines = answered.answers;
    std::vector<LevelBalance> levels;
    for (int offset = 0; offset < levelCount; ++offset) {
        const int level = options.levels->first + offset;
        LevelBalance balance{level, LevelHandOver(*assets, level).turnover, {}};
        for (std::size_t p = 0; p < profiles.size(); ++p) {
            ProfileResults results{profiles[p].Name(), {}};
            for (int run = 0; run < runs; ++run) {
                // The inverse of the layout above: offset 1, profile 1 and run 2 give 10 + 5 + 2 =
                // 17. It relies on the answers standing in job order.
                const std::size_t job = static_cast<std::size_t>(offset * perLevel) +
                                        p * static_cast<std::size_t>(runs) + static_cast<std::size_t>(run);
                // A line that cannot be read back is left out, so a profile may hold fewer results
                // than `runs`.
                if (const auto played = bot::LevelRun::FromJson(lines[job])) {
                    results.runs.push_back(*played);
                }
            }
            balance.profiles.push_back(std::move(results));
        }
        levels.push_back(std::move(balance));
    }
    // The picture is not attempted when the JSON file could not be written.
    const bool written =
        WriteReportFile(*options.out / "balance.json", BalanceJson(levels, NamedSkill(options))) &&
        WriteReportFile(*options.out / "balance.svg", BalanceSvg(levels, NamedSkill(options)));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print("{}{} levels × {} runs × {} profiles in {:.1f} s on {} processors; wrote {}\n",
               BalanceSummary(levels, NamedSkill(options)), levels.size(), runs, profiles.size(), seconds,
               AvailableProcessors(), (*options.out / "balance.json").string());
    // The workers are asked about first, so that their message is printed even when writing a
    // report has failed.
    return WorkersEndedCleanly(answered) && written ? 0 : 1;
}

int RunCampaign(const RunSetup& setup) {
    const Options& options = setup.options;
    if (!options.levels || !options.out) {
        fmt::print(stderr, "sarvoli: --campaign needs --levels A-B and --out DIR\n");
        return 2;
    }
    const std::shared_ptr<const GameAssets> assets = AssetsOrReport(options);
    // The assets come first, so no output folder is made for a game that cannot start.
    if (!assets || !MakeFolderOrReport(*options.out)) {
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    const int runs = options.runs.value_or(1);
    // Without --skill the list is empty and the machine plays alone, so there is at least one
    // skill to divide the jobs by.
    const std::vector<bot::Skill> skills =
        options.skills.empty() ? std::vector{bot::kMachine} : options.skills;
    // Each campaign is one game played from level to level, so campaigns, not levels, share the processors:
    // every seed of every skill is a job of its own.
    const int jobs = runs * static_cast<int>(skills.size());
    // Jobs are laid out by skill, then run. With 3 runs and 2 skills, job 4 is skill 4 / 3 = 1
    // with seed offset 4 % 3 = 1, so each skill meets the same seeds.
    const ParallelAnswers answered = RunInParallel(jobs, AvailableProcessors(), [&](int job) {
        bot::CampaignSettings settings;
        settings.firstLevel = options.levels->first;
        settings.lastLevel = options.levels->second;
        settings.seed = setup.seed + static_cast<std::uint64_t>(job % runs);
        settings.minutesBetween = options.minutesBetween.value_or(kDefaultMinutesBetween);
        settings.skill = skills[static_cast<std::size_t>(job / runs)];
        return bot::PlayCampaign(assets, settings).ToJson();
    });
    std::vector<bot::SkillCampaigns> reports;
    std::string summary;
    std::size_t played = 0;
    for (std::size_t s = 0; s < skills.size(); ++s) {
        bot::SkillCampaigns report;
        // Left empty when no skill was chosen, even though the machine played, as NamedSkill does
        // for the other reports.
        report.skill = options.skills.empty() ? std::string() : std::string(skills[s].name);
        for (int run = 0; run < runs; ++run) {
            const std::string& line =
                answered.answers[s * static_cast<std::size_t>(runs) + static_cast<std::size_t>(run)];
            if (std::optional<bot::Campaign> campaign = bot::Campaign::FromJson(line)) {
                report.campaigns.push_back(std::move(*campaign));
            }
        }
        report.figures = bot::FiguresOf(report.campaigns, assets->wheel);
        summary += bot::CampaignSummary(report.campaigns, report.skill) + bot::FiguresSummary(report.figures);
        // Counts the campaigns read back, not the jobs started; the exit code compares the two.
        played += report.campaigns.size();
        reports.push_back(std::move(report));
    }
    const bool written = WriteReportFile(*options.out / "campaign.json", bot::CampaignJson(reports)) &&
                         WriteReportFile(*options.out / "campaign.svg", bot::CampaignSvg(reports));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print("{}{} campaign(s) of levels {}-{} in {:.1f} s; wrote {}\n", summary, played,
               options.levels->first, options.levels->second, seconds,
               (*options.out / "campaign.json").string());
    // A campaign whose line could not be read fails the run, even though the reports were written
    // with the rest: 3 runs of 2 skills must yield 6 campaigns.
    return WorkersEndedCleanly(answered) && written && played == static_cast<std::size_t>(jobs) ? 0 : 1;
}

}  // namespace sarvoli::app
