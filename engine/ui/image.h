#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// Which side a fill grows from. `Default` is the left for horizontal fills, the bottom for vertical fills
// and the top for radial fills; a side that does not fit the method (Top for a horizontal fill) is the
// default too.
enum class FillOrigin { Default, Left, Right, Bottom, Top };

// A sprite stretched over its element's rectangle (or kept at its own aspect inside it), tinted by its
// colour. An image without a sprite is a plain rectangle of its colour. With a fill method only
// `FillAmount()` (0..1) of the picture is drawn: a bar growing from `fillOrigin`, or a pie sweeping from it
// (clockwise or not) for Radial360.
class Image : public Graphic {
  public:
    Image() = default;
    explicit Image(Sprite sprite, Color color = Color::White);

    Sprite sprite;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Default;
    bool fillClockwise = true;

    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

    // The rectangle drawn for images without a sprite, shared by all of them.
    static const Sprite& WhiteRectangle();

    void AppendDrawCommands(const UiNode& node, std::vector<DrawCommand>& commands) const override;
    // The fill amount when a fill method is set, and the sprite's recipe name.
    void Describe(Description& description) const override;

  private:
    float FillOriginDegrees() const;

    float fillAmount_ = 1;
};

}  // namespace engine
