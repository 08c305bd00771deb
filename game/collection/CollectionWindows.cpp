#include "game/collection/CollectionWindows.h"

#include "engine/core/Resources.h"
#include "game/collection/CheckBoxUI.h"
#include "game/collection/CheckModelUI.h"
#include "game/collection/CheckSetUI.h"
#include "game/collection/FinishTalkUI.h"
#include "game/collection/ModelCupUI.h"
#include "game/collection/ModelRewardIcon.h"
#include "game/collection/ModelRewardUI.h"
#include "game/collection/ShowTipsUI.h"
#include "game/collection/ThemeProgressUI.h"
#include "game/collection/ThemeSwitchUI.h"

#include <string>
#include <utility>

namespace Game::UI {

void CollectionWindows::RegisterTemplates() {
    const std::pair<const char*, engine::Resources::TemplateFactory> templates[] = {
        {"ShowTipsUI", &ShowTipsUI::BuildTemplate},       {"FinishTalkUI", &FinishTalkUI::BuildTemplate},
        {"ModelRewardUI", &ModelRewardUI::BuildTemplate}, {"ModelRewardIcon", &ModelRewardIcon::BuildTemplate},
        {"CheckModelUI", &CheckModelUI::BuildTemplate},   {"CheckBoxUI", &CheckBoxUI::BuildTemplate},
        {"CheckSetUI", &CheckSetUI::BuildTemplate},       {"ModelCupUI", &ModelCupUI::BuildTemplate},
        {"ThemeProgressUI", &ThemeProgressUI::BuildTemplate}, {"ThemeSwitchUI", &ThemeSwitchUI::BuildTemplate},
    };
    for (const auto& [name, build] : templates) {
        const std::string path = std::string("UI/") + name;
        if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, build);
    }
}

} // namespace Game::UI
