/*
 * Sends text commands to a Driver that controls a headless Harness and checks the JSON it answers.
 * The fixture builds one small scene and connects the driver's hooks to the harness, so a command
 * such as "frames 30" really advances the world, its clock or its input. Tests then compare the
 * answer with what the harness itself reports. Frame numbers in the answers are running totals, so
 * the order of commands within a test matters.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/automation/driver.h"
#include "engine/automation/object_path.h"
#include "engine/headless/harness.h"

namespace engine {
namespace {

using json = nlohmann::json;

// A label component that shows text and a rectangle, as drawn widgets do.
class Label : public Component {
  public:
    explicit Label(std::string text) : text_(std::move(text)) {}
    void Describe(Description& description) const override {
        description.text = text_;
        // The tap test depends on these numbers: the centre is 100 + 40 / 2 = 120 across and 200 +
        // 20 / 2 = 210 down.
        description.rect = ScreenRect{100, 200, 40, 20};
    }

  private:
    std::string text_;
};

class DriverTest : public ::testing::Test {
  protected:
    DriverTest() {
        HarnessConfig config;
        // Two buttons share a name so that paths need an index to tell them apart, and the
        // inactive object lets tests separate "not there" from "there but not active".
        config.buildList = {{"Menu", [](Scene& scene) {
                                 GameObject* canvas = scene.CreateObject("Canvas");
                                 scene.CreateObject("Button", canvas)->AddComponent<Label>("Play");
                                 scene.CreateObject("Button", canvas)->AddComponent<Label>("Shop");
                                 scene.CreateObject("Hidden", canvas)->SetActive(false);
                             }}};
        harness = std::make_unique<Harness>(std::move(config));
        DriverHooks hooks;
        // Runs exactly one frame per call, so the driver's frame counts can be checked against the
        // harness one for one.
        hooks.runFrame = [this] { harness->Frames(1); };
        hooks.setClock = [this](DateTime when) { harness->clock().Set(when); };
        hooks.advanceClock = [this](TimeSpan span) { harness->clock().Advance(span); };
        hooks.state = [] { return json{{"scene", "Menu"}}; };
        hooks.frameStats = &harness->Stats();
        driver = std::make_unique<Driver>(harness->world(), std::move(hooks));
    }
    json Run(std::string_view command) { return json::parse(driver->Execute(command)); }

    // Declared before the driver so that it is destroyed after it: the driver is given the
    // harness's world, a pointer to its frame statistics and hooks that call into it.
    std::unique_ptr<Harness> harness;
    std::unique_ptr<Driver> driver;
};

TEST_F(DriverTest, FramesAndSecondsRunWholeFrames) {
    EXPECT_EQ(Run("frames 30")["frame"], 30);
    // The loop runs 30 frames to the second, so 6 seconds add 180 to the 30 already run. The 0.01
    // s below is less than one frame and still runs a whole one.
    EXPECT_EQ(Run("seconds 6")["frame"], 210);
    EXPECT_EQ(Run("seconds 0.01")["frame"], 211);
}

TEST_F(DriverTest, BadCommandsAnswerWithAReasonAndTheDriverGoesOn) {
    // The second string need only occur somewhere in the error. The hidden object exists, so
    // tapping it must complain that it is not active, unlike the path ending in Nope, where there
    // is no object at all.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"bogus", "unknown command 'bogus'"},
        {"frames", "usage: frames N"},
        {"frames -1", "frames needs a whole number"},
        {"frames 1x", "frames needs a whole number"},
        {"seconds nan", "seconds needs a number"},
        {"get /NoSuchScene/X", "no loaded scene 'NoSuchScene'"},
        {"get /Menu/Canvas/Nope", "no object at /Menu/Canvas/Nope"},
        {"get Menu", "a path starts with '/'"},
        {"clock set yesterday", "clock set needs a date-time"},
        {"key front", "usage: key back|fullscreen|tab|shift+tab|enter|up|down|left|right"},
        {"down 0 x 1", "X and Y must be numbers"},
        {"tap /Menu/Canvas/Hidden", "no active object at /Menu/Canvas/Hidden"},
        {"screenshot out.png", "screenshot needs the drawing layer"},
        {"screenshot out.png window", "screenshot FILE window needs a window"},
        {"screenshot out.png desktop", "usage: screenshot FILE [window]"},
        {"tap \"/Menu/Canvas", "unclosed quote"},
        {"stats now", "usage: stats"},
    };
    for (const auto& [command, reason] : cases) {
        const json answer = Run(command);
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_NE(answer["error"].get<std::string>().find(reason), std::string::npos)
            << command << " → " << answer["error"];
    }
    EXPECT_EQ(Run("frames 1")["ok"], true);
}

TEST_F(DriverTest, PathsPickSiblingsAndSearchByName) {
    // The index counts from 0 among siblings of the same name, so #1 is the second button and #2
    // does not exist. A path starting with // searches by name and gives the first match. Unlike
    // tap, get also answers for an inactive object.
    json answer = Run("get /Menu/Canvas/Button#1");
    EXPECT_EQ(answer["text"], "Shop");
    EXPECT_EQ(answer["active"], true);
    EXPECT_EQ(answer["components"], json::array({"Label"}));
    EXPECT_EQ(Run("get //Button")["text"], "Play");
    EXPECT_EQ(Run("get /Menu/Canvas/Hidden")["active"], false);
    EXPECT_EQ(Run("get /Menu/Canvas/Button#2")["ok"], false);
}

TEST_F(DriverTest, TreeListsActiveObjectsWithPathsAndRectangles) {
    const json objects = Run("tree /Menu/Canvas")["objects"];
    // The canvas and its two buttons; the hidden object is left out. The canvas has no component
    // that describes a rectangle, so its rect is null.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["path"], "/Menu/Canvas");
    EXPECT_EQ(objects[0]["rect"], nullptr);
    EXPECT_EQ(objects[1]["path"], "/Menu/Canvas/Button#0");
    EXPECT_EQ(objects[2]["rect"], json::array({100, 200, 40, 20}));

    const json scene = Run("tree /Menu");
    ASSERT_EQ(scene["ok"], true) << scene;
    EXPECT_EQ(scene["objects"], objects) << "a scene's name alone lists the whole scene";
    EXPECT_NE(Run("tree /Shop")["error"].get<std::string>().find("no loaded scene 'Shop'"),
              std::string::npos);
}

TEST_F(DriverTest, ClockIsSetAndAdvancedWithoutTouchingGameTime) {
    EXPECT_EQ(Run("clock set 2026-12-23T10:00:00")["now"], "2026-12-23T10:00:00");
    // The number is in minutes: 10:00 plus 90 minutes is 11:30.
    EXPECT_EQ(Run("clock advance 90")["now"], "2026-12-23T11:30:00");
    EXPECT_EQ(harness->world().time().frameCount, 0);
}

TEST_F(DriverTest, TapPressesAtTheCentreForTwoFrames) {
    int downs = 0;
    Vec2 where;
    harness->input().onFingerDown.Subscribe([&](const Finger& finger) {
        ++downs;
        where = finger.screenPosition;
    });
    const json answer = Run("tap /Menu/Canvas/Button#0");
    EXPECT_EQ(answer["frame"], 2);
    EXPECT_EQ(answer["x"], 120);
    EXPECT_EQ(answer["y"], 210);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(where, (Vec2{120, 210}));
}

TEST_F(DriverTest, KeyCommandsPressTheirKeyInTheNextFrame) {
    std::vector<Key> pressed;
    harness->input().onKeyDown.Subscribe([&](Key key) { pressed.push_back(key); });
    for (const char* command : {"key back", "key fullscreen", "key left", "key right"}) {
        EXPECT_EQ(Run(command)["ok"], true) << command;
    }
    // A key command only queues its key. Nothing arrives until a frame runs, and then the four
    // keys come in the order they were sent.
    EXPECT_TRUE(pressed.empty());
    Run("frames 1");
    EXPECT_EQ(pressed, (std::vector<Key>{Key::Back, Key::FullScreen, Key::Left, Key::Right}));
}

TEST_F(DriverTest, WaitTimesOutWithAnError) {
    const json answer = Run("wait /Menu/Canvas/Hidden 1");
    EXPECT_EQ(answer["ok"], false);
    // The limit of 1 is in seconds, so the wait gives up after 30 frames. The canvas is already
    // active, so the next wait returns without running a frame and the total stays at 30.
    EXPECT_EQ(answer["frame"], 30);
    EXPECT_EQ(Run("wait /Menu/Canvas")["frame"], 30);
}

TEST_F(DriverTest, RunStopsAtQuitAndAnswersEveryLine) {
    // Eight lines, of which the last follows the quit and must not run: the frame count stays at
    // 30. The failing lines in between neither stop the loop nor change its return value of 0.
    std::istringstream in("frames 30\nclock\n\n# a comment\nget /NoSuchScene/X\nbogus\nquit\nframes 1\n");
    std::ostringstream out;
    EXPECT_EQ(driver->Run(in, out), 0);
    std::istringstream lines(out.str());
    std::vector<json> answers;
    for (std::string line; std::getline(lines, line);) {
        answers.push_back(json::parse(line));
    }
    // Every line up to the quit is answered: the blank line as an error, the comment as done.
    ASSERT_EQ(answers.size(), 7u);
    EXPECT_EQ(answers[2], (json{{"ok", false}, {"error", "empty command"}}));
    EXPECT_EQ(answers[3], (json{{"ok", true}}));
    EXPECT_EQ(answers[4]["ok"], false);
    EXPECT_EQ(answers[5]["ok"], false);
    EXPECT_EQ(answers[6]["ok"], true);
    EXPECT_EQ(harness->world().time().frameCount, 30);
}

TEST_F(DriverTest, StatsCountTheFramesSinceThePreviousStatsAndTheWholeProcess) {
    Run("frames 40");
    const json first = Run("stats");
    EXPECT_EQ(first["ok"], true);
    EXPECT_EQ(first["frames"], 40);
    for (const char* field : {"p50", "p95", "worst"}) {
        EXPECT_GE(first["frameMs"][field].get<double>(), 0) << field;
    }
    EXPECT_LE(first["frameMs"]["p50"].get<double>(), first["frameMs"]["worst"].get<double>());
    EXPECT_TRUE(first["framesOver33ms"].is_number_unsigned());
    EXPECT_EQ(first["framesHeldBack"], 0) << "a headless loop shows every frame it draws";
    EXPECT_GT(first["cpuSeconds"].get<double>(), 0);
    EXPECT_GT(first["peakResidentMB"].get<double>(), 1);
    EXPECT_GT(first["residentMB"].get<double>(), 1);

    Run("frames 5");
    const json second = Run("stats");
    // Frame counts start again after each stats command, giving 40, then 5, then 0, while the
    // processor time belongs to the whole process and so cannot fall.
    EXPECT_EQ(second["frames"], 5);
    EXPECT_GE(second["cpuSeconds"].get<double>(), first["cpuSeconds"].get<double>());
    EXPECT_EQ(Run("stats")["frames"], 0);
}

TEST_F(DriverTest, StateComesFromTheGameHook) {
    const json answer = Run("state");
    EXPECT_EQ(answer["scene"], "Menu");
    // The hook supplies just the scene, so this field is added by the driver itself.
    EXPECT_EQ(answer["timeScale"], 1.0);
}

TEST_F(DriverTest, StateTellsTheMusicPlayingTheMixerAndTheEffectsStartedSinceTheLastState) {
    const auto source = [this](const char* name, AudioGroup group) {
        auto* made = harness->world().CreateObject(name)->AddComponent<AudioSource>();
        made->SetOutputGroup(group);
        // Off, so that the single frame run before Play starts no sound of its own.
        made->SetPlayOnAwake(false);
        return made;
    };
    AudioSource* music = source("Music", AudioGroup::Music);
    AudioSource* effects = source("Effects", AudioGroup::Sfx);
    music->SetClip(MakeTone("tune", {.seconds = 20}));
    music->SetLoop(true);
    harness->Frames(1);
    music->Play();
    effects->PlayOneShot(MakeTone("beep", {.seconds = 0.1}));
    effects->PlayOneShot(MakeTone("buzz", {.seconds = 0.1}));
    // Played through a source in the music group, so it must not appear among the effects.
    music->PlayOneShot(MakeTone("sting", {.seconds = 0.1}));

    // Kept in a variable because asking for the state also clears the list of started effects; a
    // fresh command for each check would find it empty.
    json audio = Run("state")["audio"];
    EXPECT_EQ(audio["music"], json::parse(R"([{"track":"tune","audible":true}])"));
    EXPECT_EQ(audio["mixer"], json::parse(R"({"musicVolume":0.0,"sfxVolume":0.0})"));
    EXPECT_EQ(audio["effects"], json::parse(R"(["beep","buzz"])")) << "music's own sounds are not effects";
    EXPECT_EQ(Run("state")["audio"]["effects"], json::array()) << "each effect is told once";

    harness->world().Module<AudioMixer>().SetFloat("musicVolume", -80);
    audio = Run("state")["audio"];
    // A muted track is still listed, just not audible; Stop below is what takes it off the list.
    EXPECT_EQ(audio["music"], json::parse(R"([{"track":"tune","audible":false}])"));
    EXPECT_EQ(audio["mixer"]["musicVolume"], -80.0);

    music->Stop();
    EXPECT_EQ(Run("state")["audio"]["music"], json::array()) << "a stopped track is not playing, clip or not";
}

}  // namespace
}  // namespace engine
