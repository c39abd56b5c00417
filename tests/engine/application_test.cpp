/*
 * Checks how an engine application gets its language, data folder, identifier and settings. The
 * language cases go through two static functions, one reducing a locale name to a language and one
 * choosing the locale variable to read. The other tests build whole applications on a scratch
 * folder, with a fake environment where the language matters, so the machine's own locale does not
 * decide those results.
 */
#include "engine/core/application.h"

#include <gtest/gtest.h>

#include "tests/engine/fake_environment.h"
#include "tests/engine/scratch_folder.h"

namespace engine {
namespace {

using testkit::FakeEnvironment;
using testkit::ScratchFolder;

TEST(ApplicationLanguageTest, LocaleNamesGiveTheirLanguage) {
    // The language is the lowercased part before '_', '.' or '@', so "ID_id" gives "id". Names
    // without a usable language, such as "C", "x", "1234" or "_ID", fall back to "en".
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"id_ID.UTF-8", "id"},   {"en_US", "en"}, {"pt", "pt"}, {"de_DE@euro", "de"},
        {"fil_PH.UTF-8", "fil"}, {"ID_id", "id"}, {"C", "en"},  {"C.UTF-8", "en"},
        {"POSIX", "en"},         {"", "en"},      {"x", "en"},  {"1234", "en"},
        {"_ID", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Application::LanguageOfLocale(c.locale), c.language) << '"' << c.locale << '"';
    }
}

TEST(ApplicationLanguageTest, TheFirstSetLocaleVariableDecides) {
    // The order is LC_ALL, LC_MESSAGES, LANG. An empty value counts as unset and passes the choice
    // on, but "C" counts as set: it gives "en" even though LANG says Indonesian.
    const struct {
        std::map<std::string, std::string, std::less<>> environment;
        const char* language;
    } cases[] = {
        {{{"LC_ALL", "id_ID.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}}, "id"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}}, "de"},
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LC_ALL", "C"}, {"LANG", "id_ID.UTF-8"}}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Application::DetectSystemLanguage(FakeEnvironment(c.environment)), c.language);
    }
}

TEST(ApplicationTest, HoldsItsFolderIdentifierLanguageAndState) {
    ScratchFolder folder;
    Application app(folder.Path(), "studio.sarvoli.test", FakeEnvironment({{"LANG", "id_ID.UTF-8"}}));
    EXPECT_EQ(app.PersistentDataPath(), folder.Path());
    EXPECT_EQ(app.Identifier(), "studio.sarvoli.test");
    EXPECT_EQ(app.SystemLanguage(), "id");
    app.SetSystemLanguage("en");
    EXPECT_EQ(app.SystemLanguage(), "en");

    EXPECT_TRUE(app.IsFocused());
    app.SetFocused(false);
    EXPECT_FALSE(app.IsFocused());
    EXPECT_FALSE(app.QuitRequested());
    app.Quit();
    EXPECT_TRUE(app.QuitRequested());

    // Leaving out the identifier gives this default.
    EXPECT_EQ(Application(folder.Path()).Identifier(), "studio.sarvoli.game");
}

TEST(ApplicationTest, SettingsComeFromTheDataFolderOnConstruction) {
    ScratchFolder folder;
    ScratchFolder::WriteText(folder / "settings.json", R"({"coins": {"int": 40}})");
    Application app(folder.Path());
    EXPECT_EQ(app.Settings().GetInt("coins"), 40);
    app.Settings().SetInt("coins", 41);
    ASSERT_TRUE(app.Settings().Save());
    // A second application on the same folder sees 41 only if Save reached the disk, since it
    // shares no object with the first.
    EXPECT_EQ(Application(folder.Path()).Settings().GetInt("coins"), 41);
}

}  // namespace
}  // namespace engine
