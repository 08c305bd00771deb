/*
 * Lets the player pay diamonds to skip the remaining levels of a pass. BindPass stores the pass's
 * cost and skip as two callbacks, and the rest of the window reaches the pass's price and purchase
 * only through them, so a derived window can bind another pass. OnCreate fills the texts after a
 * successful bind, and CURRENCY events keep the diamond count current. Confirming either skips and
 * closes at once, or shows a tip and closes after a delayed offer.
 */
#include "game/activities/SeasonBattlePassSkipLevelUI.h"

#include "game/activities/SeasonBattlePassActivity.h"
#include "game/core/GiftOffers.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/BattlePassData.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/BattlePassInfo_TableItem.h"

namespace Game {

namespace {
constexpr int kShopTabDiamond = 1;
}

void SeasonBattlePassSkipLevelUI::Awake() {
    UIObject::Awake();
    UI::HintDialog::Wire(okBtn, this, &SeasonBattlePassSkipLevelUI::OnOkBtnClick);
    UI::HintDialog::Wire(addDiamondBtn, this, &SeasonBattlePassSkipLevelUI::OnAddDiamondBtnClick);
    UI::HintDialog::Wire(closeBtn, this, &SeasonBattlePassSkipLevelUI::OnCloseBtnClick);
}

// Both callbacks are set together or not at all, which is why OnOkBtnClick tests only skipCost.
// They hold a plain pointer to the activity, so it must outlive their use.
bool SeasonBattlePassSkipLevelUI::BindPass() {
    SeasonBattlePassActivity* pass = SeasonBattlePassActivity::Current();
    if (!pass || !SeasonBattlePassActivity::SeasonRow(SeasonBattlePassActivity::SeasonRecord())) return false;
    skipCost = [pass] { return pass->GetSkipAllCost(); };
    skipAll = [pass] { return pass->SkipAllLevels(); };
    return true;
}

// Shows the distance to the top level: with maxLevel 30 and level 12 the text gets 18. The record
// is read only once a row was found for it.
void SeasonBattlePassSkipLevelUI::ShowLevels() {
    const BattlePassData* record = SeasonBattlePassActivity::SeasonRecord();
    const BattlePassInfo_TableItem* row = SeasonBattlePassActivity::SeasonRow(record);
    if (levelTxt && row)
        levelTxt->SetText(LocalizationMgr::GetTextFormat("Activity_BP_pop_skiptext", row->maxLevel - record->level));
}

void SeasonBattlePassSkipLevelUI::OnCreate(const std::any&) {
    if (!BindPass()) return;
    ShowLevels();
    if (costTxt) costTxt->SetText(std::to_string(skipCost()));
    RefreshDiamonds();
}

void SeasonBattlePassSkipLevelUI::RefreshDiamonds() {
    if (const PlayerMgr* player = PlayerMgr::Instance(); player && diamondTxt)
        diamondTxt->SetText(std::to_string(player->GetDiamonds()));
}

void SeasonBattlePassSkipLevelUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    if (id == GameEventId::CURRENCY) RefreshDiamonds();
}

void SeasonBattlePassSkipLevelUI::OnAddDiamondBtnClick() {
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("ShopUI", kShopTabDiamond);
}

void SeasonBattlePassSkipLevelUI::OnOkBtnClick() {
    if (!skipCost) return;
    // The cost is asked for again at the press, so the check uses the current price and not the
    // one written into costTxt when the window opened. A cost of 0 or less means there is nothing
    // to buy, and the press does nothing.
    const std::int32_t cost = skipCost();
    const PlayerMgr* player = PlayerMgr::Instance();
    if (cost <= 0 || !player) return;
    // Having exactly the cost is enough. With 120 diamonds and a cost of 300 the tip opens, and
    // the window stays until OfferAndClose ends.
    if (player->GetDiamonds() < cost) {
        if (UIMgr* windows = UIMgr::Instance())
            windows->Open("GameTipsUI", LocalizationMgr::GetText("Purchase_diamond_tips"));
        StartCoroutine(OfferAndClose());
        return;
    }
    skipAll();
    Close();
}

// Waits kOfferDelay, 1.5 seconds, so the tip can be read before the offer comes up. The window
// closes last, whether or not there is a GiftOffers object.
engine::Routine SeasonBattlePassSkipLevelUI::OfferAndClose() {
    co_await engine::WaitForSeconds(kOfferDelay);
    if (GiftOffers* gifts = GiftOffers::Get()) gifts->ShowBestOffer(kShopTabDiamond, 0);
    Close();
}

void SeasonBattlePassSkipLevelUI::BuildFrame(engine::GameObject& root, SeasonBattlePassSkipLevelUI& window) {
    using UI::WindowBuilder;
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 800}, engine::Color::white());
    engine::Transform* at = panel->transform();
    window.levelTxt = WindowBuilder::Label("Levels", at, {0, 250}, {700, 80}, 40);
    window.costTxt = WindowBuilder::Label("Cost", at, {0, 50}, {300, 80}, 48);
    // The diamonds and their top-up at the top left, clear of the close button.
    window.diamondTxt = WindowBuilder::Label("Diamonds", at, {-280, 330}, {200, 60}, 36);
    window.addDiamondBtn = WindowBuilder::TextButton("AddDiamondBtn", at, {-130, 330}, {80, 80}, "+");
    window.okBtn = WindowBuilder::TextButton("OkBtn", at, {0, -250}, {400, 120}, "OK");
    window.closeBtn = WindowBuilder::TextButton("CloseBtn", at, {400, 350}, {100, 100}, "X");
}

void SeasonBattlePassSkipLevelUI::BuildTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, 130, true);
    BuildFrame(root, *root.AddComponent<SeasonBattlePassSkipLevelUI>());
}

} // namespace Game
