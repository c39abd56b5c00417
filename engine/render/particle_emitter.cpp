/*
 * Keeps a list of live particles that Simulate steps once per Update: it ages and moves the
 * existing ones, then turns the emission rate into whole particles through Burst and Spawn. Random
 * choices come from one generator per emitter, created when first needed. Drawing changes nothing;
 * it derives each particle's size and tint from its age.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {

const Sprite& DefaultSquare() {
    static const Sprite square = MakeShapeSprite(ShapeKind::Rectangle, Color::White);
    return square;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void ParticleEmitter::SetEmitting(bool emitting) {
    emission.enabled = emitting;
}

void ParticleEmitter::Burst(int count) {
    // A count of zero or less emits nothing, and particles beyond the limit are dropped, not kept
    // for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Spawn();
    }
}

void ParticleEmitter::Simulate(double deltaTime) {
    if (deltaTime <= 0) {
        return;
    }
    // Ageing comes first so that expired particles free their places under maxParticles, and new
    // ones are not moved by the step that creates them.
    Age(static_cast<float>(deltaTime));
    if (!emission.enabled || emission.rateOverTime <= 0) {
        pendingEmission_ = 0;  // switching emission back on must not release a stored-up burst
        return;
    }
    // The fraction carries over between steps: at a rate of 10 and steps of 0.25 s, 2.5 are owed,
    // 2 spawn and 0.5 stays, so the next step spawns 3.
    pendingEmission_ += emission.rateOverTime * deltaTime;
    const double due = std::floor(pendingEmission_);
    pendingEmission_ -= due;
    Burst(static_cast<int>(due));
}

void ParticleEmitter::AppendDrawCommands(std::vector<DrawCommand>& commands,
                                         const ScreenProjection& projection) const {
    const float pixelsPerUnit = projection.PixelsPerUnit();
    for (const Particle& particle : particles_) {
        // A lifetime of 0 counts as fully lived, which avoids a division by zero. Halfway through
        // life, a start size of 0.3 with an endSizeFactor of 0.5 gives 0.3 * 0.75 = 0.225 units.
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const float side = particle.startSize * (1 + (endSizeFactor - 1) * life) * pixelsPerUnit;
        DrawCommand& command = commands.emplace_back();
        command.centre = projection.WorldToScreen(particle.position);
        command.size = {side, side};
        command.rotation = particle.rotation;
        command.tint = Multiply(Lerp(startColor, endColor, life), particle.color);
        command.sprite = particle.sprite ? particle.sprite : DefaultSquare();
    }
}

void ParticleEmitter::Update() {
    Simulate(world().time().deltaTime);
}

Random& ParticleEmitter::Generator() {
    if (!random_) {
        World& owner = world();
        // The first draw fills the upper 32 bits. Taking it in its own statement fixes the order
        // of the two draws, which a single expression would leave open.
        const std::uint64_t high = owner.random().NextUInt();
        random_.emplace((high << 32) | owner.random().NextUInt());
    }
    return *random_;
}

float ParticleEmitter::Pick(Range range) {
    return Generator().Range(range.min, range.max);
}

// Every pick advances the same generator, so adding or reordering picks changes what a seeded run
// produces.
void ParticleEmitter::Spawn() {
    Random& random = Generator();
    Particle particle;
    const Vec2 offset{spawnArea.x * (random.Value() - 0.5f), spawnArea.y * (random.Value() - 0.5f)};
    particle.position = transform().Position() + offset;
    const float heading = directionDegrees + coneDegrees * (random.Value() - 0.5f);
    particle.velocity = Rotate({Pick(startSpeed), 0}, heading);
    particle.rotation = Pick(startRotation);
    particle.angularVelocity = Pick(angularVelocity);
    particle.lifetime = Pick(lifetime);
    particle.startSize = Pick(startSize);
    if (!palette.empty()) {
        particle.color = palette[random.Range(0, static_cast<int>(palette.size()))];
    }
    if (!sprites.empty()) {
        particle.sprite = sprites[random.Range(0, static_cast<int>(sprites.size()))];
    }
    particles_.push_back(particle);
}

void ParticleEmitter::Age(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
    }
    // Expired particles go before the movement loop, and erase_if keeps the rest in order, so the
    // oldest stay first for drawing.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    for (Particle& particle : particles_) {
        // Velocity changes before position: from rest, gravity of -10 over 0.1 s gives a velocity
        // of -1 and a move of -0.1 in the same step.
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.angularVelocity * seconds;
    }
}

}  // namespace engine
