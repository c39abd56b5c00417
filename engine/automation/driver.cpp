/*
 * Turns a text script into control of a running world: each input line is one command and gets one
 * line of JSON back, with `ok` telling whether it worked. Run reads and writes the lines, Execute
 * parses one and turns exceptions into error answers, and Dispatch picks the handler by the first
 * word. Handlers either let time pass through the runFrame hook, queue input that takes part in
 * frames run later, or report on objects, audio and performance. World time moves only when a
 * command runs frames, so a script decides what happens between two inputs. A quit request on the
 * application stops running frames and ends the session after the current answer.
 */
#include "engine/automation/driver.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <string_view>
#include <utility>

#include "engine/audio/audio_mixer.h"
#include "engine/automation/audio_report.h"
#include "engine/automation/object_path.h"
#include "engine/core/frame_stats.h"
#include "engine/core/log.h"
#include "engine/core/process_usage.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Frames and seconds a single command may run: generous for scripts, bounded against typos.
constexpr long long kMaxFrames = 10'000'000;
// About 333,333 s, which is kMaxFrames at 30 frames per second. It limits the time asked for, not
// the number of frames that time takes.
constexpr double kMaxSeconds = kMaxFrames / 30.0;
constexpr double kDefaultWaitSeconds = 10;
constexpr int kDefaultDragFrames = 10;

// Whether the keyboard's focus is on the object's control.
bool IsFocused(UiSystem& ui, const GameObject& object) {
    // Focused() may be null when no control has the focus. Objects are compared by address, so two
    // objects with the same name are not mixed up.
    const Selectable* focused = ui.Focus().Focused();
    return focused && &focused->gameObject() == &object;
}

// The failure form of an answer. Callers may add fields to it, as Wait does with the frame number.
json Error(std::string message) {
    return json{{"ok", false}, {"error", std::move(message)}};
}

json Ok() {
    return json{{"ok", true}};
}

// A script's note to its reader: answered like any line, so a script can count its answers by its lines.
bool IsComment(std::string_view line) {
    // Leading blanks are skipped, so an indented '#' counts too. A blank line finds no first
    // character and is not a comment; Execute answers it with "empty command".
    const std::size_t first = line.find_first_not_of(" \t\r");
    return first != std::string_view::npos && line[first] == '#';
}

