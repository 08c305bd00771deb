#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// Second step of account deletion: the player types their user id; the right id deletes
// the account and its data and ends the run.
class AccountDeleteUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> userIDTxt;
    engine::Ref<engine::ui::InputField> userIDField;

    void OnCreate(const std::any& param) override;
    void OnDeleteBtnClick();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Button> deleteBtn;
};

} // namespace Game::UI
