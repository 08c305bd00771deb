#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// Network hint dialog; its opener sets the text and the OK action through ShowMessage.
class NetHintUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> tipsTxt;
    std::function<void()> OnClick;
    engine::Ref<engine::ui::Button> okBtn;

    void ShowMessage(const std::string& text, std::function<void()> onClick);
    void OnOKBtnClick();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
};

} // namespace Game::UI
