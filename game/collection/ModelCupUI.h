#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// The cup window "ModelCupUI": the model's part count filling up by the part just finished.
class ModelCupUI : public UIObject {
public:
    static constexpr float kFillWait = 2.0f;
    static constexpr float kEndWait = 1.0f;

    engine::Ref<engine::ui::Text> nameTxt, progressTxt;
    engine::Ref<engine::ui::Image> cupImg;
    engine::Ref<engine::ui::Button> exitBtn;
    engine::Ref<engine::GameObject> nextObj;

    void OnCreate(const std::any& param) override;
    // Shows the home model again and closes.
    void OnExitBtnClick();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    engine::Routine CupRoutine();
};

} // namespace Game::UI
