#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

#include <functional>
#include <string>

namespace Game {

// The retry dialog of failed requests: a message with a retry and a cancel button.
class NetRetryUI : public UIObject {
public:
    static constexpr const char* kWindowName = "NetRetryUI";

    engine::Ref<engine::ui::Text> tipsTxt;
    std::function<void()> OnYesClick;
    std::function<void()> OnNoClick;
    engine::Ref<engine::ui::Button> okBtn;
    engine::Ref<engine::ui::Button> cancelBtn;

    void ShowMessage(const std::string& text, std::function<void()> onRetry, std::function<void()> onCancel);
    void OnOKBtnClick();
    void OnNoBtnClick();

    // Registers the window template "UI/NetRetryUI" once.
    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
};

} // namespace Game
