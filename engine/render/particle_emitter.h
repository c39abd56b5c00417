#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/core/vec2.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine {

// Emits short-lived sprites (bubbles, confetti, sparks) from its object's position. Particles live in world
// space: once emitted they no longer follow the emitter. They move on scaled time (a time scale of 0 freezes
// them) and are drawn by the Renderer at the emitter's sorting order, oldest first. The random choices come
// from a generator seeded from the world's random generator, so a seeded run repeats exactly.
class ParticleEmitter : public Renderable {
  public:
    // A value picked uniformly from [min, max] for each particle.
    struct Range {
        float min = 0;
        float max = 0;
    };
    struct Emission {
        bool enabled = true;      // off: no new particles over time; live ones finish their lives
        float rateOverTime = 10;  // particles per second of scaled time
    };
    struct Particle {
        Vec2 position;              // world units
        Vec2 velocity;              // world units per second
        float rotation = 0;         // degrees
        float angularVelocity = 0;  // degrees per second
        float age = 0;              // seconds
        float lifetime = 1;         // seconds
        float startSize = 1;        // world units
        Color color = Color::White;
        Sprite sprite;  // one of `sprites`; the default square when empty
    };

    Emission emission;
    int maxParticles = 100;       // emission stops while this many are alive
    Range lifetime{1, 1};         // seconds
    Range startSpeed{1, 2};       // world units per second
    float directionDegrees = 90;  // the cone's axis, counter-clockwise from +x (90 is up)
    float coneDegrees = 30;       // the cone's full opening angle, 0..360
    Vec2 spawnArea;               // world units: particles start anywhere in this box around the emitter
    Vec2 gravity;                 // world units per second², e.g. {0, -9.8}
    Range startSize{0.3f, 0.3f};  // world units, the side of a particle's square
    Range startRotation;          // degrees
    Range angularVelocity;        // degrees per second
    float endSizeFactor = 1;      // size at the end of life as a fraction of the start size, linear
    // Colour over life, from start to end (an end alpha of 0 fades particles out); multiplied with the
    // particle's palette colour.
    Color startColor = Color::White;
    Color endColor = Color::White;
    std::vector<Color> palette;   // each particle picks one at random (confetti); white when empty
    std::vector<Sprite> sprites;  // each particle picks one at random; a white square when empty

    void SetEmitting(bool emitting);
    bool IsEmitting() const { return emission.enabled; }
    // Emits `count` particles at once (up to `maxParticles` alive), whether or not emission is on.
    void Burst(int count);
    // Removes every live particle.
    void Clear() { particles_.clear(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Moves the particles on by `deltaTime` seconds and emits what the rate asks for (Update does this
    // with the frame's scaled time).
    void Simulate(double deltaTime);

    void AppendDrawCommands(std::vector<DrawCommand>& commands,
                            const ScreenProjection& projection) const override;

  protected:
    void Update() override;

  private:
    Random& Generator();
    float Pick(Range range);
    void Spawn();
    void Age(float seconds);

    std::optional<Random> random_;  // seeded on first use, from the world's generator
    std::vector<Particle> particles_;
    double pendingEmission_ = 0;  // fractional particles owed by the rate
};

}  // namespace engine
