#include "game/shop/ShopWindows.h"

#include "engine/core/Resources.h"
#include "game/shop/ShopUI.h"

#include <string>
#include <utility>

namespace Game::UI {

void ShopWindows::RegisterTemplates() {
    const std::pair<const char*, engine::Resources::TemplateFactory> templates[] = {
        {"ShopUI", &ShopUI::BuildTemplate},
    };
    for (const auto& [name, build] : templates) {
        const std::string path = std::string("UI/") + name;
        if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, build);
    }
}

} // namespace Game::UI
