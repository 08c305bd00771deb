#pragma once

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

#include <functional>

namespace Game {

namespace UI {
class DialogueUI;
}

// Opens story dialogue groups in the window "DialogueUI", one at a time, and starts the guide
// linked to the last row read when a dialogue ends.
class StoryDialogueMgr : public Singleton<StoryDialogueMgr> {
public:
    using EndHandler = std::function<void(int rowId)>;

    // Opens a group unless it is not positive, has no rows or a dialogue is open.
    void ShowDialogue(int groupId, EndHandler onEnd = nullptr);
    // True while no dialogue window is open.
    bool IsIdle() const;
    // The window's end: calls the caller's handler, forgets the window, starts the row's guide.
    void OnDialogueEnd(int rowId);

    engine::Ref<UI::DialogueUI> openDialogue;
    EndHandler endHandler;
};

} // namespace Game
