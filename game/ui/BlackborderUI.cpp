/*
 * Builds the black-border template; the component comes first because BuildCurtain uses its state
 * names.
 */
#include "game/ui/BlackborderUI.h"

namespace Game::UI {

void BlackborderUI::BuildTemplate(engine::GameObject& root) {
    root.AddComponent<BlackborderUI>()->BuildCurtain(root, 500);
}

} // namespace Game::UI
