/*
 * Runs the real options panel in a headless world with the store set to English. The fixture
 * builds the panel on a canvas but leaves it closed; each of its tests calls `Open()`, acts
 * through a slider, a button or the panel itself, and reads the result from the mixer, the store,
 * the UI system or the settings file. Changes are checked either at once or after one more frame,
 * because marks and sizes react immediately while labels wait for the next frame. The last two
 * tests need no panel: they read stored text sizes and run a label without a store.
 */
#include "game/presentation/option_panel.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/core/application.h"
#include "engine/core/log_capture.h"
#include "engine/core/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"
#include "game/core/text_size.h"
#include "game/presentation/button_label.h"
#include "game/presentation/lang_select.h"
#include "game/scenes/option_panel_builder.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli {
namespace {

namespace ui = engine::ui_builder;
using engine::GameObject;

// The menu's options as their builder makes them, over a store in English.
class OptionPanelTest : public testkit::ProgressFixture {
  protected:
    OptionPanelTest() {
        menu = ui::MakeCanvas(*world().ActiveScene(), "Canvas");
        BuildOptionPanel(*world().ActiveScene(), *menu,
                         AssetLoader(SARVOLI_ASSET_DIR).LoadScreenTexts().value.value());
        harness().Frames(1);
    }

    engine::AudioMixer& Mixer() { return world().Module<engine::AudioMixer>(); }
    // A parameter the mixer doesn't know fails the test here; `value` starts at 0 so the caller
    // still gets a defined number.
    float Decibels(const char* parameter) {
        float value = 0;
        EXPECT_TRUE(Mixer().GetFloat(parameter, value));
        return value;
    }
    // The panel is first shown after its scene started.
    OptionPanel& Open() {
        world().Find("Options")->Find("OptionPanel")->SetActive(true);
        harness().Frames(1);
        return *world().FindObjectOfType<OptionPanel>();
    }
    engine::Slider& SliderNamed(const char* name) {
        return *world().Find(name)->GetComponent<engine::Slider>();
    }
    const std::string& TextOf(const char* path) {
        return world().Find(path)->GetComponentInChildren<engine::Text>()->GetText();
    }

    GameObject* menu = nullptr;
};

TEST_F(OptionPanelTest, TheSlidersStartAtTheMixersOwnValuesWithoutChangingThem) {
    // Both values are set before `Open()`, since the panel takes its initial values from the mixer
    // when it is first shown. The music value 6 stays 6 in `InitialMusic()` and in the mixer,
    // while the slider can only show its top, 0.
    Mixer().SetFloat("sfxVolume", -12.5f);
    Mixer().SetFloat("musicVolume", 6);  // above the sliders' range
    OptionPanel& panel = Open();
    EXPECT_FLOAT_EQ(panel.InitialSfx(), -12.5f);
    EXPECT_FLOAT_EQ(panel.InitialMusic(), 6);
    EXPECT_FLOAT_EQ(SliderNamed("SfxSlider").Value(), -12.5f);
    EXPECT_FLOAT_EQ(SliderNamed("MusicSlider").Value(), 0) << "shown at the top of its range";
    EXPECT_FLOAT_EQ(Decibels("musicVolume"), 6) << "opening the panel changes no volume";
}

// Two different fractional values show that the sliders are not crossed and that nothing rounds or
// converts them on the way to the mixer.
TEST_F(OptionPanelTest, EachSliderSetsItsOwnParameterToItsValueUnchanged) {
    Open();
    SliderNamed("SfxSlider").SetValue(-33.25f);
    SliderNamed("MusicSlider").SetValue(-7.5f);
    EXPECT_FLOAT_EQ(Decibels("sfxVolume"), -33.25f);
    EXPECT_FLOAT_EQ(Decibels("musicVolume"), -7.5f);
}

TEST_F(OptionPanelTest, TheMarkFollowsTheChosenLanguageAndAnUnknownOneIsRefused) {
    OptionPanel& panel = Open();
    EXPECT_TRUE(world().Find("EnglishButton")->Find("Selected")->ActiveSelf());
    EXPECT_FALSE(world().Find("IndonesianButton")->Find("Selected")->ActiveSelf());
    // The mark moves within this call; no frame runs before the checks below.
    panel.SetLanguage(kIndonesian);
    EXPECT_EQ(store().lang, kIndonesian);
    EXPECT_TRUE(world().Find("IndonesianButton")->Find("Selected")->ActiveSelf());
    EXPECT_FALSE(world().Find("EnglishButton")->Find("Selected")->ActiveSelf());
    const engine::LogCapture log;
    // 2 is no known language, so the store must keep the Indonesian chosen above.
    panel.SetLanguage(2);
    EXPECT_EQ(store().lang, kIndonesian);
}

TEST_F(OptionPanelTest, ThePanelsLabelsAndButtonsFollowALanguageInTheNextFrame) {
    OptionPanel& panel = Open();
    ASSERT_EQ(TextOf("Title"), "Options");
    ASSERT_EQ(TextOf("CloseButton"), "Close");
    panel.SetLanguage(kIndonesian);
    harness().Frames(1);
    EXPECT_EQ(TextOf("Title"), "Pengaturan");
    EXPECT_EQ(TextOf("CloseButton"), "Tutup");
}

TEST_F(OptionPanelTest, AButtonLabelIsWrittenOnItsFirstFrameOnly) {
    OptionPanel& panel = Open();
    panel.SetLanguage(kIndonesian);
    GameObject* again = world().CreateObject("Again");
    // The first text is the Indonesian one and the second the English one. The label child is
    // created after this component, which still finds it, because the text is written in the first
    // frame and not on adding.
    again->AddComponent<ButtonLabel>(LocalizedText{"Tutup", "Close"});
    GameObject* label = world().CreateObject("Label", again);
    label->AddComponent<engine::Text>("");
    harness().Frames(1);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "Tutup") << "a new scene's button";
    panel.SetLanguage(kEnglish);
    harness().Frames(1);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "Tutup");
}

