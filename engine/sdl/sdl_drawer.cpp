#include "engine/sdl/sdl_drawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/sdl/shape_rasterizer.h"
#include "engine/sdl/texture_drawing.h"

namespace engine {
namespace {

// Broken numbers (from a tween gone wrong, say) skip the command instead of reaching SDL.
bool IsDrawable(const DrawCommand& command) {
    return std::isfinite(command.size.x) && std::isfinite(command.size.y) && command.size.x != 0 &&
           command.size.y != 0 && std::isfinite(command.centre.x) && std::isfinite(command.centre.y) &&
           std::isfinite(command.rotation);
}

// An empty clip rectangle (or a broken one) lets nothing through.
bool HidesEverything(const ScreenRect& clip) {
    return !(std::isfinite(clip.x) && std::isfinite(clip.y) && std::isfinite(clip.w) &&
             std::isfinite(clip.h) && clip.w > 0 && clip.h > 0);
}

// The destination box: `size` about `centre`, shrunk to the texture's proportions when asked.
SDL_FRect Placement(const DrawCommand& command, const CachedTexture& texture) {
    float width = std::abs(command.size.x);
    float height = std::abs(command.size.y);
    if (command.preserveAspect && texture.width > 0 && texture.height > 0) {
        const float scale =
            std::min(width / static_cast<float>(texture.width), height / static_cast<float>(texture.height));
        width = static_cast<float>(texture.width) * scale;
        height = static_cast<float>(texture.height) * scale;
    }
    return {command.centre.x - width / 2, command.centre.y - height / 2, width, height};
}

// The size the command's picture is made at: its resting size while its element is being scaled.
Vec2 PictureSize(const DrawCommand& command) {
    return command.size / command.UsablePictureScale();
}

// A negative size mirrors too, so a flag and a negative size cancel out.
SDL_RendererFlip FlipOf(const DrawCommand& command) {
    int flip = SDL_FLIP_NONE;
    if (command.flipX != (command.size.x < 0)) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (command.flipY != (command.size.y < 0)) {
        flip |= SDL_FLIP_VERTICAL;
    }
    return static_cast<SDL_RendererFlip>(flip);
}

// A disc or a ring in a square box looks the same at every angle, so turning it would only blur it.
bool LooksTheSameTurned(const DrawCommand& command) {
    const SpriteRecipe& recipe = *command.sprite;
    const bool round = recipe.shape == ShapeKind::Circle || recipe.shape == ShapeKind::Ring;
    return recipe.kind == SpriteRecipe::Kind::Shape && round &&
           std::abs(command.size.x) == std::abs(command.size.y) && !command.preserveAspect;
}

double PositiveDegrees(double degrees) {
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

// The point of the unit box's edge (u right, v down, 0..1) in the direction `degrees` (counter-clockwise
// from the right, y up) from its centre.
SDL_FPoint EdgePoint(double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const double reach = 0.5 / std::max(std::abs(cosine), std::abs(sine));
    return {static_cast<float>(0.5 + cosine * reach), static_cast<float>(0.5 - sine * reach)};
}

// The angles (from the fill's origin, along its direction) where the fan needs an edge point: its two
// ends and every corner of the box in between, so that each triangle's outer side lies on one box edge.
std::vector<double> FanOffsets(double originDegrees, double direction, double sweepDegrees) {
    std::vector<double> offsets{0, sweepDegrees};
    for (const double corner : {45.0, 135.0, 225.0, 315.0}) {
        const double offset = PositiveDegrees((corner - originDegrees) * direction);
        if (offset > 0 && offset < sweepDegrees) {
            offsets.push_back(offset);
        }
    }
    std::sort(offsets.begin(), offsets.end());
    return offsets;
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, FontSet& fonts, std::size_t textureBudgetBytes)
    : renderer_(renderer),
      textures_(textureBudgetBytes),
      text_(renderer, fonts, textures_, stats_),
      sprites_(renderer, text_, textures_, stats_),
      variants_(TextureVariants::Worthwhile(renderer)
                    ? std::make_unique<TextureVariants>(renderer, textures_, stats_)
                    : nullptr) {}

double SdlDrawer::SecondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

std::uint64_t SdlDrawer::PicturesMade() const {
    return stats_.glyphRasterisations + stats_.shapeRasterisations + stats_.textureUploads;
}

bool SdlDrawer::Draw(const DrawList& list, Vec2 screenSize, double deadline) {
    ++stats_.frames;
    sprites_.BeginFrame();
    if (variants_) {
        variants_->BeginFrame();
    }
    SetClip(std::nullopt);
    const SDL_FRect screen{0, 0, screenSize.x, screenSize.y};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToColorByte(list.clearColor.r), ToColorByte(list.clearColor.g),
                           ToColorByte(list.clearColor.b), ToColorByte(list.clearColor.a));
    SDL_RenderFillRectF(renderer_, &screen);
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& command = list.commands[i];
        if ((command.clip && HidesEverything(*command.clip)) || !IsDrawable(command)) {
            continue;
        }
        const std::uint64_t made = PicturesMade();
        SetClip(command.clip);
        if (command.kind == DrawCommand::Kind::Text) {
            text_.Draw(command);
        } else if (command.sprite) {
            DrawSprite(command);
        }
        // The clock is read only after a new picture: a frame of pictures made earlier never looks at it.
        if (PicturesMade() != made && i + 1 < list.commands.size() && SecondsNow() > deadline) {
            SetClip(std::nullopt);
            return false;
        }
    }
    SetClip(std::nullopt);
    return true;
}

void SdlDrawer::SetClip(const std::optional<ScreenRect>& clip) {
    if (!clip) {
        if (clipping_) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipping_ = false;
        }
        return;
    }
    const int left = static_cast<int>(std::floor(clip->x));
    const int top = static_cast<int>(std::floor(clip->y));
    const SDL_Rect rect{left, top, static_cast<int>(std::ceil(clip->x + clip->w)) - left,
                        static_cast<int>(std::ceil(clip->y + clip->h)) - top};
    SDL_RenderSetClipRect(renderer_, &rect);
    clipping_ = true;
}

