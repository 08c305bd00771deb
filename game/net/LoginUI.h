#pragma once

#include "game/ui/UIObject.h"

namespace Game::UI {

// A small development login window: enter, or clear the local save and start again.
class LoginUI : public UIObject {
public:
    void OnEnterBtnClick() { Close(); }
    void OnClearBtnClick();
};

} // namespace Game::UI
