/*
 * Builds the carnival's odds window on the shared odds frame, with this class as its component.
 */
#include "game/activities/BrickCarnivalRateUI.h"

#include "game/core/window/WindowBuilder.h"

namespace Game {

void BrickCarnivalRateUI::BuildTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, 130, true);
    BuildFrame(root, root.AddComponent<BrickCarnivalRateUI>());
}

} // namespace Game
