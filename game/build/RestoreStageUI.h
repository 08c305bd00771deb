#pragma once

#include "engine/ui/Button.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// Offers to continue a part left unfinished: restore enters its build again, give up clears
// the model's saved step progress.
class RestoreStageUI : public UIObject {
public:
    int modelId = 0;
    engine::Ref<engine::ui::Button> restoreBtn;
    engine::Ref<engine::ui::Button> giveUpBtn;

    // Takes the model id (the open parameter); closes at once when the model has no saved progress.
    void OnCreate(const std::any& param) override;
    // Closes every window and enters the build of the current set's model behind the curtain.
    void OnRestoreClick();
    // Clears the model's step progress, closes, and lets the home screen show its next pop-up.
    void OnGiveUpClick();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    static void ReportClick(int type, int state);
};

} // namespace Game::UI
