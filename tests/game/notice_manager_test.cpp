/*
 * Checks the notice manager together with the panels the game builds for it: a message box, a
 * question dialog and a pause screen. Tests call the manager, then press the wired buttons and
 * read the panels back. Pooled messages depend on the announced scene: during Gameplay they wait
 * in a queue, elsewhere one appears at once if none is showing, and dismissing it brings up the
 * next.
 */
#include "game/core/notice_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/scenes/notice_panels.h"
#include "game/session/session.h"

namespace sarvoli {
namespace {

using engine::Harness;

// The notice manager with the game's own panels, on a canvas of a test scene.
class NoticeManagerTest : public ::testing::Test {
  protected:
    NoticeManagerTest() {
        engine::GameObject* canvas =
            engine::ui_builder::MakeCanvas(*harness.world().ActiveScene(), "Notices");
        wiring = BuildNoticePanels(*canvas, ScreenTexts());
        notices = canvas->AddComponent<NoticeManager>(wiring);
        // Hiding a message clears the listeners added at run time, so the call that hides it is a
        // persistent listener; as a run-time one it would work for a single press only.
        wiring.msgBox->onClick.AddPersistentListener([this] { notices->HideMessage(); });
        // Gives the manager its first frame, after which the tests expect it to be published in
        // the session and its panels to be hidden.
        harness.Frames(1);
    }
    ~NoticeManagerTest() override = default;

    const std::string& NoticeText() const { return wiring.noticeText->GetText(); }
    // Looks at the whole parent chain, so a notice whose own flag is on under an inactive parent
    // does not count as shown.
    bool NoticeShown() const { return wiring.notice->ActiveInHierarchy(); }

    Harness harness;
    NoticeManager::Wiring wiring;
    NoticeManager* notices = nullptr;
};

TEST_F(NoticeManagerTest, StartsWithPanelsHiddenAndPublishesItself) {
    EXPECT_EQ(SessionOf(harness.world()).notices.Get(), notices);
    EXPECT_FALSE(wiring.notice->ActiveSelf());
    EXPECT_FALSE(wiring.dialogBox->ActiveSelf());
    EXPECT_FALSE(wiring.pauseScreen->ActiveSelf());
}

TEST_F(NoticeManagerTest, PooledMessageShowsAtOnceThenQueuesWhileOneIsVisible) {
    notices->ShowPooledMessage("first");
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), "first");
    notices->ShowPooledMessage("second");
    EXPECT_EQ(NoticeText(), "first");
    EXPECT_EQ(notices->PooledCount(), 1u);

    // One press both hides the first message and takes the second from the queue, so the notice is
    // already visible again when the press returns.
    wiring.msgBox->Press();
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), "second");
    EXPECT_EQ(notices->PooledCount(), 0u);
}

TEST_F(NoticeManagerTest, DuringALevelMessagesQueueAndTheMenuShowsOnlyTheOldest) {
    notices->OnSceneChanged("Gameplay");
    notices->ShowPooledMessage("one");
    notices->ShowPooledMessage("two");
    notices->ShowPooledMessage("three");
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(notices->PooledCount(), 3u);

    // Leaving the level releases a single message: one of the three is shown and two stay queued
    // until the player dismisses it.
    notices->OnSceneChanged("MenuScreen");
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), "one");
    EXPECT_EQ(notices->PooledCount(), 2u);
    wiring.msgBox->Press();
    EXPECT_EQ(NoticeText(), "two");
}

