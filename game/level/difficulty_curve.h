#pragma once

#include <vector>

namespace sarvoli {

// A difficulty curve drawn through key points: straight between neighbouring keys, flat before the first
// and after the last, so reading it outside its keys gives the nearest end's value.
class DifficultyCurve {
  public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    DifficultyCurve() = default;
    // `keys` in rising time; an empty curve reads 0 everywhere.
    explicit DifficultyCurve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

  private:
    std::vector<Key> keys_;
};

}  // namespace sarvoli
