#include "game/model/purchase_waits.h"

namespace sarvoli {

bool PurchaseRunning(const PurchaseTimes& times, const std::string& key) {
    return times.contains(key);
}

}  // namespace sarvoli
