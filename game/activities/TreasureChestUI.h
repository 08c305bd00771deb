#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "game/core/types/AdShowResult.h"
#include "game/core/types/RewardItem.h"
#include "game/core/window/UIObject.h"
#include "game/ui/MenuData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

// The set chest page of the menu: opens a chest with a key (standard odds), with diamonds or
// after a rewarded video (diamond odds), grants the roll and lists the sets a chest may hold.
class TreasureChestUI : public UIObject {
public:
    static constexpr int keyCost = 1;
    static constexpr int diamondCost = 20;
    static constexpr float kGuideDelay = 0.5f;
    static constexpr float kKeyHintPeriod = 5.0f;
    static constexpr float kBestOfferDelay = 1.5f;

    std::optional<UI::MenuData> menuData;
    std::vector<std::int32_t> setIds;
    engine::Ref<engine::GameObject> buyRootObj, chestRootObj, soldOutRootObj, diamondRootObj, buyBtnObj, adBtnObj,
        diamondBtnObj, buyDiamondShopBtn, redPointObj;
    engine::Ref<engine::ui::Text> keyText, diamondText, boxCostTxt, needDiamondText;
    engine::Ref<engine::Animator> uiAnimator;
    engine::Ref<engine::ui::LoopListView> mChestInfoListView;
    engine::Ref<engine::ui::Button> buyBtn, adBtn, diamondBtn, infoBtn, addDiamondBtn;

    // Takes the menu's data, fills the counts, buttons and set list, schedules the guide and key hint.
    void OnCreate(const std::any& param) override;
    // The currency event refreshes the counts and the red dot.
    void OnEvent(GameEventId id, const std::any& arg) override;
    void OnRefresh() override;

    // Spends a key and opens a chest with the standard odds; a hint without a key.
    void OnBuyBtnClick();
    // Spends diamonds and opens a chest with the diamond odds; a hint and the best offer without them.
    void OnDiamondBtnClick();
    // Shows a rewarded video; a rewarded one opens a chest with the diamond odds.
    void OnAdBtnClick();
    // Hides the menu's bottom bar and shows the odds window.
    void OnInfoBtnClick();
    void OnAddDiamondBtnClick();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void OpenChest(bool byDiamond);
    void GrantChestSet(std::int32_t setId);
    void OnAdResult(AdShowResult result, int code);
    // The grant of a watched video.
    void OnVideoRewarded();
    void ReportOpening(const RewardItem& first, bool byDiamond);
    void RefreshButtons();
    void RefreshCurrencies();
    void RefreshSoldOut();
    void RefreshRedPoint();
    void RefreshSetList();
    void ShowChestGuide();
    void CheckKeyHint();
    engine::Routine BestOfferLater();
    engine::ui::LoopListViewItem* SetNameItem(engine::ui::LoopListView& view, int index);
};

} // namespace Game
