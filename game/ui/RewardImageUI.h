#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/types/ItemType.h"

namespace Game {

// The reusable reward cell of shops, activities, inbox, theme and pack screens: the kind's
// icon or preview, its count or name, a tip button for treasure boxes and a finished mark.
class RewardImageUI : public engine::MonoBehaviour {
public:
    // The label's size under a count, and under a name (a set's, an avatar item's) that must fit on one line.
    static constexpr int kCountFontSize = 40;
    static constexpr int kNameFontSize = 28;
    engine::Ref<engine::ui::Text> RewardNumText;
    engine::Ref<engine::ui::Image> rewardImg;
    engine::Ref<engine::GameObject> RewardBtnObj;
    engine::Ref<engine::GameObject> PromoteBtnObj;
    engine::Ref<engine::GameObject> PlayerAvatorRootObj;
    engine::Ref<engine::GameObject> BoxRootObj;
    engine::Ref<engine::GameObject> finishObj;
    ItemType rewardType = ItemType::Undefine;
    int rewardVal = 0;
    engine::Ref<engine::GameObject> rewardObj;

    void LoadRewardInfo(ItemType type, int val, bool showAvatorName, float scale, bool isMask, bool isNativeSize);
    // The model's box picture "Textures/Box/UI_Box{id}" on the image (built-in resources).
    static void LoadUIBoxTexture(engine::ui::Image* image, int modelId);
    void OnRewardBtnClick();
    void SetFinishShow(bool show) {
        if (finishObj) finishObj->SetActive(show);
    }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void ShowText(const std::string& text);
    // "UI/PlayerImageBox" under the box root with the model's picture, and the model's name.
    void ShowSetBox(int modelId);
    // The item's preview under the avatar root, and its label.
    void ShowAvatar(ItemType type, int id, bool isMask, bool isNativeSize);
};

} // namespace Game
