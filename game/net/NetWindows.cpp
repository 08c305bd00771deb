/*
 * Pairs the account and login windows with the functions that build them and registers the whole
 * list in one call.
 */
#include "game/net/NetWindows.h"

#include "game/core/WindowTemplates.h"
#include "game/net/AccountConfirmDeleteUI.h"
#include "game/net/AccountDataChoiceUI.h"
#include "game/net/AccountDeleteUI.h"
#include "game/net/AccountPostUI.h"
#include "game/net/AccountSwitchUI.h"
#include "game/net/LoginUI.h"

namespace Game::UI {

void NetWindows::RegisterTemplates() {
    // Each name becomes part of its template's path, so renaming one moves the template; a new
    // window of this group needs its own row.
    const WindowTemplate templates[] = {
        {"AccountSwitchUI", &AccountSwitchUI::BuildTemplate},
        {"AccountConfirmDeleteUI", &AccountConfirmDeleteUI::BuildTemplate},
        {"AccountDeleteUI", &AccountDeleteUI::BuildTemplate},
        {"AccountPostUI", &AccountPostUI::BuildTemplate},
        {"AccountDataChoiceUI", &AccountDataChoiceUI::BuildTemplate},
        {"LoginUI", &LoginUI::BuildTemplate},
    };
    RegisterWindowTemplates(templates);
}

} // namespace Game::UI
