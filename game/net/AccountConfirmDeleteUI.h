#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// First step of account deletion: the delete button becomes usable after five seconds.
class AccountConfirmDeleteUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> secondTxt;
    engine::Ref<engine::ui::Button> deleteButton;
    float countdown = 5.0f;

    void OnCreate(const std::any& param) override;
    void OnUpdate() override;
    void OnDeleteBtnClick();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
};

} // namespace Game::UI