TEST_F(NoticeManagerTest, EveryMessageQueuedDuringALevelIsShownInOrderOnePerPress) {
    // Both rounds use the same manager, so the second one also shows that a drained queue leaves
    // nothing behind that would disturb the next level.
    for (const int queued : {3, 5}) {
        notices->OnSceneChanged("Gameplay");
        // The queued actions hold a reference to this vector, which lasts for one round. That
        // works because every action has run by the end of the round, when the queue is empty.
        std::vector<int> actionsRun;
        for (int i = 0; i < queued; ++i) {
            notices->ShowPooledMessage("message " + std::to_string(i),
                                       [&actionsRun, i] { actionsRun.push_back(i); });
        }
        notices->OnSceneChanged("MenuScreen");
        for (int i = 0; i < queued; ++i) {
            ASSERT_TRUE(NoticeShown()) << queued << " queued, message " << i;
            EXPECT_EQ(NoticeText(), "message " + std::to_string(i));
            wiring.msgBox->Press();
            // The exact count matters: the press that shows the next message must not already run
            // that message's action, nor drop it while clearing the listeners of the old one.
            EXPECT_EQ(actionsRun.size(), static_cast<std::size_t>(i + 1))
                << "each press runs its message's action";
        }
        EXPECT_FALSE(NoticeShown());
        EXPECT_EQ(notices->PooledCount(), 0u);
        EXPECT_EQ(actionsRun.back(), queued - 1);
    }
}

TEST_F(NoticeManagerTest, BeforeAnySceneIsAnnouncedPooledMessagesShowAtOnce) {
    // The empty name is not treated as a level, so nothing is held back before the first scene
    // change.
    EXPECT_EQ(notices->SceneName(), "");
    notices->ShowPooledMessage("hello");
    EXPECT_TRUE(NoticeShown());
}

TEST_F(NoticeManagerTest, TwoButtonDialogWithoutNoActionOnlyCloses) {
    int yes = 0;
    notices->ShowDialog(
        "Buy?", [&yes] { ++yes; }, nullptr, "Yes", "No");
    EXPECT_TRUE(wiring.dialogBox->ActiveSelf());
    EXPECT_FALSE(wiring.custom->gameObject().ActiveSelf());
    EXPECT_EQ(wiring.dialogText->GetText(), "Buy?");
    EXPECT_EQ(wiring.yes->gameObject().Find("Label")->GetComponent<engine::Text>()->GetText(), "Yes");

    // The No action is null here; the button must still close the dialog, and the Yes counter must
    // stay untouched.
    wiring.no->Press();
    EXPECT_FALSE(wiring.dialogBox->ActiveSelf());
    EXPECT_EQ(yes, 0);

    notices->ShowDialog(
        "Buy?", [&yes] { ++yes; }, nullptr, "Ya", "Tidak");
    wiring.yes->Press();
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(wiring.dialogBox->ActiveSelf());
    wiring.yes->Press();
    EXPECT_EQ(yes, 1) << "closing the dialog clears its actions";
}

TEST_F(NoticeManagerTest, ThreeButtonDialogKeepsTheThirdLabelWhenNoneIsGiven) {
    int custom = 0;
    notices->ShowDialog(
        "Finish?", nullptr, nullptr, [&custom] { ++custom; }, "Yes", "No", "Gems");
    // The dialog is opened again without being closed and without a third label, so the button
    // keeps Gems from the first call. Both calls count on the same variable, and the 1 below shows
    // that the second action replaced the first and was not added to it.
    notices->ShowDialog(
        "Finish?", nullptr, nullptr, [&custom] { ++custom; }, "Yes", "No");
    EXPECT_TRUE(wiring.custom->gameObject().ActiveSelf());
    EXPECT_EQ(wiring.custom->gameObject().Find("Label")->GetComponent<engine::Text>()->GetText(), "Gems");
    wiring.custom->Press();
    EXPECT_EQ(custom, 1);
    EXPECT_FALSE(wiring.dialogBox->ActiveSelf());
}

