/*
 * Feeds argument lists to the command-line parser and checks the outcome against two tables:
 * accepted lines with the Options each must give, and refused lines with the exact error text. An
 * expected Options names only the fields its row changes, so the others must keep their defaults.
 * Single tests then cover which of two faults is reported, the layout of the usage text and the
 * form of the version text.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace sarvoli::app {

// Lets a failing comparison show which field differs.
void PrintTo(const Options& options, std::ostream* out) {
    *out << "{headless=" << options.headless << " drive=" << options.drive << " debug=" << options.debug
         << " skipIntro=" << options.skipIntro << " help=" << options.help << " version=" << options.version
         << " seed=" << (options.seed ? std::to_string(*options.seed) : "none")
         << " dataDir=" << (options.dataDir ? options.dataDir->string() : "none")
         << " frames=" << (options.frames ? std::to_string(*options.frames) : "none")
         << " gallery=" << options.gallery
         << " level=" << (options.level ? std::to_string(*options.level) : "none")
         << " minigame=" << options.minigame.value_or("none")
         << " configUrl=" << options.configUrl.value_or("none")
         << " promoUrl=" << options.promoUrl.value_or("none")
         << " skill=" << (options.skill ? options.skill->name : "none") << "}";
}

namespace {

// The lookup's result is dereferenced without a check, so pass only a name the bot has a skill
// for.
bot::Skill Named(std::string_view skill) {
    return *bot::SkillNamed(skill);
}

// Taking a vector lets a test write the arguments as a braced list straight in the call.
ParseResult Parse(const std::vector<std::string_view>& args) {
    return ParseCommandLine(args);
}

// Rebuilds the command line for failure messages: {"--seed", "5"} gives "--seed 5" and an empty
// list gives "". Nothing is quoted, so a value holding a space reads like two arguments.
std::string Joined(const std::vector<std::string_view>& args) {
    std::string text;
    for (std::string_view arg : args) {
        text += text.empty() ? "" : " ";
        text += arg;
    }
    return text;
}

struct GoodCase {
    std::vector<std::string_view> args;
    Options expected;
};

// The rows fix how a value is found. It may follow as the next argument or after an equals sign,
// and only the first equals sign splits, so "--data-dir=a=b" gives "a=b". A value may begin with a
// single dash. When an option is repeated the last one wins, and for --skill the later list
// replaces the earlier one instead of adding to it.
TEST(CommandLineTest, AcceptsGoodCommandLines) {
    // Some rows sit on a boundary: 18446744073709551615 is the largest 64-bit seed, 2147483647 the
    // largest frame count, and 0 is a real seed, distinct from none given. "007" is read as
    // decimal 7. A list given to --skill fills skills in the order written, and skill takes its
    // first entry, so "quick,casual,machine" sets skill to quick. An empty --accessibility value
    // is accepted and yields a set value with all aids off, which differs from leaving the option
    // out.
    const GoodCase cases[] = {
        {{}, {}},
        {{"--help"}, {.help = true}},
        {{"--version"}, {.version = true}},
        {{"--headless", "--drive", "--debug", "--skip-intro"},
         {.headless = true, .drive = true, .debug = true, .skipIntro = true}},
        {{"--seed", "5"}, {.seed = 5}},
        {{"--seed=5"}, {.seed = 5}},
        {{"--seed", "0"}, {.seed = 0}},
        {{"--seed", "18446744073709551615"}, {.seed = 18446744073709551615ULL}},
        {{"--seed", "007"}, {.seed = 7}},
        {{"--seed", "1", "--seed", "2"}, {.seed = 2}},
        {{"--data-dir", "/tmp/save here"}, {.dataDir = "/tmp/save here"}},
        {{"--data-dir=relative/dir"}, {.dataDir = "relative/dir"}},
        {{"--data-dir=a=b"}, {.dataDir = "a=b"}},
        {{"--assets", "my assets"}, {.assetDir = "my assets"}},
        {{"--data-dir", "-dash"}, {.dataDir = "-dash"}},
        {{"--headless", "--frames", "0"}, {.headless = true, .frames = 0}},
        {{"--frames=2147483647", "--headless"}, {.headless = true, .frames = 2147483647}},
        {{"--frames", "10", "--gallery"}, {.frames = 10, .gallery = true}},
        {{"--level", "1"}, {.level = 1}},
        {{"--headless", "--drive", "--level=12"}, {.headless = true, .drive = true, .level = 12}},
        {{"--minigame", "bowl"}, {.minigame = "bowl"}},
        {{"--minigame=wheel"}, {.minigame = "wheel"}},
        {{"--headless", "--drive", "--seed", "1", "--skip-intro", "--data-dir", "d"},
         {.headless = true, .drive = true, .skipIntro = true, .seed = 1, .dataDir = "d"}},
        {{"--campaign", "--minutes-between", "2.5"}, {.campaign = true, .minutesBetween = 2.5}},
        {{"--campaign", "--minutes-between=0"}, {.campaign = true, .minutesBetween = 0}},
        {{"--config-url", "https://config.example.org/c.json"},
         {.configUrl = "https://config.example.org/c.json"}},
        {{"--config-url=http://127.0.0.1:8080/c.json"}, {.configUrl = "http://127.0.0.1:8080/c.json"}},
        {{"--promo-url", "https://promo.example.org/list.json"},
         {.promoUrl = "https://promo.example.org/list.json"}},
        {{"--accessibility", "relaxed,left-handed"},
         {.accessibility = Accessibility{.relaxedPace = true, .leftHanded = true}}},
        {{"--accessibility=reduced-motion,colour-cues"},
         {.accessibility = Accessibility{.colourCues = true, .reducedMotion = true}}},
        {{"--accessibility="}, {.accessibility = Accessibility{}}},
        {{"--headless", "--wheel-odds", "--spins", "2000", "--seed", "1"},
         {.headless = true, .seed = 1, .wheelOdds = true, .spins = 2000}},
        {{"--wheel-odds", "--spins=1", "--out", "assets"}, {.out = "assets", .wheelOdds = true, .spins = 1}},
        {{"--skill", "machine"}, {.skill = bot::kMachine, .skills = {bot::kMachine}}},
        {{"--skill", "quick"}, {.skill = Named("quick"), .skills = {Named("quick")}}},
        {{"--skill=casual"}, {.skill = Named("casual"), .skills = {Named("casual")}}},
        {{"--headless", "--bot", "--level", "1", "--skill", "new"},
         {.headless = true, .level = 1, .bot = true, .skill = Named("new"), .skills = {Named("new")}}},
        {{"--skill", "new", "--skill", "quick"}, {.skill = Named("quick"), .skills = {Named("quick")}}},
        {{"--skill", "quick,casual,machine"},
         {.skill = Named("quick"), .skills = {Named("quick"), Named("casual"), bot::kMachine}}},
    };
    for (const GoodCase& good : cases) {
        const ParseResult result = Parse(good.args);
        // Must be an ASSERT: the next line dereferences the options, which a refused line does not
        // have. It ends the test at the first refused row, so later rows are not tried in that
        // run.
        ASSERT_TRUE(result.options) << "'" << Joined(good.args) << "' was refused: " << result.error;
        EXPECT_EQ(*result.options, good.expected) << Joined(good.args);
        // Success must also leave the error text empty.
        EXPECT_EQ(result.error, "") << Joined(good.args);
    }
}

// Builds the one message expected for an unknown name, a repeated name, a trailing comma and a
// wrong capital alike. It quotes the whole list and not the faulty item, so "relaxed," ends in
// "got 'relaxed,'".
std::string AccessibilityNeeds(std::string_view list) {
    return "--accessibility needs a list of colour-cues, relaxed, left-handed and reduced-motion, each at "
           "most "
           "once, got '" +
           std::string(list) + "'";
}

// The error is the full message, compared exactly, so rewording a message in the parser means
// changing its rows here.
struct BadCase {
    std::vector<std::string_view> args;
    std::string error;
};

// A missing value and an empty one are different faults: "--seed" alone "needs a value", while
// "--seed=" is refused as a number, "got ''". A following argument that starts with two dashes is
// not taken as the value, so "--seed --headless" lacks one; "-1" is taken and then refused for its
// range.
TEST(CommandLineTest, RefusesBadCommandLinesWithTheReason) {
    // These limits are the largest unsigned 64-bit and signed 32-bit numbers. The table tries the
    // number just above each, 18446744073709551616 and 2147483648, so a value that wrapped round
    // to 0 or below would show up.
    constexpr std::string_view kSeedRange = "from 0 to 18446744073709551615";
    constexpr std::string_view kFramesRange = "from 0 to 2147483647";
    const std::string seedNeeds = std::string("--seed needs a whole number ") + std::string(kSeedRange);
    const std::string framesNeeds = std::string("--frames needs a whole number ") + std::string(kFramesRange);
    // Besides single values, the rows cover options that depend on another: --minutes-between
    // without --campaign and --spins without --wheel-odds are refused even though their numbers
    // are good. "nan" is refused although number parsers commonly accept it. For addresses the
    // message carries a further reason after the quoted value, which depends on the scheme. One
    // bad entry refuses a whole --skill list, so "quick,fast" does not fall back to quick.
    const BadCase cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--bogus=1"}, "unknown option '--bogus'"},
        {{"-h"}, "unknown option '-h'"},
        {{"--HEADLESS"}, "unknown option '--HEADLESS'"},
        {{"play"}, "unexpected argument 'play'"},
        {{"--seed"}, "--seed needs a value (--seed N)"},
        {{"--seed", "--headless"}, "--seed needs a value (--seed N)"},
        {{"--data-dir"}, "--data-dir needs a value (--data-dir DIR)"},
        {{"--data-dir="}, "--data-dir needs a path, got ''"},
        {{"--assets"}, "--assets needs a value (--assets DIR)"},
        {{"--seed", "x"}, seedNeeds + ", got 'x'"},
        {{"--seed="}, seedNeeds + ", got ''"},
        {{"--seed", "-1"}, seedNeeds + ", got '-1'"},
        {{"--seed", "+1"}, seedNeeds + ", got '+1'"},
        {{"--seed", " 1"}, seedNeeds + ", got ' 1'"},
        {{"--seed", "12abc"}, seedNeeds + ", got '12abc'"},
        {{"--seed", "1.5"}, seedNeeds + ", got '1.5'"},
        {{"--seed", "18446744073709551616"}, seedNeeds + ", got '18446744073709551616'"},
        {{"--headless", "--frames", "-1"}, framesNeeds + ", got '-1'"},
        {{"--headless", "--frames", "2147483648"}, framesNeeds + ", got '2147483648'"},
        {{"--headless", "--frames", "ten"}, framesNeeds + ", got 'ten'"},
        {{"--level", "0"}, "--level needs a whole number from 1 to 2147483647, got '0'"},
        {{"--level"}, "--level needs a value (--level N)"},
        {{"--minigame", "Bowl"}, "--minigame needs bowl or wheel, got 'Bowl'"},
        {{"--minigame"}, "--minigame needs a value (--minigame bowl|wheel)"},
        {{"--headless=yes"}, "--headless takes no value, got 'yes'"},
        {{"--help="}, "--help takes no value, got ''"},
        {{"--minutes-between", "5"}, "--minutes-between needs --campaign"},
        {{"--spins", "10"}, "--spins needs --wheel-odds"},
        {{"--wheel-odds", "--spins", "0"}, "--spins needs a whole number from 1 to 2147483647, got '0'"},
        {{"--campaign", "--minutes-between", "-1"},
         "--minutes-between needs a number of minutes from 0 to 1000000, got '-1'"},
        {{"--campaign", "--minutes-between", "nan"},
         "--minutes-between needs a number of minutes from 0 to 1000000, got 'nan'"},
        {{"--config-url"}, "--config-url needs a value (--config-url URL)"},
        {{"--config-url", "http://example.com/c.json"},
         "--config-url needs an https address (http only on this machine), got 'http://example.com/c.json': "
         "plain "
         "http is used only on this machine; the address needs https"},
        {{"--promo-url", "market://details?id=com.other.game"},
         "--promo-url needs an https address (http only on this machine), got "
         "'market://details?id=com.other.game': the scheme 'market' is not fetched; the address needs https"},
        {{"--config-url", "file:///etc/passwd"},
         "--config-url needs an https address (http only on this machine), got 'file:///etc/passwd': the "
         "scheme "
         "'file' is not fetched; the address needs https"},
        {{"--accessibility"}, "--accessibility needs a value (--accessibility LIST)"},
        {{"--accessibility", "fast"}, AccessibilityNeeds("fast")},
        {{"--accessibility", "relaxed,relaxed"}, AccessibilityNeeds("relaxed,relaxed")},
        {{"--accessibility", "relaxed,"}, AccessibilityNeeds("relaxed,")},
        {{"--accessibility", "Relaxed"}, AccessibilityNeeds("Relaxed")},
        {{"--skill"}, "--skill needs a value (--skill S)"},
        {{"--skill", "fast"}, "--skill needs machine, quick, casual or new, got 'fast'"},
        {{"--skill", "Quick"}, "--skill needs machine, quick, casual or new, got 'Quick'"},
        {{"--skill="}, "--skill needs machine, quick, casual or new, got ''"},
        {{"--skill", "quick,"}, "--skill needs machine, quick, casual or new, got 'quick,'"},
        {{"--skill", "quick,fast"}, "--skill needs machine, quick, casual or new, got 'quick,fast'"},
    };
    for (const BadCase& bad : cases) {
        const ParseResult result = Parse(bad.args);
        // An EXPECT is enough here, since nothing dereferences the options; the remaining rows
        // still run after a failure.
        EXPECT_FALSE(result.options) << "'" << Joined(bad.args) << "' was accepted";
        EXPECT_EQ(result.error, bad.error) << Joined(bad.args);
    }
}

// Arguments are judged from left to right, and the parser stops at the first fault instead of
// collecting them.
TEST(CommandLineTest, FirstFaultIsTheOneReported) {
    EXPECT_EQ(Parse({"--seed", "x", "--bogus"}).error,
              "--seed needs a whole number from 0 to 18446744073709551615, got 'x'");
    // --frames has neither --headless nor --gallery beside it, one of which accompanies it in each
    // accepted row, yet the unknown option is what gets reported.
    EXPECT_EQ(Parse({"--frames", "1", "--bogus"}).error, "unknown option '--bogus'");
}

TEST(CommandLineTest, UsageGivesEveryFlagALineOfItsOwn) {
    const std::string usage = Usage();
    // A new flag is checked only once it is added to this list, written with its value's
    // placeholder as the usage text shows it.
    for (std::string_view flag :
         {"--help", "--version", "--headless", "--drive", "--seed N", "--data-dir DIR", "--debug",
          "--skip-intro", "--frames N", "--gallery", "--config-url URL", "--skill S"}) {
        // Wants a line of two spaces, the flag, at least one space and a description starting with
        // a lower-case letter. The dot does not match a newline, so flag and description must
        // share the line. The flag goes into the pattern unescaped: one with a special character,
        // such as the bar in "bowl|wheel", would change what is matched.
        const std::regex line("\n  " + std::string(flag) + " +[a-z].*\n");
        EXPECT_TRUE(std::regex_search(usage, line)) << flag << " missing from:\n" << usage;
    }
}

TEST(CommandLineTest, VersionTextNamesTheProgramAndItsVersion) {
    // The match covers the whole text, so "sarvoli 1.2.3" passes, while "sarvoli 1.2" or a
    // trailing newline fails.
    EXPECT_TRUE(std::regex_match(VersionText(), std::regex(R"(sarvoli \d+\.\d+\.\d+)"))) << VersionText();
}

}  // namespace
}  // namespace sarvoli::app
