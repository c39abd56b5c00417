/*
 * Opens a screen that carries the first-start check, answers the question it raises by pressing
 * the notice panel's buttons, and reads the games service's counters to see whether a sign-in or a
 * read followed. The service holds its replies until Answer() or AnswerSignIn() delivers them, so
 * a test can look at the state in between. Store flags and cloud versions have to be in place
 * before OpenScreen(), which builds the check and runs a frame at once.
 */
#include "game/cloud/check_cloud_save.h"

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "game/cloud/sign_in_failed_message.h"
#include "tests/game/cloud_fixture.h"

namespace sarvoli {
namespace {

class CheckCloudSaveTest : public testkit::CloudFixture {
  protected:
    // The screen carrying the first-start flow opens.
    CheckCloudSave& OpenScreen() {
        screen = world().CreateObject("CheckCloudSave");
        help = world().CreateObject("SignInHelp", screen);
        help->AddComponent<SignInFailedMessage>();
        help->SetActive(false);
        // The help object is already inactive when the check is built, and signInHelp is set
        // before the first frame runs.
        auto* check = screen->AddComponent<CheckCloudSave>();
        check->signInHelp = help;
        harness().Frames(1);
        return *check;
    }

    engine::GameObject* screen = nullptr;
    engine::GameObject* help = nullptr;
};

TEST_F(CheckCloudSaveTest, ANewPlayerIsAskedAndNoLeavesANewPlayer) {
    OpenScreen();
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogText(), CheckCloudSave::kConnectQuestion[kEnglish]);
    notices.no->Press();
    // The service says yes unless told otherwise, so a sign-in wrongly started by No would finish
    // here and turn GoogleLoggedIn() true.
    service->Answer();
    EXPECT_EQ(service->signIns, 0);
    EXPECT_FALSE(cloud->GoogleLoggedIn());
}

TEST_F(CheckCloudSaveTest, AnIndonesianPlayerIsAskedInIndonesian) {
    store().lang = kIndonesian;
    OpenScreen();
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogText(), CheckCloudSave::kConnectQuestion[kIndonesian]);
    EXPECT_EQ(LabelOf(notices.yes), "Ya");
    EXPECT_EQ(LabelOf(notices.no), "Tidak");
}

TEST_F(CheckCloudSaveTest, YesSignsInAndThenOffersTheCloudCopy) {
    HoldInCloud(RecordWithMoney(640), 900);
    // With no answer prepared the sign-in stays open until AnswerSignIn(), so the frames below run
    // while the check is still waiting.
    service->signInAnswer.reset();
    CheckCloudSave& check = OpenScreen();
    notices.yes->Press();
    harness().Frames(3);
    EXPECT_TRUE(check.Waiting());
    EXPECT_EQ(service->opens, 0) << "nothing is read before the sign-in";
    service->AnswerSignIn(true);
    harness().Frames(2);
    EXPECT_FALSE(check.Waiting());
    service->Answer();
    ASSERT_TRUE(DialogShown());
    EXPECT_NE(DialogText().find("Do you want to continue your progress from cloud save?"), std::string::npos);
    notices.yes->Press();
    EXPECT_EQ(store().money, 640);
}

TEST_F(CheckCloudSaveTest, AFailedSignInEndsTheWaitAndSaysWhereToTryAgain) {
    service->signInAnswer.reset();
    CheckCloudSave& check = OpenScreen();
    notices.yes->Press();
    harness().Frames(2);
    service->AnswerSignIn(false);
    harness().Frames(2);
    EXPECT_FALSE(check.Waiting()) << "the wait never spins on";
    EXPECT_EQ(service->opens, 0);
    EXPECT_EQ(NoticeText(), SignInFailedMessage::kText);
}

TEST_F(CheckCloudSaveTest, TheWaitEndsWithItsScene) {
    service->signInAnswer.reset();
    CheckCloudSave& check = OpenScreen();
    notices.yes->Press();
    harness().Frames(2);
    ASSERT_TRUE(check.Waiting());
    // The waiting check goes with the screen, while the cloud save lives on the persistent object
    // and still receives the late sign-in answer.
    world().Destroy(screen);
    harness().Frames(1);
    service->AnswerSignIn(true);
    harness().Frames(3);
    service->Answer();
    EXPECT_EQ(service->opens, 0) << "no check after the scene is gone";
}

TEST_F(CheckCloudSaveTest, APlayerWhoSignedInBeforeIsSignedInAgainWithoutAQuestion) {
    store().googlePrefLogged = true;
    // Saving puts a local file on disk, which keeps this case apart from the next one, where its
    // absence leads to the cloud.
    store().SaveData();
    engine::LogCapture log;
    OpenScreen();
    EXPECT_FALSE(DialogShown());
    service->Answer();
    EXPECT_TRUE(cloud->GoogleLoggedIn());
    EXPECT_TRUE(log.Contains("Google preferred login"));
}

TEST_F(CheckCloudSaveTest, WithoutALocalSaveASignedInPlayerIsOfferedTheCloudCopy) {
    HoldInCloud(RecordWithMoney(640), 900);
    service->SetAuthenticated(true);
    engine::LogCapture log;
    OpenScreen();
    EXPECT_TRUE(log.Contains("Local save not found, checking cloud data"));
    service->Answer();
    EXPECT_TRUE(DialogShown());
}

TEST_F(CheckCloudSaveTest, APlayerWhoFinishedTheMenuTutorialIsNotAsked) {
    // Apart from this flag the setup is that of the new player above, who is asked.
    store().menuTutsDone = true;
    OpenScreen();
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(service->signIns, 0);
}

}  // namespace
}  // namespace sarvoli
