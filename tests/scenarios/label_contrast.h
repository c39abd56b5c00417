#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sarvoli::testkit {

// The contrast of a button's label against the button as drawn, from the colours the scene gave them:
// the button's colour with its state tint (a disabled button is greyed and half transparent), laid over
// the nearest opaque picture behind it, and the label's own colour over that. The ratio is the usual one
// for text on screens, (L1 + 0.05) / (L2 + 0.05) of the two relative luminances.
class LabelContrast {
  public:
    static constexpr double kEnabled = 4.5;
    static constexpr double kDisabled = 3;

    static double Luminance(const engine::Color& colour) {
        const auto channel = [](float c) {
            return c <= 0.03928f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b);
    }

    static double Ratio(const engine::Color& a, const engine::Color& b) {
        const double la = Luminance(a);
        const double lb = Luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    static engine::Color Over(const engine::Color& top, const engine::Color& under) {
        const auto mix = [&top](float t, float u) { return t * top.a + u * (1 - top.a); };
        return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1};
    }

    // "Canvas/Panel/MenuButton (disabled): 2.1 : 1, needs 3" for every shown button label below the bar.
    static std::vector<std::string> Problems(engine::World& world) {
        std::vector<std::string> problems;
        for (engine::Button* button : world.FindObjectsOfType<engine::Button>()) {
            const engine::GameObject& object = button->gameObject();
            const auto* face = object.GetComponent<engine::Image>();
            const engine::GameObject* label = object.Find("Label");
            const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
            if (!face || !text || !label->ActiveInHierarchy() || !HasLetters(text->GetText())) {
                continue;
            }
            const engine::Color background = Over(face->DrawColor(1), Behind(object));
            const double ratio = Ratio(Over(text->DrawColor(1), background), background);
            const bool enabled = button->IsInteractable();
            const double needed = enabled ? kEnabled : kDisabled;
            if (ratio < needed) {
                problems.push_back(fmt::format("{} ({}): {:.1f} : 1, needs {}", Path(object),
                                               enabled ? "enabled" : "disabled", ratio, needed));
            }
        }
        return problems;
    }

  private:
    // A label of words or figures; a picture's emoji draws in its own colours.
    static bool HasLetters(const std::string& text) {
        return std::any_of(text.begin(), text.end(),
                           [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    }

    // The nearest opaque picture behind the object; white, the hardest for light colours, when none is.
    static engine::Color Behind(const engine::GameObject& object) {
        for (const engine::GameObject* up = object.Parent(); up; up = up->Parent()) {
            const auto* image = up->GetComponent<engine::Image>();
            if (image && image->IsActiveAndEnabled() && image->DrawColor(1).a >= 0.99f) {
                return image->DrawColor(1);
            }
        }
        return engine::Color::White;
    }

    static std::string Path(const engine::GameObject& object) {
        std::string path = object.Name();
        for (const engine::GameObject* up = object.Parent(); up; up = up->Parent()) {
            path = up->Name() + "/" + path;
        }
        return path;
    }
};

}  // namespace sarvoli::testkit
