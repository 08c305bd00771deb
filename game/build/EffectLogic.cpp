#include "game/build/EffectLogic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/audio/SoundEffectManager.h"

namespace Game::UI {

void EffectLogic::Start() { gameObject()->SetActive(false); }

void EffectLogic::ShowStep() {
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    shownIndex_ = stepImgList.empty() ? -1 : engine::Random::Range(0, static_cast<int>(stepImgList.size()));
    for (int i = 0; i < static_cast<int>(stepImgList.size()); ++i)
        if (stepImgList[static_cast<std::size_t>(i)])
            stepImgList[static_cast<std::size_t>(i)]->SetActive(i == shownIndex_);
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("great");
    // The skin's pictures have no animation of their own that ends them: the effect hides again.
    CancelInvoke("Hide");
    Invoke("Hide", kShowTime, [this] { gameObject()->SetActive(false); });
}

} // namespace Game::UI
