#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// A short tip: shows the parameter's text for a second, fades out and closes itself.
class GameTipsUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> tipsTxt;
    engine::Ref<engine::ui::CanvasGroup> canvas;

    void OnCreate(const std::any& param) override;
    static void BuildTemplate(engine::GameObject& root);

private:
    engine::Routine FadeOut();
};

} // namespace Game::UI
