// One frame of the tween manager with many move tweens playing. The main function is in frame_bench.cpp.
#include <benchmark/benchmark.h>

#include "engine/headless/harness.h"
#include "engine/tween/tween_manager.h"

namespace {

using engine::Harness;
using engine::TweenManager;

void BM_FrameWithMoveTweens(benchmark::State& state) {
    Harness harness;
    auto& world = harness.world();
    auto& tweens = world.Module<TweenManager>();
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* object = world.CreateObject("Mover");
        // Endless yoyo moves, so the same number stays active for the whole run.
        tweens.Move(object->transform(), {static_cast<float>(i), 10}, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    harness.Frames(2);
    for (auto _ : state) {
        harness.Frames(1);
    }
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithMoveTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
