/*
 * Fills one line of the odds list from a wheel table row and the round's saved data. The
 * percentage comes from the table, while the reward and the claimed mark come from the round,
 * joined by the row's id. BuildTemplate creates the cell, text and overlay that Init later fills.
 */
#include "game/activities/BrickCarnivalRateItemUI.h"

#include "engine/text/Format.h"
#include "game/activities/SpinWheelRecord.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/SpinData.h"
#include "game/tables/SpinReward_TableItem.h"

namespace Game {

void BrickCarnivalRateItemUI::Init(const SpinReward_TableItem* row, const SpinData& data) {
    rewardRow = row;
    if (!row) return;
    // Hidden first, so a line filled again shows no reward of its earlier row when the new one has
    // no record or no reward type.
    for (const auto& cell : rewardList)
        if (cell) cell->gameObject()->SetActive(false);
    if (!data.rewardDic.Contains(row->id)) return;
    const SpinRewardData& slot = *data.rewardDic.At(row->id);
    if (slot.rewardType1 > 0 && !rewardList.empty() && rewardList[0]) {
        rewardList[0]->gameObject()->SetActive(true);
        rewardList[0]->LoadRewardInfo(static_cast<ItemType>(slot.rewardType1), slot.rewardVal1, false, 1.0f, true,
                                      false);
    }
    isClaimed = SpinWheelRecord::Contains(data.rewardIdList, row->id);
    if (claimObj) claimObj->SetActive(isClaimed);
    // The table's display value is printed as it stands, without any calculation from weights: 12
    // reads "12%".
    if (rateTxt) rateTxt->SetText(engine::Format("{0}%", row->weightShow));
}

void BrickCarnivalRateItemUI::BuildTemplate(engine::GameObject& root) {
    using UI::WindowBuilder;
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({800, 200});
    root.layer = 5;
    auto* item = root.AddComponent<BrickCarnivalRateItemUI>();
    item->animator = root.AddComponent<engine::Animator>();
    engine::GameObject* cell = engine::GameObject::Create("Reward", root.transform());
    RewardImageUI::BuildTemplate(*cell);
    cell->transform()->SetLocalPosition({-250, 0, 0});
    item->rewardList.push_back(cell->GetComponent<RewardImageUI>());
    item->rateTxt = WindowBuilder::Label("Rate", root.transform(), {200, 0}, {300, 80}, 44);
    item->claimObj = WindowBuilder::Panel("Claimed", root.transform(), {0, 0}, {800, 200}, engine::Color(0, 0, 0, 0.5f))
                         ->gameObject();
    item->claimObj->SetActive(false);
}

} // namespace Game