// Splits on blanks; a double-quoted word may hold blanks.
std::optional<std::vector<std::string>> Tokenize(std::string_view line) {
    // Empty optional means an unclosed quote, while an empty list means a blank line; Execute
    // gives each its own error.
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        // std::isspace is undefined for negative values, which bytes above 127 can be where char
        // is signed, hence the cast. A trailing '\r' counts as blank, so lines with Windows
        // endings parse the same.
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::string word;
        // A quote is special only as the first character of a word: "/Menu/Play Button" in quotes
        // is one word, while a quote further in is kept as an ordinary character. There is no
        // escape, so a quoted word cannot contain a quote.
        if (line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            word = std::string(line.substr(i + 1, close - i - 1));
            // Continues right after the closing quote, so text touching it starts a new word.
            i = close + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

// Strict parse: the whole word must be a number. "12a", "1.5", "+3", an empty word and a value too
// large for long long all give an empty result; "-3" parses, so callers check the range
// themselves.
std::optional<long long> ParseInteger(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseNumber(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", so finiteness is tested as well. A NaN would otherwise
    // pass the callers' range checks, because both `< 0` and `> limit` are false for it.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Figures are rounded for reading to `decimals` places.
double Rounded(double value, int decimals) {
    // With 3 decimals, 16.66667 becomes 16666.67, rounds to 16667 and comes back as 16.667.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// [x, y, width, height], or null for an object without a rectangle, so the reader can tell "not
// drawn" from a rectangle of size 0.
json RectJson(const std::optional<ScreenRect>& rect) {
    if (!rect) {
        return nullptr;
    }
    return json::array({rect->x, rect->y, rect->w, rect->h});
}

}  // namespace

// The world is held by reference and must outlive the driver. runFrame is called without a test
// and must be set; the other hooks are optional and are tested before use.
Driver::Driver(World& world, DriverHooks hooks) : world_(world), hooks_(std::move(hooks)) {}

int Driver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!finished_ && std::getline(in, line)) {
        // Flushed after every answer, so a program that drives this through a pipe can read the
        // reply before it sends its next command.
        out << Execute(line) << '\n' << std::flush;
        // The quit may come from the game itself during a frame. It is checked after the answer is
        // written, so the command that caused it is still answered.
        if (world_.application().QuitRequested()) {
            finished_ = true;
        }
    }
    return 0;
}

std::string Driver::Execute(std::string_view line) {
    const auto words = Tokenize(line);
    json answer;
    // Tested before the tokenizer's result is looked at, so a comment with a lone quote in it is
    // not reported as an unclosed quote.
    if (IsComment(line)) {
        answer = Ok();
    } else if (!words) {
        answer = Error("unclosed quote");
    } else if (words->empty()) {
        answer = Error("empty command");
    } else {
        // An exception from a handler, or from game code run by a frame, costs one command and not
        // the session. The answer is then an error with the exception's text.
        try {
            answer = Dispatch(*words);
        } catch (const std::exception& error) {
            answer = Error(std::string("command failed: ") + error.what());
        }
    }
    // Names and texts may hold bytes that are not valid UTF-8. The replace handler puts a
    // replacement character in their place; the default would throw, and here that would be
    // outside the try block.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The first word is matched exactly, case included. Execute guarantees that there is at least one
// word, which `front()` needs. Each handler checks its own word count.
json Driver::Dispatch(const Arguments& words) {
    const std::string& command = words.front();
    if (command == "frames")
        return Frames(words);
    if (command == "seconds")
        return Seconds(words);
    if (command == "wait")
        return Wait(words);
    if (command == "tap")
        return Tap(words);
    if (command == "drag")
        return Drag(words);
    if (command == "down" || command == "move" || command == "up")
        return Finger(words);
    if (command == "key")
        return KeyCommand(words);
    if (command == "focus")
        return Focus(words);
    if (command == "clock")
        return Clock(words);
    if (command == "tree")
        return Tree(words);
    if (command == "get")
        return Get(words);
    if (command == "state")
        return State(words);
    if (command == "screenshot")
        return Screenshot(words);
    if (command == "stats")
        return Stats(words);
    if (command == "quit") {
        // Only marks the session as finished: Run still writes this answer, then its loop ends.
        // The application itself is not asked to quit.
        finished_ = true;
        return Ok();
    }
    return Error("unknown command '" + command + "'");
}

// The quit request is checked before each frame, so fewer than `count` frames may run. The `frame`
// field of the answer shows how far the world really got.
void Driver::RunFrames(long long count) {
    for (long long i = 0; i < count && !world_.application().QuitRequested(); ++i) {
        hooks_.runFrame();
    }
}

json Driver::FrameAnswer() const {
    json answer = Ok();
    answer["frame"] = world_.time().frameCount;
    return answer;
}

json Driver::Frames(const Arguments& words) {
    if (words.size() != 2) {
        return Error("usage: frames N");
    }
    const auto count = ParseInteger(words[1]);
    // 0 is allowed and simply reports the current frame number.
    if (!count || *count < 0 || *count > kMaxFrames) {
        return Error("frames needs a whole number from 0 to " + std::to_string(kMaxFrames) + ", got '" +
                     words[1] + "'");
    }
    RunFrames(*count);
    return FrameAnswer();
}

json Driver::Seconds(const Arguments& words) {
    if (words.size() != 2) {
        return Error("usage: seconds S");
    }
    const auto seconds = ParseNumber(words[1]);
    if (!seconds || *seconds < 0 || *seconds > kMaxSeconds) {
        return Error("seconds needs a number from 0 to " +
                     std::to_string(static_cast<long long>(kMaxSeconds)) + ", got '" + words[1] + "'");
    }
    // Measured in unscaled time, so the command also ends while the game is paused with a time
    // scale of 0.
    const double until = world_.time().unscaledTime + *seconds;
    // Frame times add up with rounding errors. Without the epsilon a sum that lands a hair below
    // `until` would cost one frame more than asked for. With `seconds 0` no frame runs.
    while (world_.time().unscaledTime + kTimeEpsilon < until && !world_.application().QuitRequested()) {
        hooks_.runFrame();
    }
    return FrameAnswer();
}

// Runs frames until the object at the path exists and is active, or the time limit is over. An
// object that is already active is answered without running a frame.
json Driver::Wait(const Arguments& words) {
    if (words.size() < 2 || words.size() > 3) {
        return Error("usage: wait PATH [S]");
    }
    double limit = kDefaultWaitSeconds;
    if (words.size() == 3) {
        const auto seconds = ParseNumber(words[2]);
        if (!seconds || *seconds < 0 || *seconds > kMaxSeconds) {
            return Error("wait needs a number of seconds, got '" + words[2] + "'");
        }
        limit = *seconds;
    }
    const double until = world_.time().unscaledTime + limit;
    while (true) {
        // Looked up afresh on each pass, since a frame may create, destroy or move objects and an
        // older pointer could dangle.
        const GameObject* object = ObjectPath::Resolve(world_, words[1]);
        if (object && object->ActiveInHierarchy()) {
            return FrameAnswer();
        }
        // Comes after the lookup, so the result of the last frame is still examined before giving
        // up. With a limit of 0 the object is looked for exactly once.
        if (world_.time().unscaledTime + kTimeEpsilon >= until || world_.application().QuitRequested()) {
            break;
        }
        hooks_.runFrame();
    }
    json answer = Error("no active object at " + words[1] + " after " + fmt::format("{}", limit) + " s");
    // The failure carries the frame number too, because frames have usually run by then.
    answer["frame"] = world_.time().frameCount;
    return answer;
}

// The hook has the first word on where an object is drawn. Without a hook, or when it has no
// answer, the rectangle that the object's components describe is used; empty when neither knows
// one.
std::optional<ScreenRect> Driver::RectOf(const GameObject& object) const {
    if (hooks_.rectOf) {
        if (auto rect = hooks_.rectOf(object)) {
            return rect;
        }
    }
    Description description;
    for (const auto& component : object.Components()) {
        component->Describe(description);
    }
    return description.rect;
}

// The result is inverted: an empty optional means success, and a value is the error answer to pass
// on. `x` and `y` are written only on success. An inactive object counts as missing, as it cannot
// be touched.
std::optional<json> Driver::LocateCentre(const std::string& path, float& x, float& y) const {
    std::string error;
    const GameObject* object = ObjectPath::Resolve(world_, path, &error);
    if (!object || !object->ActiveInHierarchy()) {
        return Error("no active object at " + path);
    }
    const auto rect = RectOf(*object);
    if (!rect) {
        return Error("no screen rectangle for " + path + " (it is not drawn)");
    }
    // A rectangle at x = 100 with a width of 50 gives 125.
    x = rect->x + rect->w / 2;
    y = rect->y + rect->h / 2;
    return std::nullopt;
}

json Driver::Tap(const Arguments& words) {
    if (words.size() != 2) {
        return Error("usage: tap PATH");
    }
    float x = 0, y = 0;
    if (auto failure = LocateCentre(words[1], x, y)) {
        return *failure;
    }
    constexpr int kTapFinger = 0;
    // Press and release go into separate frames, so the game sees the finger held for one frame. A
    // tap therefore advances the world by two frames, unless a quit request cuts it short.
    InputOf(world_).QueueFingerDown(kTapFinger, {x, y});
    RunFrames(1);
    InputOf(world_).QueueFingerUp(kTapFinger);
    RunFrames(1);
    json answer = FrameAnswer();
    // The point touched is returned so that a script can see where the tap landed, which helps
    // when another control covers the object.
    answer["x"] = x;
    answer["y"] = y;
    return answer;
}

json Driver::Drag(const Arguments& words) {
    if (words.size() < 3 || words.size() > 4) {
        return Error("usage: drag FROM TO [N]");
    }
    long long steps = kDefaultDragFrames;
    if (words.size() == 4) {
        const auto count = ParseInteger(words[3]);
        if (!count || *count < 1 || *count > kMaxFrames) {
            return Error("drag needs a whole number of frames of at least 1, got '" + words[3] + "'");
        }
        steps = *count;
    }
    // Both ends are located before the finger goes down, so a bad path leaves no finger pressed.
    // The points are fixed from here on: the drag does not follow a target that moves meanwhile.
    float fromX = 0, fromY = 0, toX = 0, toY = 0;
    if (auto failure = LocateCentre(words[1], fromX, fromY)) {
        return *failure;
    }
    if (auto failure = LocateCentre(words[2], toX, toY)) {
        return *failure;
    }
    constexpr int kDragFinger = 0;
    InputOf(world_).QueueFingerDown(kDragFinger, {fromX, fromY});
    RunFrames(1);
    // One move per frame, in equal parts: from 100 to 200 in 10 steps the first move goes to 110
    // and the last to 200. With the frames for press and release, the default drag takes 12
    // frames.
    for (long long step = 1; step <= steps; ++step) {
        // Counts up to kMaxFrames are below 2^24 and so exact as floats, which makes the last `t`
        // exactly 1.
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        InputOf(world_).QueueFingerMove(kDragFinger, {fromX + (toX - fromX) * t, fromY + (toY - fromY) * t});
        RunFrames(1);
    }
    InputOf(world_).QueueFingerUp(kDragFinger);
    RunFrames(1);
    return FrameAnswer();
}

// The separate parts of a gesture, for touches with several fingers or unusual timing. They only
// queue the event and run no frame, so the script must follow them with a command that does. Tap
// and Drag use finger 0, so another ID is needed for a finger held down during them.
json Driver::Finger(const Arguments& words) {
    const std::string& command = words.front();
    // `up` takes only the finger's ID; it is released wherever it was last.
    const bool needsPosition = command != "up";
    if (words.size() != (needsPosition ? 4u : 2u)) {
        return Error(needsPosition ? "usage: " + command + " ID X Y" : "usage: up ID");
    }
    const auto id = ParseInteger(words[1]);
    if (!id || *id < 0 || *id > 63) {
        return Error("finger ID must be a whole number from 0 to 63, got '" + words[1] + "'");
    }
    const int finger = static_cast<int>(*id);
    // Must return here: for `up` there are only two words, and the code below reads words[2] and
    // words[3].
    if (!needsPosition) {
        InputOf(world_).QueueFingerUp(finger);
        return Ok();
    }
    const auto x = ParseNumber(words[2]);
    const auto y = ParseNumber(words[3]);
    if (!x || !y) {
        return Error("X and Y must be numbers of screen pixels");
    }
    const Vec2 position{static_cast<float>(*x), static_cast<float>(*y)};
    if (command == "down") {
        InputOf(world_).QueueFingerDown(finger, position);
    } else {
        InputOf(world_).QueueFingerMove(finger, position);
    }
    return Ok();
}

// The back key, the full-screen key, the keyboard focus's keys, and the arrow keys a desktop player also
// rubs with where a game reads them.
json Driver::KeyCommand(const Arguments& words) {
    // The names a script may use. A new key needs an entry here and its name in the usage text
    // below.
    static constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"back", Key::Back}, {"fullscreen", Key::FullScreen},
        {"tab", Key::Tab},   {"enter", Key::Return},
        {"up", Key::Up},     {"down", Key::Down},
        {"left", Key::Left}, {"right", Key::Right},
    };
    if (words.size() == 2 && words[1] == "shift+tab") {
        world_.Module<UiSystem>().Focus().QueueBackward();  // no key of the input system's, as on the desktop
        return Ok();
    }
    if (words.size() == 2) {
        for (const auto& [name, key] : kKeys) {
            if (words[1] == name) {
                InputOf(world_).QueueKeyDown(key);
                return Ok();
            }
        }
    }
    // Reached for a wrong word count as well as for an unknown key name.
    return Error("usage: key back|fullscreen|tab|shift+tab|enter|up|down|left|right");
}

json Driver::Focus(const Arguments& words) {
    if (words.size() != 2 || (words[1] != "lost" && words[1] != "gained")) {
        return Error("usage: focus lost|gained");
    }
    // The check above leaves only two words, so anything other than "gained" is "lost" and is
    // queued as false.
    InputOf(world_).QueueFocus(words[1] == "gained");
    return Ok();
}

// All three forms end by reporting the time; plain `clock` changes nothing. Each changing form
// needs its own hook, so a run may support one and not the other.
json Driver::Clock(const Arguments& words) {
    if (words.size() == 3 && words[1] == "set") {
        if (!hooks_.setClock) {
            return Error("this run cannot set the clock");
        }
        const auto when = DateTime::ParseIso(words[2]);
        if (!when) {
            return Error("clock set needs a date-time like 2026-12-23T10:00:00, got '" + words[2] + "'");
        }
        hooks_.setClock(*when);
    } else if (words.size() == 3 && words[1] == "advance") {
        if (!hooks_.advanceClock) {
            return Error("this run cannot move the clock");
        }
        const auto minutes = ParseNumber(words[2]);
        // Negative minutes are accepted. The bound, roughly 190 years either way, keeps a typo
        // from asking for an absurd time span.
        if (!minutes || std::abs(*minutes) > 1e8) {
            return Error("clock advance needs a number of minutes, got '" + words[2] + "'");
        }
        hooks_.advanceClock(TimeSpan::FromMinutes(*minutes));
    } else if (words.size() != 1) {
        return Error("usage: clock | clock set ISO | clock advance MINUTES");
    }
    json answer = Ok();
    // Read back from the world's clock after the change, so the answer shows the time the game now
    // sees and not the text that was passed in.
    answer["now"] = world_.clock().Now().ToIsoString();
    return answer;
}

// The entry shared by `tree` and `get`. All components of the object write into one Description,
// and a field that none of them set is left out. `ok` is not part of it, since `tree` lists many
// entries in one answer.
json Driver::Describe(const GameObject& object) const {
    Description description;
    for (const auto& component : object.Components()) {
        component->Describe(description);
    }
    json entry;
    entry["path"] = ObjectPath::Of(object);
    entry["tag"] = object.Tag();
    // Same preference as RectOf, but done here because the components must be asked for their
    // other fields anyway.
    std::optional<ScreenRect> rect = hooks_.rectOf ? hooks_.rectOf(object) : std::nullopt;
    entry["rect"] = RectJson(rect ? rect : description.rect);
    if (description.text)
        entry["text"] = *description.text;
    if (description.interactable)
        entry["interactable"] = *description.interactable;
    // FindModule may give null, so a world without a UI can still be described. `focused` appears
    // only when true.
    if (UiSystem* ui = world_.FindModule<UiSystem>(); ui && IsFocused(*ui, object))
        entry["focused"] = true;
    if (description.fill)
        entry["fill"] = *description.fill;
    if (description.sprite)
        entry["sprite"] = *description.sprite;
    return entry;
}

json Driver::Tree(const Arguments& words) {
    if (words.size() > 2) {
        return Error("usage: tree [PATH]");
    }
    json objects = json::array();
    // Parents come before their children, in hierarchy order. An inactive object ends the walk
    // there, which hides its whole subtree. A std::function is used because the lambda calls
    // itself.
    std::function<void(const GameObject&)> collect = [&](const GameObject& object) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        objects.push_back(Describe(object));
        for (const auto& child : object.Children()) {
            collect(*child);
        }
    };
    const auto collectScene = [&collect](const Scene& scene) {
        for (const auto& root : scene.RootObjects()) {
            collect(*root);
        }
    };
    // "/NAME" alone names a whole scene.
    const bool wholeScene = words.size() == 2 && words[1].size() > 1 && words[1][0] == '/' &&
                            words[1][1] != '/' && words[1].find('/', 1) == std::string::npos;
    // "/Menu" takes this branch and lists every root of the scene Menu, while "/Menu/Play" and
    // "//Play" go on to the path lookup. A lone "/" is not a scene name either.
    if (wholeScene) {
        const Scene* scene = world_.GetSceneByName(words[1].substr(1));
        if (!scene) {
            return Error("no loaded scene '" + words[1].substr(1) + "'");
        }
        collectScene(*scene);
    } else if (words.size() == 2) {
        std::string error;
        const GameObject* root = ObjectPath::Resolve(world_, words[1], &error);
        if (!root) {
            return Error(error);
        }
        // An inactive object named by its path is found but not listed, so the answer is `ok` with
        // an empty `objects`. Use `get` to examine it.
        collect(*root);
    } else {
        for (std::size_t i = 0; i < world_.SceneCount(); ++i) {
            collectScene(*world_.GetSceneAt(i));
        }
    }
    json answer = Ok();
    answer["objects"] = std::move(objects);
    return answer;
}

