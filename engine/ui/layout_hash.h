#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace engine {

// A running hash of layout settings, so the UiSystem can notice a changed field without every field
// needing a setter.
class LayoutHash {
  public:
    void Add(float value) { Mix(std::bit_cast<std::uint32_t>(value)); }
    void Add(int value) { Mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    void Add(bool value) { Mix(value ? 1 : 0); }
    void Add(const void* pointer) { Mix(reinterpret_cast<std::uintptr_t>(pointer)); }
    std::size_t Value() const { return static_cast<std::size_t>(state_); }

  private:
    void Mix(std::uint64_t value) { state_ ^= value + 0x9E3779B97F4A7C15ull + (state_ << 6) + (state_ >> 2); }

    std::uint64_t state_ = 0xCBF29CE484222325ull;
};

}  // namespace engine
