/*
 * Lays the panel out as a table of the entries in kEases, filled column by column. BuildCell gives
 * each entry its name, a set of fixed dots sampled along the curve and one moving dot driven by
 * GalleryEaseDot. The fixed dots and the end points of the moving one all come from PlotPoint, so
 * they share one scale. After the build only the moving dots change.
 */
#include "app/gallery_easing.h"

#include <array>
#include <string_view>

#include "app/gallery_ease_dot.h"
#include "app/gallery_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace sarvoli::app::gallery {
namespace {

using engine::Ease;
using engine::GameObject;
using engine::Vec2;

struct NamedEase {
    Ease ease;
    std::string_view name;
};

// The count has to be changed together with the list: more than 31 entries would not compile,
// while fewer would leave cells with empty names at the end.
constexpr std::array<NamedEase, 31> kEases{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

// Two columns of 16 rows hold up to 32 curves. They take 12 + 2 * 190 + 8 = 400 of the panel's 408
// units, so there is no room for a third.
constexpr int kRows = 16;
constexpr Vec2 kCell{190, 40};
constexpr Vec2 kPlot{92, 36};
// The curve's 0 and 1 inside the plot, leaving room for the curves that overshoot.
constexpr float kPlotLow = 9;
constexpr float kPlotHigh = 27;
constexpr int kPlotDots = 12;

// A point of the curve in the plot's own units (from its bottom-left corner, y up).
Vec2 PlotPoint(Ease ease, float t) {
    // Linear at t 0.5 gives {46, 18}, the middle of the plot. Curve values from -0.5 to 1.5 stay
    // inside its 36 units of height.
    return {t * kPlot.x, kPlotLow + engine::Evaluate(ease, t) * (kPlotHigh - kPlotLow)};
}

// Unlike Element, this anchors to the parent's bottom-left corner with y up and places the dot by
// its centre, so a result of PlotPoint can be used as it is.
GameObject* PlotElement(engine::Scene& scene, GameObject* plot, std::string name, Vec2 position, float size) {
    GameObject* dot = scene.CreateObject(std::move(name), plot);
    dot->AddComponent<engine::RectTransform>(Vec2{0, 0}, Vec2{0, 0}, Vec2{0.5f, 0.5f}, position,
                                             Vec2{size, size});
    return dot;
}

void BuildCell(engine::Scene& scene, GameObject* panel, const NamedEase& named, Vec2 topLeft) {
    GameObject* cell = Element(scene, panel, std::string(named.name), topLeft, kCell);
    Label(scene, cell, "Name", {0, 0}, {kCell.x - kPlot.x - 4, kCell.y}, std::string(named.name), 13);
    GameObject* plot = Element(scene, cell, "Plot", {kCell.x - kPlot.x, 2}, kPlot);
    plot->AddComponent<engine::Image>(RoundedBox(engine::Color::White), engine::Color{1, 1, 1, 0.7f})
        ->raycastTarget = false;
    const engine::Sprite dot = engine::MakeShapeSprite(engine::ShapeKind::Circle, engine::Color::White);
    for (int i = 0; i < kPlotDots; ++i) {
        // Dividing by 11 rather than 12 puts the first dot at t 0 and the last exactly at t 1.
        const float t = static_cast<float>(i) / (kPlotDots - 1);
        PlotElement(scene, plot, "Curve", PlotPoint(named.ease, t), 3)
            ->AddComponent<engine::Image>(dot, kAccentSoft)
            ->raycastTarget = false;
    }
    GameObject* mover = PlotElement(scene, plot, "Dot", PlotPoint(named.ease, 0), 9);
    mover->AddComponent<engine::Image>(dot, kAccent)->raycastTarget = false;
    // The component gets only the two ends of the curve and the ease; its tweens make the path
    // between them, on the RectTransform that PlotElement added.
    mover->AddComponent<GalleryEaseDot>(named.ease, PlotPoint(named.ease, 0), PlotPoint(named.ease, 1));
}

}  // namespace

void BuildEasingPanel(engine::Scene& scene, GameObject* canvas) {
    GameObject* panel = Element(scene, canvas, "Easing", {856, 16}, {408, 688});
    panel->AddComponent<engine::Image>(RoundedBox(engine::Color::White, 0.04f), kPanel)->raycastTarget =
        false;
    Label(scene, panel, "Title", {12, 8}, {384, 30}, "Easing", 24)->SetBold(true);
    for (std::size_t i = 0; i < kEases.size(); ++i) {
        const auto column = static_cast<float>(i / kRows);
        const auto row = static_cast<float>(i % kRows);
        // Entry 20, for example, falls in column 1, row 4, and so at {12 + 198, 42 + 160} = {210,
        // 202}.
        BuildCell(scene, panel, kEases[i], {12 + column * (kCell.x + 8), 42 + row * kCell.y});
    }
}

}  // namespace sarvoli::app::gallery
