#include "game/core/language.h"

#include "game/session/session.h"

namespace sarvoli {

Language::~Language() {
    Unpublish();
}

void Language::Awake() {
    SessionOf(world()).texts.Attach(this);
}

void Language::OnDestroy() {
    Unpublish();
}

void Language::Unpublish() {
    // A newer instance may have taken over already; leave that one published.
    SessionOf(world()).texts.Detach(this);
}

}  // namespace sarvoli
