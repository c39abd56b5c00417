/*
 * Follows a privacy answer from the age slider to the ad networks. The first tests check the plain
 * functions that cut the age to whole years and turn age and answer into flags. The fixture then
 * builds the real dialog beside an ads manager over two test networks, and its tests show the
 * dialog, answer it and read the flags from the `OnResponse` event, the settings file and the
 * networks. Showing and hiding take time, so the tests let a second pass between steps.
 */
#include "game/presentation/privacy_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/core/settings_store.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/ads/network_ads_wrapper.h"
#include "game/scenes/privacy_dialog_builder.h"
#include "game/session/session.h"
#include "platform/ads/test_ad_network.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

// The flags in `expected` stand in the order Coppa, GDPR, CCPA.
struct AnswerCase {
    bool agreed;
    int age;
    PrivacySettings expected;
};

class PrivacyAnswerTable : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(PrivacyAnswerTable, GivesTheFlagsOfTheAgeAndTheAnswer) {
    const AnswerCase& c = GetParam();
    const PrivacySettings got = PrivacyForAnswer(c.agreed, c.age);
    EXPECT_EQ(got.Coppa, c.expected.Coppa);
    EXPECT_EQ(got.GDPR, c.expected.GDPR);
    EXPECT_EQ(got.CCPA, c.expected.CCPA);
}

// The ages sit on both sides of the two limits, 13 and 16. Coppa is set below 13 whatever the
// answer, GDPR only for agreeing at 16 or more, and CCPA for every refusal. Refusing at 12
// therefore gives Coppa and CCPA, and refusing at 16 gives CCPA alone.
INSTANTIATE_TEST_SUITE_P(
    Ages, PrivacyAnswerTable,
    ::testing::Values(AnswerCase{true, 0, {true, false, false}}, AnswerCase{true, 12, {true, false, false}},
                      AnswerCase{true, 13, {false, false, false}},
                      AnswerCase{true, 15, {false, false, false}}, AnswerCase{true, 16, {false, true, false}},
                      AnswerCase{true, 70, {false, true, false}}, AnswerCase{false, 0, {true, false, true}},
                      AnswerCase{false, 12, {true, false, true}}, AnswerCase{false, 13, {false, false, true}},
                      AnswerCase{false, 16, {false, false, true}}));

TEST(WholeYearsTest, CutsTowardZero) {
    EXPECT_EQ(WholeYears(12.9f), 12);
    EXPECT_EQ(WholeYears(15.999f), 15);
    EXPECT_EQ(WholeYears(0.99f), 0);
    EXPECT_EQ(WholeYears(-0.5f), 0);
    // Converting NaN or a float beyond int's range to int is undefined in C++, so both need a
    // defined result: 0 for NaN and a cap of 1,000,000 for huge values.
    EXPECT_EQ(WholeYears(std::nanf("")), 0);
    EXPECT_EQ(WholeYears(1e30f), 1'000'000) << "never past int's range";
}

// The title's dialog as its builder makes it, beside a store and an ads manager over two test networks
// that have been configured.
class PrivacyDialogTest : public testkit::ProgressFixture {
  protected:
    PrivacyDialogTest() {
        ads = persistent().AddComponent<AdsManager>(AdsManager::Wiring{yodo1, appodeal});
        BuildPrivacyDialog(*world().ActiveScene(),
                           AssetLoader(SARVOLI_ASSET_DIR).LoadScreenTexts().value.value());
        harness().Frames(1);
        // Only Yodo1 is in the order, though both networks are wired, so a test can check that
        // Appodeal gets the answer too.
        ads->InitializeAds({AdsProvider::Yodo1});
        dialog = PrivacyDialog::Instance(SessionOf(world()));
        PrivacyDialog::OnResponse.Subscribe(
            [this](const PrivacySettings& answer) { answers.push_back(answer); });
    }
    // `OnResponse` is static and outlives the fixture. Without this, the lambda would stay
    // subscribed with a dangling `this` and run in the next test that answers.
    ~PrivacyDialogTest() override { PrivacyDialog::OnResponse.Clear(); }

    void ShowAndSettle() {
        PrivacyDialog::Show(SessionOf(world()));
        harness().Seconds(1);
    }
    const engine::Text& AgeText() const { return *dialog->ageText.Get(); }
    // Reads the file through a new store, so only an answer already on disk counts; 0 means none
    // is stored.
    int StoredAnswer() {
        engine::SettingsStore onDisk(world().application().Settings().File());
        onDisk.Load();
        return onDisk.GetInt("PrivacyPref", 0);
    }

