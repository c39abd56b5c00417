#pragma once

#include <cstdint>

namespace engine {

// A seeded pseudo-random generator that gives the same sequence on every platform and standard library:
// PCG32 (64-bit state, XSH-RR output) with our own mappings to ranges, never std:: distributions.
// Not for anything secret.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    // Restarts the sequence that `seed` gives.
    void Seed(std::uint64_t seed);

    // Uniform over all 2^32 values.
    std::uint32_t NextUInt();
    // Uniform integer in [minInclusive, maxExclusive), without modulo bias; minInclusive when the range
    // is empty (maxExclusive <= minInclusive).
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive], both ends reachable; the arguments may come in either order.
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends included, in steps of 1 / (2^24 - 1).
    float Value();

  private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