TEST_F(NoticeManagerTest, TheDialogsShownButtonsStandCentredUnderTheQuestion) {
    auto xOf = [](engine::Button* button) {
        return button->gameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    };
    // Empty actions do not hide buttons; the choice of overload decides whether two or three are
    // shown.
    notices->ShowDialog("Three?", {}, {}, {}, "Yes", "No", "Other");
    EXPECT_FLOAT_EQ(xOf(wiring.yes), -wiring.buttonStep);
    EXPECT_FLOAT_EQ(xOf(wiring.no), 0);
    EXPECT_FLOAT_EQ(xOf(wiring.custom), wiring.buttonStep);

    notices->ShowDialog("Two?", {}, {}, "Yes", "No");
    // With two buttons the row is centred by half steps: for a step of 200 they stand at −100 and
    // 100, where three would stand at −200, 0 and 200.
    EXPECT_FLOAT_EQ(xOf(wiring.yes), -wiring.buttonStep / 2);
    EXPECT_FLOAT_EQ(xOf(wiring.no), wiring.buttonStep / 2);
}

TEST_F(NoticeManagerTest, ReplaceSwapsEveryOccurrenceNotOnlyThePlaceholder) {
    // The replacement is a plain, case-sensitive search: the N of NOW changes too, while the small
    // n in Finish stays. Placeholders should therefore be strings that do not occur elsewhere in
    // the text.
    notices->ShowMessageReplace("Finish for N gems? NOW", "N", "3");
    EXPECT_EQ(NoticeText(), "Finish for 3 gems? 3OW");
    EXPECT_TRUE(NoticeShown());
}

TEST_F(NoticeManagerTest, MessageWithoutButtonHidesIt) {
    notices->ShowMessage("Saving...", true, nullptr);
    EXPECT_FALSE(wiring.msgBox->gameObject().ActiveSelf());
    // The box is shared by all messages, so a normal message has to switch the button back on
    // after one that hid it.
    notices->ShowMessage("Done");
    EXPECT_TRUE(wiring.msgBox->gameObject().ActiveSelf());
}

TEST_F(NoticeManagerTest, MessageButtonRunsTheCallersActionOnce) {
    int seen = 0;
    notices->ShowMessage("Hello", [&seen] { ++seen; });
    wiring.msgBox->Press();
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(NoticeShown());
    // The second message has no action of its own; a listener left over from the first would raise
    // the count to 2.
    notices->ShowMessage("Again");
    wiring.msgBox->Press();
    EXPECT_EQ(seen, 1) << "hiding the message clears its run-time listeners";
}

TEST_F(NoticeManagerTest, PauseScreenRunsResumeThenCloses) {
    int resumed = 0;
    notices->ShowPauseScreen([&resumed] { ++resumed; });
    EXPECT_TRUE(wiring.pauseScreen->ActiveSelf());
    wiring.resumeButton->Press();
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(wiring.pauseScreen->ActiveSelf());
}

TEST_F(NoticeManagerTest, PauseScreenShowsRestartAndMenuOnlyWithSomethingToDo) {
    // Only a resume action is passed, and the buttons without an action are hidden instead of
    // being shown without effect.
    notices->ShowPauseScreen([] {});
    EXPECT_FALSE(wiring.restartButton->gameObject().ActiveSelf()) << "a mini-game cannot be played again";
    EXPECT_FALSE(wiring.menuButton->gameObject().ActiveSelf());
    notices->ClosePauseScreen();

    std::vector<std::string> done;
    const auto level = [this, &done] {
        notices->ShowPauseScreen([&done] { done.push_back("resume"); },
                                 [&done] { done.push_back("restart"); }, [&done] { done.push_back("menu"); });
    };
    level();
    EXPECT_TRUE(wiring.restartButton->gameObject().ActiveSelf());
    EXPECT_TRUE(wiring.menuButton->gameObject().ActiveSelf());
    wiring.restartButton->Press();
    EXPECT_FALSE(wiring.pauseScreen->ActiveSelf()) << "the screen closes before the level starts again";
    // The screen is opened a second time with all three actions. The final list has one entry per
    // press, so the actions of the first opening were not kept alongside the new ones, and neither
    // button runs resume.
    level();
    wiring.menuButton->Press();
    EXPECT_FALSE(wiring.pauseScreen->ActiveSelf());
    EXPECT_EQ(done, (std::vector<std::string>{"restart", "menu"}));
}

}  // namespace
}  // namespace sarvoli
