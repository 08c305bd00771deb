#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/collection/NewSetReveal.h"

#include <functional>
#include <string>
#include <vector>

namespace Game {
class Model_TableItem;
}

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
    // Downloads the model's box assets ("PexoBox{id}", "UIPexoBox{id}") with the download window, then runs `then`.
    void CheckBox(const Model_TableItem& model, std::function<void()> then);
    // A failed download offers "net_failed" with a retry; cancelling closes the reveal.
    void DownloadBoxAssets(const std::vector<std::string>& boxes, const std::string& package,
                           std::function<void()> then);
    void StartReveal();
    void SetupReveal();

    bool highQuality_ = false;
    int quality_ = 0;
};

} // namespace Game::UI
