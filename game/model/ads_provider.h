#pragma once

namespace sarvoli {

// The two advertisement networks. The remote configuration lists them, by these numbers, in the order the
// ads manager tries them.
enum class AdsProvider { Yodo1 = 0, Appodeal = 1 };

}  // namespace sarvoli
