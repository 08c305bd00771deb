#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// The build scene's leave confirmation.
class ExitUI : public UIObject {
public:
    // Leaves the build stage when the scene has one; false outside the build scene.
    using StageExit = std::function<bool()>;
    static void SetStageExit(StageExit exit) { stageExit_ = std::move(exit); }

    engine::Ref<engine::ui::Button> okBtn;
    engine::Ref<engine::ui::Button> noBtn;

    void OnOkBtnClick();
    void OnNoBtnClick() { Close(); }
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    static inline StageExit stageExit_;
};

} // namespace Game::UI
