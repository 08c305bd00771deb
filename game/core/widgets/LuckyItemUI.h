#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Game::UI {

// One slot of the luck roll: its animator, highlight and count caption.
class LuckyItemUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::ui::Text> countTxt;
    int count = 0;
};

} // namespace Game::UI