TEST_F(OptionPanelTest, TheTextSizeIsStoredAtOnceAndEveryTextFollows) {
    OptionPanel& panel = Open();
    const auto marked = [this](const char* button) {
        return world().Find(button)->Find("Selected")->ActiveSelf();
    };
    EXPECT_TRUE(marked("Size100"));
    EXPECT_FALSE(marked("Size150"));
    // Pressing the button tests its wiring too: size 150 becomes a scale of 150 / 100 = 1.5.
    world().Find("Size150")->GetComponent<engine::Button>()->Press();
    EXPECT_FLOAT_EQ(world().Module<engine::UiSystem>().TextScale(), 1.5f);
    EXPECT_TRUE(marked("Size150"));
    EXPECT_FALSE(marked("Size100"));
    // A second store loaded from the same file sees only what has reached the disk, not the value
    // held in memory.
    engine::SettingsStore written(world().application().Settings().File());
    written.Load();
    EXPECT_EQ(written.GetInt("TextSize"), 150) << "written out at once";

    const engine::LogCapture log;
    panel.SetTextSize(110);
    EXPECT_FLOAT_EQ(world().Module<engine::UiSystem>().TextScale(), 1.5f) << "not a size on offer";
    EXPECT_EQ(world().application().Settings().GetInt("TextSize"), 150);
}

TEST(StoredTextSizeTest, OnlyTheSizesOnOfferAreReadBack) {
    engine::SettingsStore settings("unused.json");
    EXPECT_EQ(TextSize::Read(settings), 100) << "none stored";
    struct Case {
        int stored;
        int read;
    };
    // A stored number off the list, such as 7 or -150, falls back to 100 and is not moved to the
    // nearest size.
    for (const Case c : {Case{125, 125}, Case{150, 150}, Case{100, 100}, Case{7, 100}, Case{-150, 100}}) {
        settings.SetInt("TextSize", c.stored);
        EXPECT_EQ(TextSize::Read(settings), c.read) << c.stored;
    }
    // Parsing this string would give 150, a valid size, so reading 100 shows that the type is
    // checked.
    settings.SetString("TextSize", "150");
    EXPECT_EQ(TextSize::Read(settings), 100) << "a string is not a size";
}

TEST(LangSelectTest, WritesOnlyWhenTheLanguageDiffers) {
    // This bare harness has no progress store, so after a frame the label keeps its text and
    // `lang` is still -1.
    engine::Harness harness;
    GameObject* object = harness.world().CreateObject("Label");
    auto* text = object->AddComponent<engine::Text>("typed by hand");
    auto* follow = object->AddComponent<LangSelect>(LocalizedText{"Halo", "Hello"});
    harness.Frames(1);
    EXPECT_EQ(text->GetText(), "typed by hand") << "nothing to follow without a store";
    EXPECT_EQ(follow->lang, -1);
}

}  // namespace
}  // namespace sarvoli
