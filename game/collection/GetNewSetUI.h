#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/collection/NewSetReveal.h"

#include <vector>

namespace Game::UI {

// The new-set reveal: a timeline opens the raffle box onto the set's box; high-quality sets
// hand over to "GetHighQualitytUI"; closing returns where the set came from and flies the box
// to the library button.
class GetNewSetUI : public NewSetReveal {
public:
    static constexpr double kTimelineDelay = 0.1;
    static constexpr double kHandOverClose = 2.0;
    static constexpr float kSkipAnimatorSpeed = 1000.0f;

    engine::Ref<engine::Animator> BoxAnimator;
    engine::Ref<engine::Transform> cardBoxRoot;
    engine::Ref<engine::GameObject> packEffObj, boomEffObj, HandObj;
    std::vector<engine::Ref<engine::GameObject>> packEffList, bgEffList;

    static void BuildTemplate(engine::GameObject& root);

    void OnCreate(const std::any& param) override;
    // From the timeline: a high-quality set hands over to its own window.
    void CheckSetQuality();
    // Jumps the timeline to its end; only once the box exists.
    void OnSkipBtnClick();
    // Returns by source and flies the box; without a box it only closes.
    void OnCloseBtnClick();

    bool highQuality() const { return highQuality_; }
    int quality() const { return quality_; }

protected:
    void Awake() override;

private:
    void StartReveal();
    void SetupReveal();

    bool highQuality_ = false;
    int quality_ = 0;
};

} // namespace Game::UI