// Unlike Tap and Wait this also answers for inactive objects; `active` tells the two apart.
json Driver::Get(const Arguments& words) {
    if (words.size() != 2) {
        return Error("usage: get PATH");
    }
    std::string error;
    const GameObject* object = ObjectPath::Resolve(world_, words[1], &error);
    if (!object) {
        return Error(error);
    }
    json answer = Describe(*object);
    answer["ok"] = true;
    answer["active"] = object->ActiveInHierarchy();
    json components = json::array();
    for (const auto& component : object->Components()) {
        components.push_back(component->TypeName());
    }
    answer["components"] = std::move(components);
    return answer;
}

json Driver::State(const Arguments& words) {
    if (words.size() != 1) {
        return Error("usage: state");
    }
    // The game's own fields come first, from the hook. `timeScale` is added only when the game did
    // not report one, whereas `ok` and `audio` are set here in every case.
    json answer = hooks_.state ? hooks_.state() : json::object();
    answer["ok"] = true;
    if (!answer.contains("timeScale")) {
        answer["timeScale"] = world_.time().timeScale;
    }
    // The `effects` part lists what started since the last report, so each `state` command also
    // sets the starting point for the next one.
    answer["audio"] = DescribeAudio(world_.Module<AudioMixer>());
    return answer;
}

