/*
 * Adds the component to the template's root and has it build its curtain there, passing 500.
 */
#include "game/ui/SwitchUI.h"

namespace Game {

void SwitchUI::BuildTemplate(engine::GameObject& root) { root.AddComponent<SwitchUI>()->BuildCurtain(root, 500); }

} // namespace Game
