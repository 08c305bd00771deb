#pragma once

#include "engine/ui/EventSystem.h"
#include "game/tasks/DialogueUI.h"
#include "game/ui/UIMgr.h"

namespace Game::Testing {

// One tap on the open story dialogue, through hit-testing; false when none is open.
inline bool TapStory() {
    auto* dialogue = UIMgr::Instance() ? UIMgr::Instance()->FindWindow<UI::DialogueUI>("DialogueUI") : nullptr;
    engine::Transform* catcher = dialogue ? dialogue->transform()->Find("ClickCatcher") : nullptr;
    return catcher && engine::ui::EventSystem::current().Click(catcher->gameObject());
}

} // namespace Game::Testing
