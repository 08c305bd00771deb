#pragma once

#include "engine/testing/PlayThrough.h"
#include "game/core/window/UIMgr.h"
#include "game/tasks/DialogueUI.h"

namespace Game::Testing {

// One tap on the open story dialogue where the probe shows its tap catcher taking the pointer;
// false when none is open or the catcher takes the pointer nowhere.
inline bool TapStory(engine::testing::PlayThrough& play) {
    auto* dialogue = UIMgr::Instance() ? UIMgr::Instance()->FindWindow<UI::DialogueUI>("DialogueUI") : nullptr;
    engine::Transform* catcher = dialogue ? dialogue->transform()->Find("ClickCatcher") : nullptr;
    return catcher && play.probe().FindPointerTarget(*catcher->gameObject()) && play.Tap(*catcher->gameObject());
}

} // namespace Game::Testing
