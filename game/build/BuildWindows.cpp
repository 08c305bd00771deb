#include "game/build/BuildWindows.h"

#include "engine/core/Resources.h"
#include "game/build/BuildSkins.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/ModelPartFinishUI.h"
#include "game/build/RestoreStageUI.h"
#include "game/core/WindowTemplates.h"
#include "game/ui/ExitUI.h"

#include <string>
#include <utility>

namespace Game::UI {

void BuildWindows::RegisterTemplates() {
    const std::pair<const char*, engine::Resources::TemplateFactory> templates[] = {
        {"ModelPartFinishUI", &ModelPartFinishUI::BuildTemplate},
        {"RestoreStageUI", &RestoreStageUI::BuildTemplate},
    };
    RegisterWindowTemplates(templates);
    BuildSkins::RegisterTemplates();
    ExitUI::SetStageExit([] {
        auto* stage = engine::Object::FindObjectOfType<BE::BuildStageRoot>();
        if (stage) stage->ExitStage();
        return stage != nullptr;
    });
}

} // namespace Game::UI
