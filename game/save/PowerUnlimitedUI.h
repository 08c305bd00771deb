#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// The new player's gift: twenty minutes of unlimited energy.
class PowerUnlimitedUI : public UIObject {
public:
    static constexpr int kGiftMinutes = 20;

    engine::Ref<engine::ui::Text> UnlimitedTimeText;

    void OnCreate(const std::any& param) override;
    void OnGetBtnClick();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Button> getBtn;
};

} // namespace Game::UI
