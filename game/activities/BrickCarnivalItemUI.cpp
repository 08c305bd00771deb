/*
 * Drives one slot of a reward wheel, from binding it to the round's data to lighting it up and
 * marking it claimed. The slot's place among its siblings links the methods: Init stores it,
 * SetHighlight changes it, and switching the highlight off or claiming restores it, so Init has to
 * run first. Build creates the parts that the other methods fill.
 */
#include "game/activities/BrickCarnivalItemUI.h"

#include "game/activities/SpinWheelRecord.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/SpinData.h"
#include "game/tables/SpinReward_TableItem.h"
#include "game/tables/TableMgr.h"

namespace Game {

void BrickCarnivalItemUI::Init(std::int32_t id, const SpinData& data) {
    spinRewardId = id;
    // Only the address is kept, so the data has to outlive the slot's use of it.
    spinData = &data;
    TableMgr* tables = TableMgr::Instance();
    rewardRow = tables ? tables->spinRewardTable.GetItemByID(id) : nullptr;
    if (!rewardRow) return;
    // Has to be read while the slot is not highlighted, or the raised place would be stored as its
    // home.
    siblingIndex = transform()->GetSiblingIndex();
    for (const auto& cell : rewardList)
        if (cell) cell->gameObject()->SetActive(false);
    if (!data.rewardDic.Contains(id)) return;
    const SpinRewardData& slot = *data.rewardDic.At(id);
    if (slot.rewardType1 > 0 && !rewardList.empty() && rewardList[0]) {
        rewardList[0]->gameObject()->SetActive(true);
        rewardList[0]->LoadRewardInfo(static_cast<ItemType>(slot.rewardType1), slot.rewardVal1, true, 1.0f, true,
                                      false);
    }
    isClaimed = SpinWheelRecord::Contains(data.rewardIdList, id);
    if (claimObj) claimObj->SetActive(isClaimed);
}

void BrickCarnivalItemUI::PlayState(const char* state) {
    if (!animator || !animator->HasState(state)) return;
    animator->SetEnabled(true);
    // Time 0 starts the state from its beginning, also when the light returns to the same slot.
    animator->Play(state, 0, 0.0f);
}

void BrickCarnivalItemUI::SetHighlight(bool on) {
    PlayState(on ? kSpinState : kSpinHideState);
    // Later siblings are drawn on top, so the last place keeps the slot above its neighbours.
    if (on)
        transform()->SetAsLastSibling();
    else
        transform()->SetSiblingIndex(siblingIndex);
}

void BrickCarnivalItemUI::ClaimReward() {
    isClaimed = true;
    if (claimObj) claimObj->SetActive(true);
    transform()->SetSiblingIndex(siblingIndex);
}

void BrickCarnivalItemUI::ShowSpinStop() { PlayState(kSpinStopState); }

BrickCarnivalItemUI* BrickCarnivalItemUI::Build(engine::Transform* parent, engine::Vector2 position) {
    using UI::WindowBuilder;
    auto* root = WindowBuilder::Panel("Slot", parent, position, {220, 260}, engine::Color(1, 1, 1, 0.9f));
    auto* slot = root->gameObject()->AddComponent<BrickCarnivalItemUI>();
    slot->animator = root->gameObject()->AddComponent<engine::Animator>();
    engine::GameObject* cell = engine::GameObject::Create("Reward", root->transform());
    RewardImageUI::BuildTemplate(*cell);
    slot->rewardList.push_back(cell->GetComponent<RewardImageUI>());
    auto* claimed =
        WindowBuilder::Panel("Claimed", root->transform(), {0, 0}, {220, 260}, engine::Color(0, 0, 0, 0.6f));
    // The overlay covers the whole slot and must not catch pointer hits.
    claimed->raycastTarget = false;
    claimed->gameObject()->SetActive(false);
    slot->claimObj = claimed->gameObject();
    return slot;
}

} // namespace Game
