#pragma once

#include <string>

namespace engine {

// A message in a small window of its own with one OK button, for a program that cannot start its real
// window: returns when the player closes it. False with `error` when no window can be shown (no display).
bool ShowMessageWindow(const std::string& title, const std::string& text, std::string* error = nullptr);

}  // namespace engine
