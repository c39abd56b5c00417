#pragma once

#include <cstdint>

namespace engine {

// Physics queries take a mask of object layers (0..31): bit n selects layer n.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;

// The mask that selects only `layer`; 0 for a layer outside 0..31, which no query sees.
constexpr std::uint32_t LayerMask(int layer) {
    return layer >= 0 && layer < kLayerCount ? std::uint32_t{1} << layer : 0;
}

constexpr bool InLayerMask(int layer, std::uint32_t mask) {
    return (LayerMask(layer) & mask) != 0;
}

}  // namespace engine
