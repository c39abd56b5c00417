/*
 * Parses the command line into Options and writes the usage text, both driven by the table kFlags.
 * CommandLineParser walks the arguments once: it splits off a value joined with '=', finds the
 * flag in the table, then sets a bool or hands the text to the flag's reader, which checks and
 * stores it. Errors travel as strings, where an empty one means success, and the first error ends
 * the parse. Flags that depend on another are checked after the walk, once all switches are known.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/http/address_policy.h"

namespace sarvoli::app {
namespace {

// Stores a flag's value text into the options. Returns the error line, or an empty string when the value
// was taken.
using ValueReader = std::string (*)(Options& options, std::string_view flag, std::string_view text);

// One command-line flag: a switch sets a bool field, a flag with a value hands its text to a reader.
struct Flag {
    std::string_view name{};
    std::string_view valueName{};  // shown in the usage; empty for a switch
    std::string_view description{};
    // Exactly one of this and `readValue` is set, which Switch and Valued see to. ApplyNext tests
    // this one and otherwise calls the reader without checking it for null.
    bool Options::*onOff = nullptr;
    ValueReader readValue = nullptr;
    // Must name a field that has its own Switch in kFlags, because NameOfSwitch looks it up for
    // the error message.
    bool Options::*needs = nullptr;  // a switch without which this flag means nothing
};

constexpr Flag Switch(std::string_view name, bool Options::*field, std::string_view description) {
    return {.name = name, .description = description, .onOff = field};
}

constexpr Flag Valued(std::string_view name, std::string_view valueName, ValueReader read,
                      std::string_view description, bool Options::*needs = nullptr) {
    return {
        .name = name, .valueName = valueName, .description = description, .readValue = read, .needs = needs};
}

// A leading '+', spaces and trailing characters are refused, so that a typo never becomes another number.
template <typename Number>
std::optional<Number> ParseWholeNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    // Both tests are needed: the first catches empty text and numbers too large for the type, the
    // second a valid start with something after it, such as "12x".
    if (failure != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Reads a whole number of the field's type, from `Minimum` to the largest the type holds.
template <auto Field, long long Minimum = 0>
std::string ReadWholeNumber(Options& options, std::string_view flag, std::string_view text) {
    using Number = typename std::remove_reference_t<decltype(options.*Field)>::value_type;
    // The field is a template argument, so each use is a plain function that fits ValueReader. It
    // has to be a std::optional, whose value_type sets the largest number accepted.
    const std::optional<Number> value = ParseWholeNumber<Number>(text);
    // cmp_less compares by value even when the field's type is unsigned and `Minimum` is signed,
    // where a plain < could convert one of them first.
    if (!value || std::cmp_less(*value, Minimum)) {
        return fmt::format("{} needs a whole number from {} to {}, got '{}'", flag, Minimum,
                           std::numeric_limits<Number>::max(), text);
    }
    options.*Field = *value;
    return {};
}

template <auto Field>
std::string ReadPath(Options& options, std::string_view flag, std::string_view text) {
    // An empty path gets this far through "--out=", whose joined value is present but empty.
    if (text.empty()) {
        return fmt::format("{} needs a path, got ''", flag);
    }
    options.*Field = std::filesystem::path(text);
    return {};
}

// Checks only that there is some text. Whether it names a known profile or a readable save file is
// found out when Profile::Parse runs.
std::string ReadProfile(Options& options, std::string_view flag, std::string_view text) {
    if (text.empty()) {
        return fmt::format("{} needs new, owned-all or a save file, got ''", flag);
    }
    options.profile = std::string(text);
    return {};
}

// One skill, or for the campaign several separated by commas ("quick,casual"), each played in turn.
std::string ReadSkill(Options& options, std::string_view flag, std::string_view text) {
    // A second --skill replaces the first one's list instead of adding to it.
    options.skills.clear();
    std::string_view rest = text;
    while (true) {
        const std::size_t comma = rest.find(',');
        // Without a comma, substr takes all that is left. A trailing or doubled comma leaves an
        // empty name, which SkillNamed does not know, so "quick," is refused.
        const std::optional<bot::Skill> skill = bot::SkillNamed(rest.substr(0, comma));
        if (!skill) {
            return fmt::format("{} needs {}, got '{}'", flag, bot::SkillNames(), text);
        }
        options.skills.push_back(*skill);
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    // The list is never empty here, since the loop leaves only after adding a skill. Tools that
    // play one skill read this field; the campaign reads the list.
    options.skill = options.skills.front();
    return {};
}

// An address the game fetches: https, or http on this machine for a tester's own server.
template <auto Field>
std::string ReadUrl(Options& options, std::string_view flag, std::string_view text) {
    // AddressRefusal answers with the reason for refusing, or with an empty string for an address
    // it accepts. The reason goes into the message and a refused address is not stored.
    if (const std::string refusal = platform::AddressRefusal(text); !refusal.empty()) {
        return fmt::format("{} needs an https address (http only on this machine), got '{}': {}", flag, text,
                           refusal);
    }
    options.*Field = std::string(text);
    return {};
}

std::string ReadMinigame(Options& options, std::string_view flag, std::string_view text) {
    // SceneOptionsFor tests only for "bowl" and takes anything else as the wheel, so a new
    // minigame has to be added in both places.
    if (text != "bowl" && text != "wheel") {
        return fmt::format("{} needs bowl or wheel, got '{}'", flag, text);
    }
    options.minigame = std::string(text);
    return {};
}

// "A-B" with 1 <= A <= B.
std::string ReadLevelRange(Options& options, std::string_view flag, std::string_view text) {
    // Splits at the first dash: "3-7" gives 3 and 7. "-3" has nothing before its dash and is
    // refused, and "3--7" reads its end as -7, which the comparison below refuses.
    const std::size_t dash = text.find('-');
    const auto first =
        dash == std::string_view::npos ? std::nullopt : ParseWholeNumber<int>(text.substr(0, dash));
    const auto last =
        dash == std::string_view::npos ? std::nullopt : ParseWholeNumber<int>(text.substr(dash + 1));
    // A single level is written "5-5". Later code counts last - first + 1 levels, which this check
    // keeps at 1 or more.
    if (!first || !last || *first < 1 || *last < *first) {
        return fmt::format("{} needs a range of levels A-B with 1 <= A <= B, got '{}'", flag, text);
    }
    options.levels = std::pair{*first, *last};
    return {};
}

// A number of minutes, 0 or more (fractions allowed).
std::string ReadMinutes(Options& options, std::string_view flag, std::string_view text) {
    double minutes = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, minutes);
    // from_chars also reads "nan" and "inf". A NaN fails every comparison, so !(minutes >= 0)
    // catches it where minutes < 0 would let it pass; infinity is stopped by the upper limit.
    if (failure != std::errc{} || stop != end || !(minutes >= 0) || minutes > 1e6) {
        return fmt::format("{} needs a number of minutes from 0 to 1000000, got '{}'", flag, text);
    }
    options.minutesBetween = minutes;
    return {};
}

std::string ReadAccessibility(Options& options, std::string_view flag, std::string_view text) {
    std::string error;
    // A failed parse leaves the field empty, and that is what the next line tests.
    options.accessibility = Accessibility::Parse(text, &error);
    return options.accessibility ? std::string{} : fmt::format("{} needs {}", flag, error);
}

// Every flag the program knows, in the order the usage lists them. A new flag is one line here (plus its
// field in Options).
constexpr std::array kFlags{
    Switch("--help", &Options::help, "show this help and exit"),
    Switch("--version", &Options::version, "print the version and exit"),
    Switch("--headless", &Options::headless, "run without a window, on a virtual clock of 1/30 s per frame"),
    Switch("--drive", &Options::drive, "read automation commands from stdin, answer one JSON line each"),
    Valued("--seed", "N", ReadWholeNumber<&Options::seed>, "make every random draw repeatable"),
    Valued("--data-dir", "DIR", ReadPath<&Options::dataDir>, "keep the save file and stored settings in DIR"),
    Valued("--assets", "DIR", ReadPath<&Options::assetDir>,
           "read the game's data files from DIR instead of the build's assets/"),
    Switch("--debug", &Options::debug, "also write the debug-only log lines"),
    Switch("--skip-intro", &Options::skipIntro, "shorten the 5-second intro"),
    Valued("--frames", "N", ReadWholeNumber<&Options::frames>, "run N frames, then quit"),
    Switch("--gallery", &Options::gallery, "show the engine's gallery of widgets, sprites and effects"),
    Valued("--level", "N", ReadWholeNumber<&Options::level, 1>,
           "after start-up, open level N with its level button's values"),
    Valued("--minigame", "bowl|wheel", ReadMinigame, "after start-up, open bowl cleaning or the bonus wheel"),
    Switch("--bot", &Options::bot, "with --headless --level N: the bot plays level N, one JSON line a run"),
    Switch("--balance", &Options::balance, "with --headless --levels A-B --out DIR: the balance report"),
    Valued("--runs", "K", ReadWholeNumber<&Options::runs, 1>,
           "bot runs per level (default: bot 1, balance 5)"),
    Valued("--profile", "P", ReadProfile,
           "the bot's player: new, owned-all or a save file (default new); a window takes owned-all too"),
    Valued(
        "--skill", "S", ReadSkill,
        "how the bot plays with --bot, --balance, --campaign: machine (default), quick, casual or new (0.3, "
        "0.6, 0.9 s to think after each tap or drag; casual and new spoil one bowl in 20 and in 10); "
        "--campaign takes several, comma-separated"),
    Valued("--levels", "A-B", ReadLevelRange, "the levels of the balance report"),
    Valued("--out", "DIR", ReadPath<&Options::out>,
           "the folder the balance or campaign report (or the wheel's odds) is written to"),
    Switch(
        "--campaign", &Options::campaign,
        "with --headless --levels A-B --out DIR: a new player plays the levels in order, shopping between"),
    Valued("--minutes-between", "M", ReadMinutes,
           "campaign: minutes away from the game between levels (default 5)", &Options::campaign),
    Valued("--config-url", "URL", ReadUrl<&Options::configUrl>, "download the remote configuration from URL"),
    Switch("--notifications", &Options::notifications, "list the notifications scheduled in the data folder"),
    Valued("--promo-url", "URL", ReadUrl<&Options::promoUrl>, "download the promoted-games list from URL"),
    Valued("--accessibility", "LIST", ReadAccessibility,
           "store these accessibility choices (colour-cues,relaxed,left-handed,reduced-motion) and start"),
    Switch("--wheel-odds", &Options::wheelOdds,
           "with --headless --spins N: spin the bonus wheel N times and print each prize's measured odds"),
    Valued("--spins", "N", ReadWholeNumber<&Options::spins, 1>, "spins of --wheel-odds", &Options::wheelOdds),
    Valued("--games-account", "DIR", ReadPath<&Options::gamesAccount>,
           "keep the games service's account in DIR (two installs may share one)"),
};

// Names must match in full; abbreviations are not recognised. The pointer leads into the constant
// table, so the parser can keep it in `given_`.
const Flag* FindFlag(std::string_view name) {
    const auto found = std::ranges::find(kFlags, name, &Flag::name);
    return found == kFlags.end() ? nullptr : &*found;
}

std::string_view NameOfSwitch(bool Options::*field) {
    // The result of the search is used without a check, so it must be called only with a field
    // that a Switch in kFlags sets.
    return std::ranges::find(kFlags, field, &Flag::onOff)->name;
}

std::string Synopsis(const Flag& flag) {
    // For example "--seed N", or just "--help" for a switch. Usage prints it and measures it for
    // its column.
    return flag.valueName.empty() ? std::string(flag.name) : fmt::format("{} {}", flag.name, flag.valueName);
}

// One argument split into the flag's name and the value joined to it with '=', if any.
struct Argument {
    std::string_view name{};
    // Empty when there was no '='. "--seed=" gives a value of no characters instead, which goes to
    // the reader rather than counting as missing.
    std::optional<std::string_view> joinedValue;
};

Argument SplitArgument(std::string_view text) {
    // Only the first '=' splits, so "--out=a=b" has the value "a=b". Text without the leading "--"
    // stays whole and is quoted in full in the error.
    const size_t equals = text.find('=');
    if (!text.starts_with("--") || equals == std::string_view::npos) {
        return {text, std::nullopt};
    }
    return {text.substr(0, equals), text.substr(equals + 1)};
}

// Walks the arguments once, applying each flag as it comes.
class CommandLineParser {
  public:
    // Keeps a view of the arguments, which must outlive the parser.
    explicit CommandLineParser(std::span<const std::string_view> args) : args_(args) {}

    // Meant to be called once per parser, as the position and the options gathered are not reset.
    // On an error the half-filled options are dropped and only the message is returned.
    ParseResult Parse() {
        while (next_ < args_.size()) {
            if (std::string error = ApplyNext(); !error.empty()) {
                return {std::nullopt, std::move(error)};
            }
        }
        // Waits until all arguments are read, so the order does not matter: "--spins 5
        // --wheel-odds" is as good as the reverse.
        if (std::string error = MissingCompanion(); !error.empty()) {
            return {std::nullopt, std::move(error)};
        }
        return {options_, {}};
    }

  private:
    std::string ApplyNext() {
        // Moves past the flag before anything else, so that TakeValue finds the argument after it.
        const std::string_view text = args_[next_++];
        const Argument argument = SplitArgument(text);
        const Flag* flag = FindFlag(argument.name);
        if (flag == nullptr) {
            // Text that starts with a dash was probably meant as an option, so it gets a different
            // message from a stray word.
            return text.starts_with('-') ? fmt::format("unknown option '{}'", argument.name)
                                         : fmt::format("unexpected argument '{}'", text);
        }
        given_.push_back(flag);
        if (flag->onOff != nullptr) {
            return ApplySwitch(*flag, argument.joinedValue);
        }
        // A joined value wins and leaves the next argument alone. It is also the way to pass a
        // value that itself starts with "--", which TakeValue would refuse.
        const std::optional<std::string_view> value =
            argument.joinedValue ? argument.joinedValue : TakeValue();
        if (!value) {
            return fmt::format("{} needs a value ({})", flag->name, Synopsis(*flag));
        }
        // A flag given twice runs its reader twice, and the later value replaces the earlier one.
        return flag->readValue(options_, flag->name, *value);
    }

    std::string ApplySwitch(const Flag& flag, std::optional<std::string_view> joinedValue) {
        // Refuses "--headless=false", which would otherwise turn the switch on.
        if (joinedValue) {
            return fmt::format("{} takes no value, got '{}'", flag.name, *joinedValue);
        }
        options_.*flag.onOff = true;
        return {};
    }

    // The next argument is the value unless it is another flag: "--seed --headless" is a missing value,
    // not a seed of "--headless".
    std::optional<std::string_view> TakeValue() {
        // Only a double dash marks a flag. "--seed -5" therefore hands "-5" to the reader, whose
        // message about the allowed range says more than a missing value would.
        if (next_ >= args_.size() || args_[next_].starts_with("--")) {
            return std::nullopt;
        }
        return args_[next_++];
    }

    std::string MissingCompanion() const {
        for (const Flag* flag : given_) {
            // Looks at the switch's final state. When several flags lack their companion, the one
            // given first is reported.
            if (flag->needs != nullptr && !(options_.*flag->needs)) {
                return fmt::format("{} needs {}", flag->name, NameOfSwitch(flag->needs));
            }
        }
        return {};
    }

    std::span<const std::string_view> args_;
    size_t next_ = 0;
    Options options_;
    // The flags in the order they came, repeats included; MissingCompanion goes through them after
    // the walk.
    std::vector<const Flag*> given_;
};

}  // namespace

ParseResult ParseCommandLine(std::span<const std::string_view> args) {
    return CommandLineParser(args).Parse();
}

std::string Usage() {
    // The first pass finds the longest synopsis and the second pads the others to it, so the
    // descriptions line up whatever flags the table holds.
    size_t width = 0;
    for (const Flag& flag : kFlags) {
        width = std::max(width, Synopsis(flag).size());
    }
    std::string text = "Usage: sarvoli [options]\n\nOptions:\n";
    for (const Flag& flag : kFlags) {
        // The inner braces take the column width from the argument after the synopsis, so the
        // order of these arguments matters.
        fmt::format_to(std::back_inserter(text), "  {:<{}}  {}\n", Synopsis(flag), width, flag.description);
    }
    text += "\nA value may also be joined to its flag with '=', as in --seed=5.\n";
    return text;
}

std::string VersionText() {
    return fmt::format("sarvoli {}", SARVOLI_VERSION);
}

}  // namespace sarvoli::app
