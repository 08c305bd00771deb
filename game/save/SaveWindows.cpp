/*
 * Pairs two window names with the static functions that build them and hands the list to
 * RegisterWindowTemplates in one call.
 */
#include "game/save/SaveWindows.h"

#include "game/core/WindowTemplates.h"
#include "game/save/PlayerLvUpUI.h"
#include "game/save/PowerUnlimitedUI.h"

namespace Game::UI {

void SaveWindows::RegisterTemplates() {
    const WindowTemplate templates[] = {
        {"PlayerLvUpUI", &PlayerLvUpUI::BuildTemplate},
        {"PowerUnlimitedUI", &PowerUnlimitedUI::BuildTemplate},
    };
    RegisterWindowTemplates(templates);
}

} // namespace Game::UI
