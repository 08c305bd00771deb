/*
 * Builds one cell of the track and fills it with a reward. Build puts the parts together on an
 * inactive object and wakes it at the end, LoadRewardInfo can then be called again whenever the
 * cell stands for another step, and a click on the reward uses the type and count it stored last.
 * Finished marks, reward visibility and animators are driven from outside by the progress bar and
 * the panel.
 */
#include "game/activities/DailyActivityItemUI.h"

#include "engine/text/Format.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerItemCatalog.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/RewardBoxTipUI.h"

#include <string>

namespace Game {

namespace {

// A treasure box shows a name in place of its amount, and UNLIMIT_POWER puts the localized minute
// unit behind the number; other types show the bare number.
std::string CountText(ItemType type, std::int32_t amount) {
    if (type == ItemType::TREASURE_BOX) return LocalizationMgr::GetText("Reward_shortname_chest");
    if (type == ItemType::UNLIMIT_POWER)
        return engine::Format("{0}{1}", amount, LocalizationMgr::GetText("time_unit_min"));
    return std::to_string(amount);
}

} // namespace

// Needs rewardBtn to be set already, which is why Build keeps the object inactive until the button
// exists.
void DailyActivityItemUI::Awake() { UI::HintDialog::Wire(rewardBtn, this, &DailyActivityItemUI::OnRewardBtnClick); }

void DailyActivityItemUI::LoadRewardInfo(ItemType type, std::int32_t amount, bool showCount) {
    itemType = type;
    count = amount;
    // Hidden first because cells are reused: the mark of an earlier treasure box would otherwise
    // stay on the next reward.
    if (promoteBtnObj) promoteBtnObj->SetActive(false);
    if (rewardNumText) {
        if (type == ItemType::SET || PlayerItemCatalog::IsItemReward(type)) {
            // These types have just the label's visibility changed; its text is not updated. The
            // other types show their text whatever showCount says.
            rewardNumText->gameObject()->SetActive(showCount);
        } else {
            rewardNumText->SetText(CountText(type, amount));
            rewardNumText->gameObject()->SetActive(true);
            if (type == ItemType::TREASURE_BOX && promoteBtnObj) promoteBtnObj->SetActive(true);
        }
    }
    if (rewardImg) rewardImg->sprite = UI::IconAtlas::Icon(PlayerMgr::GetItemIconName(type));
}

void DailyActivityItemUI::OnRewardBtnClick() {
    // Uses what the last LoadRewardInfo stored; a cell not loaded yet still has the Undefine type
    // and ignores the click.
    if (itemType != ItemType::TREASURE_BOX) return;
    UIMgr* windows = UIMgr::Instance();
    auto* tip = windows ? dynamic_cast<UI::RewardBoxTipUI*>(windows->Open("RewardBoxTipUI", count)) : nullptr;
    if (tip && rewardImg) tip->SetTipPos(rewardImg->transform()->position(), true);
}

DailyActivityItemUI* DailyActivityItemUI::Build(engine::Transform* parent, float x) {
    using UI::WindowBuilder;
    engine::RectTransform* root = WindowBuilder::Rect("DailyActivityItemUI", parent, {x, 0}, {120, 160});
    root->gameObject()->SetActive(false); // woken once its parts are in place
    auto* cell = root->gameObject()->AddComponent<DailyActivityItemUI>();
    cell->itemAnim = root->gameObject()->AddComponent<engine::Animator>();
    cell->progressImg = WindowBuilder::Panel("Progress", root, {0, -60}, {120, 16}, engine::Color::green());
    cell->progressImg->SetFillAmount(0.0f);
    cell->finishObj = WindowBuilder::Panel("Finish", root, {0, -60}, {120, 16}, engine::Color::yellow())->gameObject();
    auto* reward = WindowBuilder::Panel("Reward", root, {0, 20}, {100, 100}, engine::Color::white());
    cell->rewardObj = reward->gameObject();
    cell->rewardAnim = reward->gameObject()->AddComponent<engine::Animator>();
    cell->rewardImg = reward;
    cell->rewardBtn = reward->gameObject()->AddComponent<engine::ui::Button>();
    // The label and the two marks below hang under the reward panel, so hiding rewardObj hides
    // them too. The Finish panel hangs under the root, over the same rectangle as Progress, and
    // stays visible for steps without a reward.
    cell->rewardNumText = WindowBuilder::Label("RewardNumText", reward->transform(), {0, -40}, {110, 40}, 28);
    cell->closeObj =
        WindowBuilder::Panel("Close", reward->transform(), {0, 0}, {100, 100}, engine::Color::gray())->gameObject();
    cell->promoteBtnObj =
        WindowBuilder::Panel("Promote", reward->transform(), {40, 40}, {30, 30}, engine::Color::blue())->gameObject();
    for (const engine::Ref<engine::GameObject>& mark : {cell->finishObj, cell->closeObj, cell->promoteBtnObj})
        mark->SetActive(false);
    root->gameObject()->SetActive(true);
    return cell;
}

} // namespace Game
