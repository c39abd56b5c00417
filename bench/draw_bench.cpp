// One 1280 × 720 frame drawn offscreen on SDL's software renderer: 300 world sprites (half of them emoji),
// 150 interface images and 60 texts. After the first frame every picture comes from the texture cache, so
// a steady frame rasterises no glyphs at all.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/sdl/offscreen_drawer.h"
#include "engine/sdl/sdl_session.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::Vec2;

// The differently sized literals decay to const char*, which lets the array deduce one element
// type and its length of 24. Some entries, such as the student, are several code points joined
// into one picture, so each must be passed on as a whole string.
constexpr std::array kEmoji{"🍜",           "🥣", "🍘", "🥖", "🥠", "🥬", "🍗", "🥜",
                            "🌶️",     "🫙", "🍵", "🧃", "👨",    "👩",    "👴", "👵",
                            "🧑‍🎓", "🧕", "👷", "😠",    "😋",    "🦹", "💵", "🪙"};

// Takes the sprite by value, so callers can pass one shared picture again and again while the
// command owns its copy.
DrawCommand Sprite(engine::Sprite sprite, Vec2 centre, Vec2 size) {
    DrawCommand command;
    command.sprite = std::move(sprite);
    command.centre = centre;
    command.size = size;
    return command;
}

// A busy screen, laid out on a grid so that things overlap the way a game screen does.
DrawList BusyFrame() {
    DrawList list;
    list.clearColor = Color::FromRgba8(245, 228, 200);
    std::vector<engine::Sprite> emoji;
    for (const char* sequence : kEmoji) {
        emoji.push_back(engine::MakeEmojiSprite(sequence));
    }
    const std::array shapes{
        engine::MakeShapeSprite(engine::ShapeKind::Circle, Color::FromRgba8(231, 76, 60)),
        engine::MakeShapeSprite(engine::ShapeKind::RoundedRectangle, Color::FromRgba8(52, 152, 219)),
        engine::MakeShapeSprite(engine::ShapeKind::Ring, Color::FromRgba8(46, 204, 113))};
    for (int i = 0; i < 300; ++i) {
        // Twenty-five columns by twelve rows: i = 299 lands at column 24, row 11, which is {1240,
        // 645}. The columns are 50 apart and the emoji 64 wide, so neighbours overlap.
        const Vec2 centre{40.0f + static_cast<float>(i % 25) * 50, 40.0f + static_cast<float>(i / 25) * 55};
        DrawCommand command = i % 2 == 0 ? Sprite(emoji[i % emoji.size()], centre, {64, 64})
                                         : Sprite(shapes[i % shapes.size()], centre, {48, 48});
        // One sprite in seven can be turned, by 0, 15, 30 or 45: i = 7 gives 15 * 3 = 45, while i
        // = 28 gives 0.
        command.rotation = static_cast<float>(i % 7 == 0 ? 15 * (i % 4) : 0);
        list.commands.push_back(std::move(command));
    }
    const engine::Sprite panel = engine::MakeShapeSprite(engine::ShapeKind::RoundedRectangle, Color::White);
    for (int i = 0; i < 150; ++i) {
        // Ten columns by fifteen rows over the same area as the sprites. Steps of 125 and 46 leave
        // gaps between panels of 110 by 40.
        DrawCommand image =
            Sprite(panel, {70.0f + static_cast<float>(i % 10) * 125, 30.0f + static_cast<float>(i / 10) * 46},
                   {110, 40});
        image.tint = Color{1, 0.95f, 0.85f, 0.85f};
        // Of every five panels one is filled horizontally, one radially and three keep the default
        // fill, so 30 of the 150 take each partial path.
        if (i % 5 == 0) {
            image.fill = engine::FillMethod::Horizontal;
            image.fillAmount = 0.6f;
        } else if (i % 5 == 1) {
            image.fill = engine::FillMethod::Radial360;
            image.fillAmount = 0.7f;
        }
        list.commands.push_back(std::move(image));
    }
    for (int i = 0; i < 60; ++i) {
        DrawCommand text;
        text.kind = DrawCommand::Kind::Text;
        // Every third text mixes letters with emoji. The number in each string makes all 60
        // different, so no two can share one cached picture of the whole text.
        text.text = i % 3 == 0 ? fmt::format("Order {} 🍜 + {}", i, kEmoji[i % kEmoji.size()])
                               : fmt::format("Customer {} waits {} s", i, 10 + i);
        text.centre = {110.0f + static_cast<float>(i % 6) * 210, 40.0f + static_cast<float>(i / 6) * 68};
        text.size = {200, 60};
        text.fontSize = 18 + static_cast<float>(i % 3) * 4;
        text.tint = Color::FromRgba8(70, 45, 30);
        list.commands.push_back(std::move(text));
    }
    return list;
}

void BM_DrawBusyFrameOffscreen(benchmark::State& state) {
    std::string error;
    const auto session = engine::SdlSession::Start(engine::SdlSession::Video::Headless, &error);
    // The drawer is tried only once the session has started, and either failure leaves its reason
    // in error. Being declared later, the drawer is also destroyed before the session.
    const auto drawer = session ? engine::OffscreenDrawer::Create(1280, 720, &error) : nullptr;
    if (!drawer) {
        state.SkipWithError(error.c_str());
        return;
    }
    const DrawList frame = BusyFrame();
    // Drawn before timing starts, so the cost of filling the cache stays out of the measured
    // frames.
    drawer->Draw(frame);
    const std::uint64_t firstFrameGlyphs = drawer->Stats().glyphRasterisations;
    for (auto _ : state) {
        drawer->Draw(frame);
    }
    // The glyph count runs on from the first frame, so that frame's share is subtracted before
    // averaging over the timed ones.
    const double steadyGlyphs =
        static_cast<double>(drawer->Stats().glyphRasterisations - firstFrameGlyphs) / state.iterations();
    state.counters["commands"] = static_cast<double>(frame.commands.size());
    state.counters["first_frame_glyphs"] = static_cast<double>(firstFrameGlyphs);
    state.counters["glyphs_per_steady_frame"] = steadyGlyphs;
}
BENCHMARK(BM_DrawBusyFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
