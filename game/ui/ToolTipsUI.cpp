/*
 * Looks for a press of mouse button 0 each frame and deactivates its object, which also stops
 * these checks.
 */
#include "game/ui/ToolTipsUI.h"

#include "engine/ui/Input.h"

namespace Game::UI {

void ToolTipsUI::Update() {
    if (engine::Input::GetMouseButtonDown(0)) gameObject()->SetActive(false);
}

} // namespace Game::UI
