#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game {

// The player panel's show and hide hooks, with its level-up effect.
class PlayerUIShow : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> lvupEff;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void ShowLvupEff() {
        if (!lvupEff) return;
        lvupEff->SetActive(false);
        lvupEff->SetActive(true);
    }

private:
    void SetShown(bool shown) {
        gameObject()->SetActive(shown);
        if (lvupEff) lvupEff->SetActive(false);
    }
};

} // namespace Game
