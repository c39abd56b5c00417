// One frame of the engine's loop with many active components and many suspended routines.
#include <benchmark/benchmark.h>

#include "engine/headless/harness.h"

namespace {

using engine::Component;
using engine::Harness;
using engine::Routine;

class Ticker : public Component {
  public:
    // Gives Update a visible effect at almost no cost, so the time measured is mainly the engine's
    // own per-component work.
    int ticks = 0;

  protected:
    void Update() override { ++ticks; }
};

class Sleeper : public Component {
  public:
    // A billion seconds is over 31 years, so no routine falls due during a run and each stays
    // suspended.
    Routine Sleep() { co_await engine::WaitForSeconds(1e9); }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    Harness harness;
    auto& world = harness.world();
    for (int64_t i = 0; i < state.range(0); ++i) {
        world.CreateObject("Ticker")->AddComponent<Ticker>();
    }
    // These frames run untimed, which keeps the first frames after creation out of the result.
    harness.Frames(2);
    for (auto _ : state) {
        harness.Frames(1);
    }
    // Rate plus invert gives seconds per component, printed with an SI prefix: 1000 components in
    // a 20 µs frame show as 20n.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithSuspendedRoutines(benchmark::State& state) {
    Harness harness;
    auto* sleeper = harness.world().CreateObject("Sleeper")->AddComponent<Sleeper>();
    for (int64_t i = 0; i < state.range(0); ++i) {
        // All routines hang on one component, so their number grows without adding components.
        sleeper->StartCoroutine(sleeper->Sleep());
    }
    harness.Frames(2);
    for (auto _ : state) {
        harness.Frames(1);
    }
    state.counters["ns_per_routine"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithSuspendedRoutines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
