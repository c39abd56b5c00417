#include "game/core/language.h"

namespace sarvoli {

Language* Language::messageLang = nullptr;

Language::~Language() {
    Unpublish();
}

void Language::Awake() {
    messageLang = this;
}

void Language::OnDestroy() {
    Unpublish();
}

void Language::Unpublish() {
    // A newer instance may have taken over already; leave that one published.
    if (messageLang == this) {
        messageLang = nullptr;
    }
}

}  // namespace sarvoli
