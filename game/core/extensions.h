#pragma once

namespace engine {
class RectTransform;
}

namespace sarvoli::Extensions {

// Lays out every direct child of `root` and then `root` itself at once, so a panel fits new text in the
// same frame.
void RefreshLayoutGroup(engine::RectTransform& root);

}  // namespace sarvoli::Extensions
