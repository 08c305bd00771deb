#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"

namespace engine::ui {

// Base of every UI component: a MonoBehaviour on an object with a RectTransform.
class UIBehaviour : public MonoBehaviour {
public:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour& other) = default;

    // The object's RectTransform (none on a plain Transform).
    RectTransform* rectTransform() const;
    bool IsActive() const { return isActiveAndEnabled(); }
};

} // namespace engine::ui
