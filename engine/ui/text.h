#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_input.h"

namespace engine {

// A label laid out in its element's rectangle: the string (UTF-8, emoji allowed), the font size in canvas
// units (scaled to the screen like everything else), the alignment in the rectangle, wrapping at the
// rectangle's width, bold. Text is not shrunk to fit. Its preferred size, for layout groups and
// content-size fitters, comes from the UiSystem's text measurer: the width of the longest line unwrapped,
// and the height of the text wrapped at the element's current width.
class Text : public Graphic, public ILayoutInput {
  public:
    Text();
    explicit Text(std::string text, float fontSize = 24, Color color = Color::Black);

    TextAlign alignment = TextAlign::Center;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    // Canvas units; negative sizes become 0.
    void SetFontSize(float size);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }

    void AppendDrawCommands(const UiNode& node, std::vector<DrawCommand>& commands) const override;
    void Describe(Description& description) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // One remembered measurement: layout asks the same questions many times per pass.
    struct Measurement {
        const void* measurer = nullptr;
        std::string text;
        float fontSize = -1;
        bool bold = false;
        float wrapWidth = -1;
        Vec2 size;
    };

    Vec2 Measure(float wrapWidth, Measurement& cache) const;

    std::string text_;
    float fontSize_ = 24;
    bool bold_ = false;
    bool wrap_ = true;
    mutable Measurement unwrapped_;
    mutable Measurement wrapped_;
};

}  // namespace engine