    // The networks are shared with the manager, so a test can still read them after the manager is
    // destroyed.
    std::shared_ptr<platform::TestAdNetwork> yodo1 = std::make_shared<platform::TestAdNetwork>("Yodo1");
    std::shared_ptr<platform::TestAdNetwork> appodeal = std::make_shared<platform::TestAdNetwork>("Appodeal");
    AdsManager* ads = nullptr;
    PrivacyDialog* dialog = nullptr;
    std::vector<PrivacySettings> answers;
    engine::LogCapture log;
};

TEST_F(PrivacyDialogTest, StartsHiddenAndShowsItsTextsWhenShown) {
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->gameObject().ActiveSelf());
    ShowAndSettle();
    EXPECT_TRUE(dialog->gameObject().ActiveInHierarchy());
    EXPECT_EQ(dialog->titleText.Get()->GetText(), "Your Privacy");
    EXPECT_EQ(AgeText().GetText(), "My age: 0 years");
}

TEST_F(PrivacyDialogTest, AgreeingWithoutMovingTheSliderAnswersForAgeZero) {
    ShowAndSettle();
    dialog->Agree();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Coppa);
    EXPECT_FALSE(answers[0].GDPR);
    EXPECT_FALSE(answers[0].CCPA);
    EXPECT_EQ(StoredAnswer(), 1) << "written out at once";
}

TEST_F(PrivacyDialogTest, TheSliderCountsWholeYearsCutTowardZero) {
    ShowAndSettle();
    // Rounding 12.9 to 13 would lose the Coppa flag; cutting it to 12 keeps it.
    dialog->ageSlider.Get()->SetValue(12.9f);
    EXPECT_EQ(dialog->CurrentAge(), 12);
    EXPECT_EQ(AgeText().GetText(), "My age: 12 years");
    dialog->Agree();
    EXPECT_TRUE(answers.at(0).Coppa);
}

TEST_F(PrivacyDialogTest, TheAnswerReachesBothNetworksAndTheDialogShrinksAway) {
    ShowAndSettle();
    dialog->ageSlider.Get()->SetValue(16);
    dialog->Agree();
    EXPECT_TRUE(dialog->gameObject().ActiveSelf()) << "still disappearing";
    harness().Seconds(1);
    EXPECT_FALSE(dialog->gameObject().ActiveSelf());
    // Appodeal takes consent values (GDPR given → non-personalised), Yodo1 the flags as they are.
    ASSERT_TRUE(appodeal->Privacy().has_value()) << "also a network the order leaves out";
    EXPECT_EQ(appodeal->Privacy()->gdpr, platform::GdprConsent::NonPersonalized);
    EXPECT_EQ(appodeal->Privacy()->ccpa, platform::CcpaConsent::OptIn);
    EXPECT_FALSE(appodeal->Privacy()->childDirected);
    // The same GDPR flag arrives here as Personalized and at Appodeal as NonPersonalized, so the
    // two mappings must not be merged.
    EXPECT_EQ(yodo1->Privacy()->gdpr, platform::GdprConsent::Personalized);
}

TEST_F(PrivacyDialogTest, TapsWhileItDisappearsAreNotAnswersAgainButANewShowingIs) {
    ShowAndSettle();
    dialog->Disagree();
    // This second tap comes while the dialog is shrinking. The one recorded answer has CCPA set,
    // which shows that the refusal counted.
    dialog->Agree();
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].CCPA);
    harness().Seconds(1);
    ShowAndSettle();
    EXPECT_TRUE(dialog->gameObject().ActiveInHierarchy()) << "it can be shown again";
    dialog->Agree();
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(PrivacyDialogTest, TheLabelsFollowTheLanguageEachTimeItIsShown) {
    ShowAndSettle();
    dialog->Agree();
    harness().Seconds(1);
    // The language changes while the dialog is hidden, so its texts must be written again on
    // showing.
    store().lang = kIndonesian;
    ShowAndSettle();
    EXPECT_EQ(dialog->titleText.Get()->GetText(), "Privasi Kamu");
    EXPECT_EQ(AgeText().GetText(), "Umur saya: 0 tahun");
}

TEST_F(PrivacyDialogTest, ADestroyedManagerHearsNoMoreAnswers) {
    world().Destroy(ads);
    harness().Frames(1);
    ShowAndSettle();
    dialog->Agree();
    // The dialog still answers, but no listener is left to pass the flags on. An empty value also
    // shows that setting up the ads sent none earlier.
    EXPECT_FALSE(appodeal->Privacy().has_value());
}

}  // namespace
}  // namespace sarvoli
