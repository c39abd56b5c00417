#pragma once

#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/life_token.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace sarvoli {

// Greys a button together with its pictures and labels: disabled, the button cannot be pressed and every
// listed child is drawn at its own colour with half its opacity taken away; enabled, everything is as it
// was when the component was created.
class ButtonDisabler : public engine::Component {
  public:
    ButtonDisabler() = default;
    ButtonDisabler(std::vector<engine::WeakRef<engine::Image>> images,
                   std::vector<engine::WeakRef<engine::Text>> texts)
        : childImage(std::move(images)), childText(std::move(texts)) {}

    std::vector<engine::WeakRef<engine::Image>> childImage;
    std::vector<engine::WeakRef<engine::Text>> childText;
    std::vector<engine::Color> imageColor;  // recorded when created
    std::vector<engine::Color> textColor;   // recorded when created

    // true restores the button, false greys it. Without a button on the object nothing happens.
    void Enable(bool option);

  protected:
    void Awake() override;

  private:
    engine::WeakRef<engine::Button> button_;
};

}  // namespace sarvoli
