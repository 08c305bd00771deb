/*
 * Adds up frame time between pointer down and pointer up; a release clears the sum, so short
 * presses do not accumulate.
 */
#include "game/townkit/BuildIcon.h"

#include "engine/core/Time.h"
#include "game/core/window/UIMgr.h"

namespace Game::UI {

void BuildIcon::Reset() {
    holding = false;
    heldTime = 0.0f;
}

void BuildIcon::OnPointerDown(engine::ui::PointerEventData&) { holding = true; }

void BuildIcon::OnPointerUp(engine::ui::PointerEventData&) { Reset(); }

void BuildIcon::Update() {
    if (!holding) return;
    heldTime += engine::Time::deltaTime();
    if (heldTime < requiredHoldTime) return;
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("BuildingInfoUI", index);
    // Stops the count, so one press opens the window once.
    holding = false;
}

} // namespace Game::UI
