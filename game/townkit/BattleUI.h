#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Game::Battles::Objects {

// The kit battle panel: wood and stone counts and a panel its button opens and closes.
class BattleUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> woodTxt;
    engine::Ref<engine::ui::Text> stoneTxt;
    engine::Ref<engine::GameObject> uiObj;

    // Shows the panel when hidden, hides it when shown.
    void OnOpenBtnClick() {
        if (uiObj) uiObj->SetActive(!uiObj->activeSelf());
    }
    void UpdateRes() {}
};

} // namespace Game::Battles::Objects
