/*
 * Tests a particle emitter in a headless world: how many particles it makes, how they move and
 * die, and how they are drawn. Particles come from two sources, a rate that runs with scaled frame
 * time and bursts that act at once, and both stay under one maximum. Tests that need exact
 * particles switch the rate off and use bursts alone. The randomness follows the harness seed, so
 * a run can be repeated.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/headless/harness.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

constexpr int kFramesPerSecond = 30;

// Sets up emission at 30 per second, which is one particle per frame here. The emitter belongs to
// the harness world, so the pointer is good only as long as the harness.
ParticleEmitter* MakeEmitter(Harness& harness) {
    auto* emitter = harness.world().CreateObject("Bubbles")->AddComponent<ParticleEmitter>();
    emitter->emission.rateOverTime = 30;
    emitter->lifetime = {0.5f, 1};
    emitter->startSpeed = {1, 3};
    emitter->coneDegrees = 60;
    emitter->gravity = {0, -2};
    emitter->sprites = {MakeEmojiSprite("🫧")};
    return emitter;
}

// Copies the positions out, so that a snapshot can be compared with the emitter after more frames.
std::vector<Vec2> Positions(const ParticleEmitter& emitter) {
    std::vector<Vec2> positions;
    for (const auto& particle : emitter.Particles()) {
        positions.push_back(particle.position);
    }
    return positions;
}

std::vector<Vec2> PositionsAfterOneSecond(std::uint64_t seed) {
    HarnessConfig config;
    config.seed = seed;
    // A new harness for each call starts the random sequence over; nothing is carried from one run
    // to the next.
    Harness harness(std::move(config));
    ParticleEmitter* emitter = MakeEmitter(harness);
    emitter->Burst(5);
    harness.Frames(kFramesPerSecond);
    return Positions(*emitter);
}

TEST(ParticleEmitterTest, TheSameSeedGivesTheSameParticles) {
    const std::vector<Vec2> first = PositionsAfterOneSecond(7);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(PositionsAfterOneSecond(7), first);
    EXPECT_NE(PositionsAfterOneSecond(8), first);
}

TEST(ParticleEmitterTest, RateEmitsOverScaledTimeUpToTheMaximum) {
    Harness harness;
    ParticleEmitter* emitter = MakeEmitter(harness);
    emitter->emission.rateOverTime = 10;
    // At 100 s of life none dies during the test, so the count is simply what was emitted: 10 per
    // second.
    emitter->lifetime = {100, 100};
    harness.Frames(kFramesPerSecond);
    EXPECT_EQ(emitter->Particles().size(), 10u);
    // Another second would make it 20; the maximum stops it at 12, and the burst below adds
    // nothing either.
    emitter->maxParticles = 12;
    harness.Frames(kFramesPerSecond);
    EXPECT_EQ(emitter->Particles().size(), 12u);
    emitter->Burst(5);
    EXPECT_EQ(emitter->Particles().size(), 12u);
}

TEST(ParticleEmitterTest, TimeScaleZeroFreezesParticlesAndEmission) {
    Harness harness;
    ParticleEmitter* emitter = MakeEmitter(harness);
    harness.Frames(10);
    const std::vector<Vec2> frozen = Positions(*emitter);
    ASSERT_FALSE(frozen.empty());
    harness.world().time().timeScale = 0;
    // Two seconds outlast the longest lifetime, so ageing that ignored the time scale would show
    // as well.
    harness.Frames(2 * kFramesPerSecond);
    EXPECT_EQ(Positions(*emitter), frozen);
    harness.world().time().timeScale = 1;
    harness.Frames(1);
    EXPECT_NE(Positions(*emitter), frozen);
}

TEST(ParticleEmitterTest, SwitchingEmissionOffLetsLiveParticlesFinish) {
    Harness harness;
    ParticleEmitter* emitter = MakeEmitter(harness);
    harness.Frames(kFramesPerSecond);
    std::size_t alive = emitter->Particles().size();
    ASSERT_GT(alive, 0u);

    emitter->SetEmitting(false);
    EXPECT_FALSE(emitter->IsEmitting());
    bool shrankGradually = false;
    // The longest life is 1 s, or 30 frames; one frame more allows for rounding.
    for (int frame = 0; frame < kFramesPerSecond + 1; ++frame) {
        harness.Frames(1);
        const std::size_t now = emitter->Particles().size();
        EXPECT_LE(now, alive);
        // Some frame must show part of them gone, or they were dropped together instead of living
        // out their time.
        shrankGradually = shrankGradually || (now > 0 && now < alive);
        alive = now;
    }
    EXPECT_TRUE(shrankGradually);
    EXPECT_EQ(alive, 0u);

    // Back on: no particles owed for the time it was off.
    emitter->SetEmitting(true);
    harness.Frames(1);
    // One frame at 30 per second gives one particle. Counting the frames spent off would have
    // given some thirty more.
    EXPECT_EQ(emitter->Particles().size(), 1u);
}

TEST(ParticleEmitterTest, ParticlesLeaveInTheConeAndFall) {
    Harness harness;
    ParticleEmitter* emitter = MakeEmitter(harness);
    emitter->transform().SetPosition({2, 1});
    emitter->SetEmitting(false);
    // A burst works while the rate is off, and its particles exist before a frame has run, still
    // at the emitter's position.
    emitter->Burst(20);
    for (const auto& particle : emitter->Particles()) {
        EXPECT_EQ(particle.position, (Vec2{2, 1}));
        // 60° cone around straight up: at least cos(30°) of the speed goes up.
        EXPECT_GE(particle.velocity.y, 0.866f * particle.velocity.Length() - 1e-4f);
    }
    // The shortest life is 0.5 s and just 0.1 s passes, so index 0 is still the same particle
    // afterwards.
    const float firstUpward = emitter->Particles()[0].velocity.y;
    harness.Frames(3);
    // Gravity of -2 over three frames, 0.1 s, takes 0.2 off the upward speed.
    EXPECT_NEAR(emitter->Particles()[0].velocity.y, firstUpward - 0.2f, 1e-4);
}

TEST(ParticleEmitterTest, ParticlesAreDrawnAtTheEmittersSortingOrderAndFade) {
    Harness harness;
    World& world = harness.world();
    auto* back = world.CreateObject("Back")->AddComponent<SpriteRenderer>(MakeEmojiSprite("back"));
    back->sortingOrder = 0;
    auto* front = world.CreateObject("Front")->AddComponent<SpriteRenderer>(MakeEmojiSprite("front"));
    front->sortingOrder = 2;
    ParticleEmitter* emitter = MakeEmitter(harness);
    emitter->sortingOrder = 1;
    emitter->SetEmitting(false);
    // Ranges with equal ends take the chance out of lifetime and size, so the values half way can
    // be worked out: 0.5 m shrinking to 0 is 0.25 m at 0.5 s, or 18 pixels.
    emitter->lifetime = {1, 1};
    emitter->startSize = {0.5f, 0.5f};
    emitter->endSizeFactor = 0;
    emitter->endColor = Color::Clear;
    emitter->Burst(3);
    harness.Frames(kFramesPerSecond / 2);

    const DrawList list = world.Module<Renderer>().BuildDrawList({1280, 720});
    std::vector<std::string> order;
    for (const DrawCommand& command : list.commands) {
        order.push_back(command.sprite->emoji);
    }
    // The particles stand together between the sprites with orders 0 and 2.
    EXPECT_EQ(order, (std::vector<std::string>{"back", "🫧", "🫧", "🫧", "front"}));
    // Half way through life: half the size (72 px per metre) and half the alpha.
    EXPECT_NEAR(list.commands[1].size.x, 0.25f * 72, 1e-3);
    EXPECT_NEAR(list.commands[1].tint.a, 0.5f, 1e-4);
}

TEST(ParticleEmitterTest, PaletteAndDefaultSpriteMakeConfetti) {
    Harness harness;
    ParticleEmitter* emitter = MakeEmitter(harness);
    emitter->SetEmitting(false);
    // Without sprites the emitter falls back to a shape, and the palette colour shows up as the
    // tint.
    emitter->sprites.clear();
    emitter->palette = {Color::Red, Color::Blue};
    // Twenty even picks from two colours would miss one of them about twice in a million tries.
    // The list is built before a frame passes, so the tints have not begun to change.
    emitter->Burst(20);
    const DrawList list = harness.world().Module<Renderer>().BuildDrawList({1280, 720});
    ASSERT_EQ(list.commands.size(), 20u);
    bool sawRed = false;
    bool sawBlue = false;
    for (const DrawCommand& command : list.commands) {
        ASSERT_TRUE(command.sprite);
        EXPECT_EQ(command.sprite->kind, SpriteRecipe::Kind::Shape);
        sawRed = sawRed || command.tint == Color::Red;
        sawBlue = sawBlue || command.tint == Color::Blue;
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawBlue);
}

}  // namespace
}  // namespace engine