bool SdlDrawer::FillSolidRectangle(const DrawCommand& command) {
    const std::optional<std::array<std::uint8_t, 4>> colour = UniformColour(*command.sprite);
    const bool whole = command.fill == FillMethod::None || !(command.fillAmount < 1);
    const float width = std::abs(command.size.x);
    const float height = std::abs(command.size.y);
    if (!colour || !whole || command.rotation != 0 || command.preserveAspect || width < 1 || height < 1) {
        return false;
    }
    // Only an opaque result is filled: the renderer rounds a blended fill differently from a blended copy.
    const Uint8 alpha = ToColorByte(command.tint.a);
    if ((*colour)[3] != SDL_ALPHA_OPAQUE || alpha != SDL_ALPHA_OPAQUE) {
        return false;
    }
    // The picture's colour times the tint, rounded the way the renderer modulates a texture.
    auto channel = [&](int index, float tint) {
        return static_cast<Uint8>((*colour)[index] * ToColorByte(tint) / 255);
    };
    const SDL_FRect rect{command.centre.x - width / 2, command.centre.y - height / 2, width, height};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channel(0, command.tint.r), channel(1, command.tint.g),
                           channel(2, command.tint.b), SDL_ALPHA_OPAQUE);
    SDL_RenderFillRectF(renderer_, &rect);
    return true;
}

