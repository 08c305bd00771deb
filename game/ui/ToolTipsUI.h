#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

namespace Game::UI {

// A tip that hides itself as soon as the player presses anywhere.
class ToolTipsUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> tipsTxt;
    void Update() override;
};

// Hides its object when it starts.
class IosTips : public engine::MonoBehaviour {
protected:
    void Start() override { gameObject()->SetActive(false); }
};

} // namespace Game::UI
