#include "game/ui/SwitchUI.h"

#include "game/core/PlaceholderCalls.h"

namespace Game {

void SwitchUI::ShowFrame(std::function<void()> onCovered) {
    PlaceholderCalls::Record("SwitchUI.ShowFrame");
    if (onCovered)
        onCovered();
}

void SwitchUI::HideFrame(std::function<void()> onHidden) {
    PlaceholderCalls::Record("SwitchUI.HideFrame");
    if (onHidden)
        onHidden();
}

} // namespace Game