void SdlDrawer::DrawSprite(const DrawCommand& command) {
    // A rectangle of one colour that covers what is under it needs no picture.
    if (FillSolidRectangle(command)) {
        return;
    }
    const CachedTexture* texture = sprites_.Find(*command.sprite, PictureSize(command));
    if (texture == nullptr || texture->texture == nullptr) {
        return;
    }
    const float amount =
        std::isfinite(command.fillAmount) ? std::clamp(command.fillAmount, 0.0f, 1.0f) : 1.0f;
    const bool filled = command.fill != FillMethod::None && amount < 1;
    if (filled && amount <= 0) {
        return;
    }
    const SDL_FRect rect = Placement(command, *texture);
    const SDL_FPoint pivot{command.centre.x, command.centre.y};
    const SDL_RendererFlip flip = FlipOf(command);
    if (filled && command.fill == FillMethod::Radial360) {
        DrawRadial(command, *texture, rect, flip, amount);
        return;
    }
    const float degrees = !filled && LooksTheSameTurned(command) ? 0.0f : command.rotation;
    if (!filled && DrawFromCopy(command, *texture, rect, degrees, flip)) {
        return;
    }
    ApplyTint(*texture, command.tint);
    if (!filled) {
        DrawTurned(renderer_, *texture, rect, degrees, pivot, TurnedSampling(), flip);
        return;
    }
    // A bar fill grows from the side its origin direction points to (180° left, 0° right, 270° bottom,
    // 90° top). The source is cropped to whole texels and the destination follows the texels kept, so the
    // picture is never stretched; on a mirrored sprite the kept texels come from the mirrored side.
    const double originRadians = command.fillOriginDegrees * std::numbers::pi / 180.0;
    SDL_Rect source{0, 0, texture->width, texture->height};
    SDL_FRect dest = rect;
    if (command.fill == FillMethod::Horizontal) {
        const bool fromRight = std::cos(originRadians) > 0.5;
        source.w = static_cast<int>(std::lround(static_cast<float>(texture->width) * amount));
        source.x = fromRight != ((flip & SDL_FLIP_HORIZONTAL) != 0) ? texture->width - source.w : 0;
        dest.w = rect.w * static_cast<float>(source.w) / static_cast<float>(texture->width);
        dest.x = fromRight ? rect.x + rect.w - dest.w : rect.x;
    } else {
        const bool fromTop = std::sin(originRadians) > 0.5;
        source.h = static_cast<int>(std::lround(static_cast<float>(texture->height) * amount));
        source.y = fromTop != ((flip & SDL_FLIP_VERTICAL) != 0) ? 0 : texture->height - source.h;
        dest.h = rect.h * static_cast<float>(source.h) / static_cast<float>(texture->height);
        dest.y = fromTop ? rect.y : rect.y + rect.h - dest.h;
    }
    if (source.w > 0 && source.h > 0) {
        DrawTexture(renderer_, *texture, &source, dest, command.rotation, pivot, flip);
    }
}

bool SdlDrawer::DrawFromCopy(const DrawCommand& command, const CachedTexture& texture, const SDL_FRect& rect,
                             float degrees, SDL_RendererFlip flip) {
    const bool asItIs = flip == SDL_FLIP_NONE && std::lround(rect.w) == texture.width &&
                        std::lround(rect.h) == texture.height;
    if (!variants_ || asItIs) {
        return false;
    }
    const PlacedTexture copy =
        variants_->Find(sprites_.KeyFor(*command.sprite, PictureSize(command)), texture, rect, flip);
    SetClip(command.clip);
    if (copy.texture == nullptr) {
        return false;
    }
    ApplyTint(*copy.texture, command.tint);
    DrawTurned(renderer_, *copy.texture, copy.dest, degrees, {command.centre.x, command.centre.y},
               TurnedSampling());
    return true;
}

SDL_ScaleMode SdlDrawer::TurnedSampling() const {
    // SDL's software renderer turns a smoothly sampled picture about four times slower than a nearest
    // sampled one; a picture turned at the size it was made loses little by nearest sampling, and its
    // edges take no dark fringe from the transparent pixels around them.
    return variants_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

void SdlDrawer::DrawRadial(const DrawCommand& command, const CachedTexture& texture, const SDL_FRect& rect,
                           SDL_RendererFlip flip, float amount) {
    const double direction = command.fillClockwise ? -1.0 : 1.0;
    const double sweep = amount * 360.0;
    const double radians = command.rotation * std::numbers::pi / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    const SDL_FPoint centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    const SDL_Color color{ToColorByte(command.tint.r), ToColorByte(command.tint.g),
                          ToColorByte(command.tint.b), ToColorByte(command.tint.a)};
    // The fan's corner at box point (u, v); turned counter-clockwise on screen (y down) about the centre.
    auto vertex = [&](SDL_FPoint unit) {
        const float dx = (unit.x - 0.5f) * rect.w;
        const float dy = (unit.y - 0.5f) * rect.h;
        const SDL_FPoint texel{(flip & SDL_FLIP_HORIZONTAL) ? 1 - unit.x : unit.x,
                               (flip & SDL_FLIP_VERTICAL) ? 1 - unit.y : unit.y};
        return SDL_Vertex{
            {centre.x + dx * cosine + dy * sine, centre.y - dx * sine + dy * cosine}, color, texel};
    };
    std::vector<SDL_Vertex> vertices{vertex({0.5f, 0.5f})};
    for (const double offset : FanOffsets(command.fillOriginDegrees, direction, sweep)) {
        vertices.push_back(vertex(EdgePoint(command.fillOriginDegrees + direction * offset)));
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    ApplyTint(texture, Color::White);
    SDL_RenderGeometry(renderer_, texture.texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

}  // namespace engine
