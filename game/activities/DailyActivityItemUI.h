#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/types/ItemType.h"

#include <cstdint>

namespace Game {

// One step cell of the daily activity's track: its reward, finished mark and animations.
class DailyActivityItemUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> rewardObj, finishObj, closeObj, promoteBtnObj;
    engine::Ref<engine::Animator> itemAnim, rewardAnim;
    engine::Ref<engine::ui::Text> rewardNumText;
    engine::Ref<engine::ui::Image> rewardImg, progressImg;
    engine::Ref<engine::ui::Button> rewardBtn;
    ItemType itemType = ItemType::Undefine;
    std::int32_t count = 0;

    // Shows the reward's icon and its count text (for items shown by picture only with showCount).
    void LoadRewardInfo(ItemType type, std::int32_t amount, bool showCount);
    // A treasure box's cell opens the tip of what the box may hold.
    void OnRewardBtnClick();

    // A cell of the track under the parent at x.
    static DailyActivityItemUI* Build(engine::Transform* parent, float x);

protected:
    void Awake() override;
};

} // namespace Game
