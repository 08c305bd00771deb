#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/types/NewSetSource.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// Carries a set's box from a reveal or the unlock list to the store or library button; the
// box's reward icon closes the reveal windows (and this one when asked) as it lands.
class FlyBoxUI : public UIObject {
public:
    static constexpr float kShrinkDelay = 0.5f;
    static constexpr float kShrinkSeconds = 1.0f;
    static constexpr float kShrunkScale = 0.3f;

    engine::Ref<engine::Transform> setBoxRoot, storeBtn, libraryBtn;

    static void BuildTemplate(engine::GameObject& root);

    // Flies the box to the store (`toStore`) or library button; without a box only closes when asked.
    void SetBoxReward(engine::GameObject* box, bool toStore, bool closeFlyWindow, NewSetSource source);
};

} // namespace Game::UI
