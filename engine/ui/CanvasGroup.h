#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

// Alpha, interactivity and ray blocking for a whole subtree. Groups multiply and
// combine with the groups above them unless ignoreParentGroups is set.
class CanvasGroup : public UIBehaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The effective values for an object: every enabled group from it upwards.
    static float AlphaOf(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
};

} // namespace engine::ui
