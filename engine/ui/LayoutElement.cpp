#include "engine/ui/LayoutElement.h"

#include "engine/core/World.h"

namespace engine::ui {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignore == ignoreLayout_) return;
    ignoreLayout_ = ignore;
    World::Get().TouchHierarchy(); // groups gather their children per hierarchy version
}

} // namespace engine::ui
