/*
 * Ties the names of the common windows to the functions that build their templates. Registration
 * has to happen before one of these windows is requested by name.
 */
#include "game/ui/CommonWindows.h"

#include "engine/core/Resources.h"
#include "game/core/WindowTemplates.h"
#include "game/core/window/GameHintUI.h"
#include "game/core/window/NetHintUI.h"
#include "game/ui/BlackborderUI.h"
#include "game/ui/ExitUI.h"
#include "game/ui/GameHintIconUI.h"
#include "game/ui/GameHintOneBtnUI.h"
#include "game/ui/GameTipsUI.h"
#include "game/ui/LoadingUI.h"
#include "game/ui/NetConnectingUI.h"
#include "game/ui/SwitchUI.h"

namespace Game::UI {

void CommonWindows::RegisterTemplates() {
    // A new common window needs its entry here, with the name used to open it. The array lasts
    // only for this call, but the names are literals and the factories are static functions, so
    // both remain valid afterwards.
    const std::pair<const char*, engine::Resources::TemplateFactory> windows[] = {
        {"GameHintUI", &GameHintUI::BuildTemplate},
        {"GameHintOneBtnUI", &GameHintOneBtnUI::BuildTemplate},
        {"GameHintIconUI", &GameHintIconUI::BuildTemplate},
        {"NetHintUI", &NetHintUI::BuildTemplate},
        {"GameTipsUI", &GameTipsUI::BuildTemplate},
        {"ExitUI", &ExitUI::BuildTemplate},
        {"NetConnectingUI", &NetConnectingUI::BuildTemplate},
        {"LoadingUI", &LoadingUI::BuildTemplate},
        {"SwitchUI", &SwitchUI::BuildTemplate},
        {"BlackborderUI", &BlackborderUI::BuildTemplate},
    };
    RegisterWindowTemplates(windows);
}

} // namespace Game::UI
