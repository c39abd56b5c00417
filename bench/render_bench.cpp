// Collecting one frame's drawing: a busy gameplay screen's worth of world sprites plus an interface overlay.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/headless/harness.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace {

using engine::DrawCommand;
using engine::DrawList;
using engine::Harness;
using engine::Renderer;
using engine::Vec2;

// Handed straight to BuildDrawList, so no window is needed.
constexpr Vec2 kScreen{1280, 720};
constexpr int kSprites = 300;
constexpr int kOverlayCommands = 150;

// Sprites in a few sorting layers, some of them children (bowls with toppings), and an overlay that
// stands in for the interface.
Renderer& BuildScene(Harness& harness) {
    auto& world = harness.world();
    world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    const auto bowl = engine::MakeEmojiSprite("🥣");
    const auto topping = engine::MakeEmojiSprite("🍘");
    engine::GameObject* parent = nullptr;
    for (int i = 0; i < kSprites; ++i) {
        // Objects come in threes: i = 0 is a bowl, 1 and 2 are its toppings, 3 is the next bowl.
        // Since i = 0 is a root, parent is set before the first child needs it. The 300 sprites
        // make 100 bowls and 200 toppings.
        const bool isChild = i % 3 != 0;
        auto* object = world.CreateObject("Sprite" + std::to_string(i), isChild ? parent : nullptr);
        if (!isChild) {
            parent = object;
        }
        // Position and rotation are local, so a topping's place in the world also depends on its
        // bowl's transform.
        object->transform().SetLocalPosition(
            {static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 5});
        object->transform().SetLocalRotation(static_cast<float>(i % 7) * 5);
        auto* sprite = object->AddComponent<engine::SpriteRenderer>(isChild ? topping : bowl);
        // The order cycles by five while families cycle by three, so creation order is not sorting
        // order: objects 3, 4 and 5 get 3, 4 and 0.
        sprite->sortingOrder = i % 5;
    }
    auto& renderer = world.Module<Renderer>();
    renderer.AddOverlay(0, [](DrawList& list, Vec2 screen) {
        for (int i = 0; i < kOverlayCommands; ++i) {
            // The reference is taken anew for each command because growing the vector can move the
            // earlier ones.
            DrawCommand& command = list.commands.emplace_back();
            command.kind = DrawCommand::Kind::Text;
            // Spreads the texts from the left edge: at a width of 1280, i = 75 is centred at x =
            // 640.
            command.centre = {screen.x * static_cast<float>(i) / kOverlayCommands, 40};
            command.size = {120, 40};
            command.text = "120 K";
        }
    });
    harness.Frames(1);
    return renderer;
}

void BM_BuildDrawList(benchmark::State& state) {
    Harness harness;
    Renderer& renderer = BuildScene(harness);
    for (auto _ : state) {
        // A fresh list each time, so its allocation and release are part of the measurement.
        DrawList list = renderer.BuildDrawList(kScreen);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = kSprites + kOverlayCommands;
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawListReusingTheList(benchmark::State& state) {
    Harness harness;
    Renderer& renderer = BuildScene(harness);
    // Lives outside the loop, so its storage can carry over from one build to the next.
    DrawList list;
    for (auto _ : state) {
        renderer.BuildDrawList(kScreen, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = kSprites + kOverlayCommands;
}
BENCHMARK(BM_BuildDrawListReusingTheList)->Unit(benchmark::kMicrosecond);

}  // namespace
