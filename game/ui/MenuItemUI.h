#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace Game::UI {

// One tab of the menu bar: its page number, the window of its page, and its chosen and
// normal looks.
class MenuItemUI : public engine::MonoBehaviour {
public:
    int index = 0;
    std::string uiName;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::GameObject> normalImg, chooseImg, downImg;
    engine::Color colorShow = engine::Color::white();
    // Listeners taking the page number and whether the page opens with the menu.
    engine::ui::UIEvent<int, bool> onClick;

    // The chosen look.
    void Show();
    // The normal look.
    void Hide();
    // The tab's button: tells the listeners its page.
    void OnClilck();
    bool IsChosen() const { return chosen_; }

protected:
    void Awake() override;

private:
    bool chosen_ = true;
};

} // namespace Game::UI
