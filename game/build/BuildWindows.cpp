/*
 * Connects the window system to the build scene: registers the window templates and skins, then
 * hands out callbacks for leaving the stage and for the drag guide. The callbacks hold no pointer;
 * each looks the stage up when it runs, so they can be registered before a build scene exists.
 */
#include "game/build/BuildWindows.h"

#include "engine/core/Resources.h"
#include "game/build/BuildSkins.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/Building.h"
#include "game/build/ModelPartFinishUI.h"
#include "game/build/RestoreStageUI.h"
#include "game/core/WindowTemplates.h"
#include "game/tasks/GuideTargets.h"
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
    // The result tells the caller whether a stage was there to leave; without one nothing happens
    // and it is false.
    ExitUI::SetStageExit([] {
        auto* stage = engine::Object::FindObjectOfType<BE::BuildStageRoot>();
        if (stage) stage->ExitStage();
        return stage != nullptr;
    });
    RegisterGuideTargets();
}

void BuildWindows::RegisterGuideTargets() {
    GuideTargets::Add(GuideTargets::kBuildTray, []() -> engine::Transform* {
        auto* stage = engine::Object::FindObjectOfType<BE::BuildStageRoot>();
        return stage ? stage->tilesRoot.get() : nullptr;
    });
    GuideTargets::Add(GuideTargets::kNextGhost, []() -> engine::Transform* {
        auto* stage = engine::Object::FindObjectOfType<BE::BuildStageRoot>();
        // Null without a stage, or once no ghost is pending.
        const BE::Building* ghost =
            stage && !stage->pendingTargets.empty() ? stage->pendingTargets.front().get() : nullptr;
        return ghost ? ghost->transform() : nullptr;
    });
}

} // namespace Game::UI
