// One frame of physics (one or two fixed steps) with a hundred dynamic bodies piled on a floor.
#include <benchmark/benchmark.h>

#include "engine/headless/harness.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

using engine::GameObject;
using engine::Harness;
using engine::Vec2;

constexpr int kColumns = 10;
constexpr int kRows = 10;

void BuildPile(engine::World& world) {
    world.CreateObject("Floor")->AddComponent<engine::BoxCollider2D>(Vec2{40, 1});
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            GameObject* crate = world.CreateObject("Crate");
            crate->transform().SetPosition({static_cast<float>(column) * 1.2f - 6, 1.0f + row * 1.1f});
            if ((row + column) % 2 == 0) {
                crate->AddComponent<engine::BoxCollider2D>(Vec2{1, 1});
            } else {
                crate->AddComponent<engine::CircleCollider2D>(0.5f);
            }
            // Awake throughout, so every frame measures a full solve rather than a sleeping pile.
            crate->AddComponent<engine::Rigidbody2D>()->SetSleepingAllowed(false);
        }
    }
}

void BM_PhysicsFrameWithHundredBodies(benchmark::State& state) {
    Harness harness;
    BuildPile(harness.world());
    harness.Seconds(2);  // let the pile settle into resting contacts
    for (auto _ : state) {
        harness.Frames(1);
    }
    state.counters["bodies"] = kColumns * kRows;
}
BENCHMARK(BM_PhysicsFrameWithHundredBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
