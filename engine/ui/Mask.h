#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

// Clips drawing and hits of its descendants to its own rect.
class Mask : public UIBehaviour {
public:
    bool showMaskGraphic = true;

    bool Contains(const Vector2& screenPoint) const;
};

} // namespace engine::ui
