#include "game/level/tutorial_pointer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace sarvoli {

namespace {

// The reference screen's middle: targets above it get the arrow below them.
constexpr float kScreenMiddle = 360;
constexpr float kScreenWidth = 1280;
constexpr float kMargin = 20;

// Strict comparisons: rectangles that merely share an edge do not overlap, so the page stays put.
bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

void TutorialPointer::OnEnable() {
    if (!Target()) {
        engine::log::Warning("The tutorial page points at '{}', which is not on the screen", target);
    }
}

const engine::RectTransform* TutorialPointer::Target() const {
    // Without a slash, find gives npos: substr then takes the whole path, and the root itself is
    // the target.
    const std::size_t slash = target.find('/');
    engine::GameObject* root = gameObject().scene()->FindRoot(target.substr(0, slash));
    engine::GameObject* found =
        root && slash != std::string::npos ? root->Find(target.substr(slash + 1)) : root;
    return found && found->ActiveInHierarchy() ? found->GetComponent<engine::RectTransform>() : nullptr;
}

void TutorialPointer::MovePageAside(const engine::RectTransform& target) {
    auto* page = gameObject().GetComponent<engine::RectTransform>();
    if (!page) {
        return;
    }
    const engine::ScreenRect aim = target.ScreenRectangle();
    if (!Overlap(page->ScreenRectangle(), aim)) {
        return;
    }
    // To the side of the screen away from the target, as far as the screen allows.
    const float room = (kScreenWidth - page->Size().x) / 2 - kMargin;
    // A page 600 wide has room (1280 - 600) / 2 - 20 = 320; a target centred at x 200 lies left of
    // 640, so the page goes to +320.
    const bool targetOnTheLeft = aim.x + aim.w / 2 < kScreenWidth / 2;
    page->SetAnchoredPosition({targetOnTheLeft ? room : -room, page->AnchoredPosition().y});
}

void TutorialPointer::LateUpdate() {
    const engine::RectTransform* aim = Target();
    if (!arrow) {
        return;
    }
    arrow->gameObject().SetActive(aim != nullptr);
    if (!aim) {
        return;
    }
    // The page moves before the arrow is placed: the arrow is its child, and a later move would
    // carry it off the target.
    MovePageAside(*aim);
    const engine::ScreenRect rect = aim->ScreenRectangle();
    if (standIn) {
        standIn->SetScreenPosition({rect.x + rect.w / 2, rect.y + rect.h / 2});
    }
    const float half = arrow->ScreenRectangle().h / 2;
    const bool below = rect.y + rect.h / 2 < kScreenMiddle;
    if (auto* picture = arrow->gameObject().GetComponent<engine::Image>()) {
        picture->sprite = below ? pointsUp : pointsDown;
    }
    // For a target at y 100, 40 high, and an arrow 30 high, the centre is 100 + 40 + 6 + 15 = 161,
    // so the arrow's top edge is at 146, 6 under the target.
    const float y = below ? rect.y + rect.h + kGap + half : rect.y - kGap - half;
    arrow->SetScreenPosition({rect.x + rect.w / 2, y});
}

}  // namespace sarvoli
