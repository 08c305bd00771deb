#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"
#include "game/ui/HintIconData.h"

namespace Game::UI {

// Hint dialog with an item icon and the needed amount; the parameter is a HintIconData.
class GameHintIconUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> tipsTxt;
    engine::Ref<engine::ui::Image> needItemIcon;
    engine::Ref<engine::ui::Text> needItemTxt;
    std::function<void()> OnClick;
    std::optional<HintIconData> data;
    engine::Ref<engine::ui::Button> okBtn;

    void OnCreate(const std::any& param) override;
    void OnOKBtnClick();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
};

} // namespace Game::UI
