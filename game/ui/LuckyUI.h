#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/widgets/LuckyItemUI.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// The luck roll panel: a highlight runs over the slots, slowing down step by step,
// then the end animations play.
class LuckyUI : public UIObject {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::ui::Text> countTxt;
    engine::Ref<engine::ui::Image> luckySlider;
    engine::Ref<engine::GameObject> luckyRoot;
    engine::Ref<engine::GameObject> sliderRoot;
    engine::Ref<engine::Transform> powerRoot;
    std::vector<engine::Ref<LuckyItemUI>> itemList;
    float rollTime = 5.0f;
    int currentIndex = 0;
    int stepsLeft = 0;
    float stepDelay = 0.0f;
    float delayIncrement = 0.005f;

    void OnCreate(const std::any& param) override;
    void StartLucky();
    void ShowLucky();
    void EndLucky();

    static constexpr int kSlotCount = 8;
    static void BuildTemplate(engine::GameObject& root);

private:
    engine::Routine Roll();
    void Highlight(int index);
};

} // namespace Game::UI
