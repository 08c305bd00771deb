#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/tasks/GuideUI.h"

namespace Game {

// The view of a button guide: the target is lifted into `targetRoot`, above the mask, beside a
// speech bubble.
class GuideBtnUI : public GuideUI {
public:
    engine::Ref<engine::Transform> targetRoot;
    engine::Ref<engine::GameObject> talkObj;
    engine::Ref<engine::ui::Text> talkTxt;

    // "UI/GuideBtnUI".
    static void BuildTemplate(engine::GameObject& root);
};

} // namespace Game