json Driver::Screenshot(const Arguments& words) {
    const bool ofWindow = words.size() == 3 && words[2] == "window";
    if (words.size() != 2 && !ofWindow) {
        return Error("usage: screenshot FILE [window]");
    }
    // The missing window is reported before the missing drawing layer, so a script gets the more
    // specific reason. The window form needs both hooks, as the next check applies to it as well.
    if (ofWindow && !hooks_.windowScreenshot) {
        return Error("screenshot FILE window needs a window, which this run does not have");
    }
    if (!hooks_.screenshot) {
        return Error("screenshot needs the drawing layer, which this run does not have");
    }
    const auto& take = ofWindow ? hooks_.windowScreenshot : hooks_.screenshot;
    // The hook returns its failure as text, and an empty string means the picture was taken.
    if (const std::string failure = take(words[1]); !failure.empty()) {
        return Error(failure);
    }
    json answer = Ok();
    answer["file"] = words[1];
    return answer;
}

json Driver::Stats(const Arguments& words) {
    if (words.size() != 1) {
        return Error("usage: stats");
    }
    if (hooks_.frameStats == nullptr) {
        return Error("stats needs the frame loop, which this run does not tell the driver about");
    }
    constexpr double kMillisecond = 1e3;
    const FrameReport report = hooks_.frameStats->Take();
    const FrameSummary& frames = report.work;
    const ProcessUsage usage = ReadProcessUsage();
    json answer = Ok();
    // Summaries are in seconds; 0.0166667 is reported as 16.667 ms.
    const auto milliseconds = [](const FrameSummary& summary) {
        return json{{"p50", Rounded(summary.p50 * kMillisecond, 3)},
                    {"p95", Rounded(summary.p95 * kMillisecond, 3)},
                    {"worst", Rounded(summary.worst * kMillisecond, 3)}};
    };
    answer["frames"] = frames.frames;
    answer["frameMs"] = milliseconds(frames);
    answer["framesOver33ms"] = frames.overBudget;
    // Processor times are left out when no frame was measured, so a reader does not mistake
    // missing figures for zeros.
    if (report.processor.frames > 0) {
        answer["frameCpuMs"] = milliseconds(report.processor);
        answer["framesOver33msCpu"] = report.processor.overBudget;
    }
    answer["framesHeldBack"] = report.heldBack;
    answer["cpuSeconds"] = Rounded(usage.cpuSeconds, 3);
    constexpr double kMegabyte = 1024.0 * 1024.0;
    // Megabytes here are 1024 × 1024 bytes, for memory and textures alike. The divisor is a
    // double, so the fraction survives to be rounded to one decimal.
    answer["peakResidentMB"] = Rounded(usage.peakResidentBytes / kMegabyte, 1);
    answer["residentMB"] = Rounded(usage.residentBytes / kMegabyte, 1);
    // Optional figures: a run without these hooks leaves the fields out instead of reporting zero
    // or an empty value.
    if (hooks_.textureBytes) {
        const auto [now, peak] = hooks_.textureBytes();
        answer["texturesMB"] = {{"now", Rounded(static_cast<double>(now) / kMegabyte, 1)},
                                {"peak", Rounded(static_cast<double>(peak) / kMegabyte, 1)}};
    }
    if (hooks_.artSet) {
        answer["artSet"] = hooks_.artSet();
    }
    return answer;
}

}  // namespace engine
