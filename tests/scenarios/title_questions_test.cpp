// The questions of the title screen played through the automation driver: one at a time, the privacy
// question before the games service's; the back key closes the privacy question as a panel, unanswered, so
// the next entry to the title asks it again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "game/cloud/check_cloud_save.h"
#include "game/core/progress_manager.h"
#include "game/core/save_codec.h"
#include "game/presentation/privacy_dialog.h"
#include "platform/playgames/test_games_service.h"
#include "tests/scenarios/game_driver.h"
#include "tests/scenarios/game_fixture.h"

namespace sarvoli {
namespace {

using nlohmann::json;

constexpr const char* kDialogText = "//DialogBox/Panel/DialogText";

class TitleQuestionsTest : public testkit::GameFixture {
  protected:
    TitleQuestionsTest() { ForgetPrivacyAnswer(); }
    ~TitleQuestionsTest() override { PrivacyDialog::OnResponse.Unsubscribe(answers_); }

    // A run up to the title screen with its questions popped up, on a device with the games service when
    // the test made one; `prepare` changes the loaded progress first.
    void Boot(std::function<void(ProgressManager&)> prepare = {}) {
        SceneOptions options;
        options.introSeconds = 0.1;
        options.afterLoad = std::move(prepare);
        if (service) {
            options.makeGamesService = [this](engine::Scene&) { return service; };
        }
        engine::HarnessConfig config;
        config.buildList = MakeGameBuildList(testkit::ShippedGameAssets(), options);
        config.dataFolder = dataFolder;
        game = std::make_unique<engine::Harness>(std::move(config));
        driver = std::make_unique<testkit::GameDriver>(*game);
        Run("wait //StartButton");
        Run("seconds 1");
    }

    json Run(std::string_view command) { return driver->Run(command); }
    bool Shown(std::string_view path) const { return Find(path) != nullptr; }
    std::string DialogText() { return Run(std::string("get ") + kDialogText)["text"]; }
    void Back() {
        Run("key back");
        Run("seconds 1");  // a closed panel shrinks away
    }

    std::shared_ptr<platform::TestGamesService> service;
    std::unique_ptr<testkit::GameDriver> driver;
    int answers = 0;

  private:
    engine::SubscriptionId answers_ =
        PrivacyDialog::OnResponse.Subscribe([this](const PrivacySettings&) { ++answers; });
};

void MenuTutorialDone(ProgressManager& progress) {
    progress.menuTutsDone = true;
}

TEST_F(TitleQuestionsTest, TheBackKeyClosesThePrivacyQuestionUnansweredAndTheNextTitleAsksAgain) {
    Boot(MenuTutorialDone);
    ASSERT_TRUE(Shown("//PrivacyDialog"));
    EXPECT_EQ(Run("state")["panels"], json({"PrivacyDialog"}));

    Back();
    EXPECT_FALSE(Shown("//PrivacyDialog"));
    EXPECT_FALSE(Shown("//DialogBox")) << "the press closed the question and asked nothing";
    EXPECT_EQ(StoredSettings().GetInt("PrivacyPref", 0), 0) << "closed is not answered";
    EXPECT_EQ(answers, 0) << "the networks hear no answer";
    Back();
    ASSERT_TRUE(Shown("//DialogBox")) << "with the question gone, the title's back key asks to quit";
    EXPECT_EQ(DialogText(), "Do you want to Quit?");
    Run("tap //DialogBox/Panel/No");

    Run("tap //StartButton");
    Run("wait //LevelGrid/Level01");
    Run("seconds 1");
    if (Shown("//BonusStagePanel")) {
        Run("tap //LaterButton");
    }
    Run("key back");
    Run("wait //StartButton");
    Run("seconds 1");
    EXPECT_TRUE(Shown("//PrivacyDialog")) << "not answered, so asked on the next entry";
}

// A panel closes on the back key outside the menu only once the menu tutorial is done; the question
// still takes the press, so a new player is not asked to quit over it.
TEST_F(TitleQuestionsTest, BeforeTheMenuTutorialTheBackKeyLeavesThePrivacyQuestionUp) {
    Boot();
    ASSERT_TRUE(Shown("//PrivacyDialog"));
    Back();
    EXPECT_TRUE(Shown("//PrivacyDialog"));
    EXPECT_EQ(Run("state")["panels"], json({"PrivacyDialog"}));
    EXPECT_FALSE(Shown("//DialogBox"));
}

// A new install on a device with the games service: what the service's first-start flow asks once the
// privacy question is answered.
struct CloudCase {
    const char* name;
    bool signedInWithACopy;  // the device's player is signed in and the account holds a cloud copy
    const char* question;    // how the service's question begins
};

void PrintTo(const CloudCase& cloudCase, std::ostream* out) {
    *out << cloudCase.name;
}

class CloudQuestionTest : public TitleQuestionsTest, public ::testing::WithParamInterface<CloudCase> {};

TEST_P(CloudQuestionTest, ComesOnlyOnceThePrivacyQuestionIsAnswered) {
    service = std::make_shared<platform::TestGamesService>();
    if (GetParam().signedInWithACopy) {
        SavedData record;
        record.money = 640;
        record.lives = 5;
        record.maxBowl = 1;
        record.levelFinished = 3;
        service->SetAuthenticated(true);
        service->AddVersion("MirotCloudData", 900, EncodeSavedData(record));
    }
    Boot();
    Run("seconds 2");
    service->Answer();
    Run("frames 2");
    ASSERT_TRUE(Shown("//PrivacyDialog"));
    EXPECT_FALSE(Shown("//DialogBox")) << "one question at a time";
    EXPECT_EQ(service->opens, 0) << "the cloud copy is not looked for yet";

    Run("tap //AgreeButton");
    Run("seconds 1");  // the privacy question shrinks away
    service->Answer();
    Run("frames 2");
    EXPECT_FALSE(Shown("//PrivacyDialog"));
    ASSERT_TRUE(Shown("//DialogBox"));
    EXPECT_EQ(DialogText().rfind(GetParam().question, 0), 0u) << DialogText();
}

INSTANTIATE_TEST_SUITE_P(
    NewInstalls, CloudQuestionTest,
    ::testing::Values(CloudCase{"NotSignedIn", false, CheckCloudSave::kConnectQuestion[kEnglish].c_str()},
                      CloudCase{"SignedInWithACloudCopy", true,
                                "Do you want to continue your progress from cloud save?"}),
    [](const ::testing::TestParamInfo<CloudCase>& info) { return std::string(info.param.name); });

// With nothing to wait for, the games service asks on the title's first frames, as it always did.
TEST_F(TitleQuestionsTest, APlayerWhoAnsweredThePrivacyQuestionBeforeIsAskedAboutTheCloudAtOnce) {
    engine::SettingsStore settings = StoredSettings();
    settings.SetInt("PrivacyPref", 1);
    settings.Save();
    service = std::make_shared<platform::TestGamesService>();
    Boot();
    EXPECT_FALSE(Shown("//PrivacyDialog"));
    ASSERT_TRUE(Shown("//DialogBox"));
    EXPECT_EQ(DialogText(), CheckCloudSave::kConnectQuestion[kEnglish]);
}

}  // namespace
}  // namespace sarvoli
