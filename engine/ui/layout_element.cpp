/*
 * Feeds every override into the settings hash, so that changing any one of them is noticed.
 */
#include "engine/ui/layout_element.h"

namespace engine {

void LayoutElement::HashSettings(LayoutHash& hash) const {
    hash.Add(ignoreLayout);
    for (const float value :
         {minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight}) {
        hash.Add(value);
    }
    hash.Add(layoutPriority);
}

}  // namespace engine
