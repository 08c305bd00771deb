/*
 * Reuses the two-row window's frame builder with one row, placed in the centre column.
 */
#include "game/activities/CardChoiceOneUI.h"

#include "game/core/window/WindowBuilder.h"

namespace Game {

void CardChoiceOneUI::BuildTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, 140, true);
    BuildFrame(root, *root.AddComponent<CardChoiceOneUI>(), 1);
}

} // namespace Game
