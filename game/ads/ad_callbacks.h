#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/life_token.h"

namespace sarvoli {

// What the ads manager and the network wrappers call back: a reward earned, or a failure with the
// network's reason.
using AdSuccess = std::function<void()>;
using AdFailure = std::function<void(const std::string&)>;

// A network may report long after the screen that asked for the ad is gone. A callback made with
// WhileAlive does nothing once `owner` has been destroyed.
inline AdSuccess WhileAlive(const engine::Object& owner, AdSuccess callback) {
    return [alive = std::weak_ptr<const engine::LifeToken>(owner.Token()), callback = std::move(callback)] {
        const auto token = alive.lock();
        if (token && token->alive && callback) {
            callback();
        }
    };
}

inline AdFailure WhileAlive(const engine::Object& owner, AdFailure callback) {
    return [alive = std::weak_ptr<const engine::LifeToken>(owner.Token()),
            callback = std::move(callback)](const std::string& reason) {
        const auto token = alive.lock();
        if (token && token->alive && callback) {
            callback(reason);
        }
    };
}

}  // namespace sarvoli
