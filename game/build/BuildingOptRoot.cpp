/*
 * Sets which buttons of the selected brick's option panel are shown and whether its push button
 * can be used.
 */
#include "game/build/BuildingOptRoot.h"

#include "engine/core/GameObject.h"
#include "game/ui/UIGrayUtil.h"

namespace Game {

void BuildingOptRoot::Init(int kind, int value) {
    optKind = kind;
    optValue = value;
    // Other kinds leave both buttons as they were; for kind 1, a value of 3 hides them and 4 shows
    // them.
    if (kind != kCountedKind) return;
    const bool shown = value >= kCountShown;
    for (const auto& button : {btnDel, btnRot})
        if (button) button->gameObject()->SetActive(shown);
}

void BuildingOptRoot::Refresh(int, bool canPush) {
    if (!gameObject()->activeInHierarchy()) return;
    if (pushImg) {
        if (canPush)
            UIGrayUtil::ClearGray(pushImg.get());
        else
            UIGrayUtil::SetGray(pushImg.get());
    }
    if (btnPush) btnPush->SetInteractable(canPush);
}

} // namespace Game
