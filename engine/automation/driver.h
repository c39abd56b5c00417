#pragma once

#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/description.h"
#include "engine/core/time_span.h"

namespace engine {

class FrameStats;
class GameObject;
class World;

// What the driver needs from the program that hosts it. Only `runFrame` is required; a command whose hook
// is missing answers with an error saying so.
struct DriverHooks {
    std::function<void()> runFrame;
    std::function<void(DateTime)> setClock;
    std::function<void(TimeSpan)> advanceClock;
    // The game's own summary for the `state` command.
    std::function<nlohmann::json()> state;
    // An object's screen rectangle in pixels, from the drawing layer.
    std::function<std::optional<ScreenRect>(const GameObject&)> rectOf;
    // Writes the current frame to a PNG file; returns an error text, empty on success.
    std::function<std::string(const std::string& file)> screenshot;
    // `screenshot FILE window`: the window's own pixels, bars included; only windowed runs have it.
    std::function<std::string(const std::string& file)> windowScreenshot;
    // The frame loop's statistics for the `stats` command; the loop outlives the driver.
    FrameStats* frameStats = nullptr;
    // The bytes of the drawing's texture cache, now and at most, for `stats`; unset where nothing draws.
    std::function<std::pair<std::size_t, std::size_t>()> textureBytes;
    // Which picture set of the drawn art the window draws from (1 or 2), for `stats`.
    std::function<int()> artSet;
};

// The automation driver: reads one command per line and answers every line with one line of JSON. A bad
// command (a blank line included) is answered with "ok": false and a reason; it never stops the driver. A
// line whose first non-blank character is '#' is a comment, answered with "ok": true.
class Driver {
  public:
    Driver(World& world, DriverHooks hooks);

    // Runs one command and returns its answer (one line of JSON, no newline).
    std::string Execute(std::string_view line);
    // Reads commands until `quit`, the end of the input, or the game asking to quit. Returns the exit code.
    int Run(std::istream& in, std::ostream& out);
    bool Finished() const { return finished_; }

  private:
    using Arguments = std::vector<std::string>;
    using Answer = nlohmann::json;

    Answer Dispatch(const Arguments& words);
    Answer Frames(const Arguments& words);
    Answer Seconds(const Arguments& words);
    Answer Wait(const Arguments& words);
    Answer Tap(const Arguments& words);
    Answer Drag(const Arguments& words);
    Answer Finger(const Arguments& words);
    Answer KeyCommand(const Arguments& words);
    Answer Focus(const Arguments& words);
    Answer Clock(const Arguments& words);
    Answer Tree(const Arguments& words);
    Answer Get(const Arguments& words);
    Answer State(const Arguments& words);
    Answer Screenshot(const Arguments& words);
    Answer Stats(const Arguments& words);

    void RunFrames(long long count);
    Answer FrameAnswer() const;
    nlohmann::json Describe(const GameObject& object) const;
    std::optional<ScreenRect> RectOf(const GameObject& object) const;
    // The active object at `path` and its screen centre, or an error answer.
    std::optional<Answer> LocateCentre(const std::string& path, float& x, float& y) const;

    World& world_;
    DriverHooks hooks_;
    bool finished_ = false;
};

}  // namespace engine
