#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/virtual_clock.h"
#include "engine/core/world.h"
#include "engine/headless/headless_loop.h"
#include "engine/input/input_system.h"

namespace engine {

struct HarnessConfig {
    // When empty, one empty scene named "Test" is booted.
    std::vector<SceneDefinition> buildList;
    std::uint64_t seed = 1;
    DateTime start = *DateTime::FromComponents(2026, 1, 1, 10, 0, 0);
    // When empty, a fresh temporary folder that the harness removes again.
    std::optional<std::filesystem::path> dataFolder;
    bool boot = true;
};

// A headless world for tests: booted with a build list, stepped by frames or seconds on a virtual clock,
// with injected fingers, keys, focus and local date-time.
class Harness {
  public:
    explicit Harness(HarnessConfig config = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    World& world() { return *world_; }
    VirtualClock& clock() { return *clock_; }
    InputSystem& input() { return InputOf(*world_); }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    std::int64_t Frame() const { return world_->time().frameCount; }
    FrameStats& Stats() { return loop_->Stats(); }

    void Frames(int count = 1) { loop_->RunFrames(count); }
    void Seconds(double seconds) { loop_->RunSeconds(seconds); }
    // Runs frames until `done` holds or `maxSeconds` pass; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 10);

    // Input takes effect in the next frame, as it would from a real device.
    void FingerDown(int id, Vec2 screenPosition) { input().QueueFingerDown(id, screenPosition); }
    void FingerMove(int id, Vec2 screenPosition) { input().QueueFingerMove(id, screenPosition); }
    void FingerUp(int id) { input().QueueFingerUp(id); }
    // Down in one frame, up in the next.
    void Tap(Vec2 screenPosition, int id = 0);
    void PressKey(Key key) { input().QueueKeyDown(key); }
    void Focus(bool focused) { input().QueueFocus(focused); }

  private:
    std::filesystem::path dataFolder_;
    bool ownsDataFolder_ = false;
    std::shared_ptr<VirtualClock> clock_;
    std::unique_ptr<World> world_;
    std::unique_ptr<HeadlessLoop> loop_;
};

}  // namespace engine
