/*
 * Shows one level of the pass as a row and turns its clicks into claims. Init stores the table
 * row, and UpdateInfo binds the pass and redraws the widgets from the saved record. Clicks and
 * rewarded ads meet in Claim, which redraws after a grant. BindPass, AdOffered and ClaimLevel are
 * virtual, so a derived row can replace the pass behind the same widgets.
 */
#include "game/activities/SeasonBattlePassItemUI.h"

#include "engine/core/Debug.h"
#include "game/activities/BattlePassRules.h"
#include "game/activities/SeasonBattlePassActivity.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/ads/AdsMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/BattlePassData.h"
#include "game/tables/BattlePassInfo_TableItem.h"
#include "game/tables/BattlePassLevel_TableItem.h"

#include <algorithm>

namespace Game {

namespace {

// The placement of the pass's ad claims.
constexpr auto kBpScene = static_cast<RewardAdScene>(4);
constexpr float kUnlockDelay = 0.3f;
constexpr float kUnlockSeconds = 2.5f;

// The flat array holds the item type first and its number second, so {2, 50} is 50 of type 2. A
// shorter array leaves the cell as it was.
void ShowReward(const engine::Ref<RewardImageUI>& cell, const std::vector<int>& flat) {
    if (cell && flat.size() >= 2)
        cell->LoadRewardInfo(static_cast<ItemType>(flat[0]), flat[1], true, 1.0f, true, false);
}

} // namespace

void SeasonBattlePassItemUI::Awake() {
    UI::HintDialog::Wire(claimLowBtn, this, &SeasonBattlePassItemUI::OnLowRewardClick);
    UI::HintDialog::Wire(claimHighBtn, this, &SeasonBattlePassItemUI::OnHighRewardClick);
    UI::HintDialog::Wire(claimADBtn, this, &SeasonBattlePassItemUI::OnADRewardClick);
}

void SeasonBattlePassItemUI::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SeasonBattlePassItemUI::Show(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// Undoes the season part of the level ID, leaving the level within the season; without a row it is
// 0.
int SeasonBattlePassItemUI::Level() const { return levelRow ? levelRow->lv % BattlePassRules::kPremiumOffset : 0; }

void SeasonBattlePassItemUI::Init(const BattlePassLevel_TableItem* row) {
    levelRow = row;
    // The animator and effects are switched off before the redraw, so a row bound to another level
    // doesn't carry on the previous one's level-up display.
    if (animator) animator->SetEnabled(false);
    Show(effLowObj, false);
    Show(effHighObj, false);
    UpdateInfo();
}

// Needs three things at once: a bound season row, an ad condition that allows this placement, and
// this level in the season's ad list. BindPass must therefore have run first.
bool SeasonBattlePassItemUI::AdOffered() const {
    const AdsConditionMgr* ads = AdsConditionMgr::Instance();
    return passInfo_ && ads && ads->IsShowRewardAd(kBpScene) &&
           std::find(passInfo_->adLevelList.begin(), passInfo_->adLevelList.end(), Level()) !=
               passInfo_->adLevelList.end();
}

bool SeasonBattlePassItemUI::BindPass() {
    seasonPass_ = SeasonBattlePassActivity::Current();
    passData_ = SeasonBattlePassActivity::SeasonRecord();
    passInfo_ = SeasonBattlePassActivity::SeasonRow(passData_);
    if (!passInfo_) return false;
    // The value divides the experience in the fill, so it is kept at 1 or more to rule out a
    // division by zero.
    expLevel_ = std::max(passInfo_->expLevel, 1);
    return true;
}

bool SeasonBattlePassItemUI::ClaimLevel(bool premium) {
    return seasonPass_ && seasonPass_->ClaimLevelReward(Level(), premium);
}

void SeasonBattlePassItemUI::UpdateInfo() {
    if (!BindPass() || !passData_ || !levelRow) return;
    ShowReward(lowRewardUI, levelRow->rewardLowArr);
    ShowReward(highRewardUI, levelRow->rewardHighArr);
    // The lock covers the premium reward until premium is bought.
    if (lockAnim) Show(engine::Ref<engine::GameObject>(lockAnim->gameObject()), !passData_->isBuy);
    const int level = Level();
    if (levelTxt) levelTxt->SetText(std::to_string(level));
    // Only the level after the reached one fills partly. With level 4 reached, 30 experience and
    // 120 per level, rows up to 4 are full, row 5 shows 0.25 and later rows are empty.
    const float fill = level > passData_->level + 1 ? 0.0f
                       : level == passData_->level + 1
                           ? static_cast<float>(passData_->exp) / static_cast<float>(expLevel_)
                           : 1.0f;
    if (levelImage) levelImage->SetFillAmount(fill);
    // An unreached level offers no claim and shows no claimed mark, so all five widgets are hidden
    // and the claim record isn't consulted.
    if (level > passData_->level) {
        Show(claimLowBtn, false);
        Show(claimADBtn, false);
        Show(claimLowObj, false);
        Show(claimHighBtn, false);
        Show(claimHighObj, false);
        return;
    }
    const bool lowClaimed = BattlePassRules::IsClaimed(*passData_, level);
    // The ad button replaces the free claim button, so at most one of the two shows, and neither
    // does once the reward is taken.
    const bool ad = !lowClaimed && AdOffered();
    Show(claimLowObj, lowClaimed);
    Show(claimADBtn, ad);
    Show(claimLowBtn, !lowClaimed && !ad);
    const bool highClaimed = BattlePassRules::IsClaimed(*passData_, BattlePassRules::kPremiumOffset + level);
    Show(claimHighObj, highClaimed);
    // The premium button also shows without premium, because clicking it then opens the premium
    // offer. The red point appears only when the claim would really be granted.
    Show(claimHighBtn, !highClaimed);
    if (!highClaimed) Show(redPointHighObj, passData_->isBuy);
}

// Moves the fill without comparing levels, so it suits only the row that is currently filling; on
// another row it would show a wrong share. It uses the values from the last BindPass.
void SeasonBattlePassItemUI::UpdateLevel() {
    if (levelImage && passData_)
        levelImage->SetFillAmount(static_cast<float>(passData_->exp) / static_cast<float>(expLevel_));
}

void SeasonBattlePassItemUI::ShowLevelUp() {
    if (animator) animator->SetEnabled(true);
    const bool ad = AdOffered();
    // The claim buttons are set without reading the claim record, which fits a level that has only
    // just been reached.
    Show(claimADBtn, ad);
    Show(claimLowBtn, !ad);
    Show(claimHighBtn, true);
    // Switching the object off and on, after enabling the animator, sends it through activation
    // again so the level-up display starts anew.
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void SeasonBattlePassItemUI::ShowPremuim() { StartCoroutine(PlayPremiumUnlock()); }

engine::Routine SeasonBattlePassItemUI::PlayPremiumUnlock() {
    co_await engine::WaitForSeconds(kUnlockDelay);
    if (lockAnim) {
        lockAnim->SetEnabled(true);
        lockAnim->gameObject()->SetActive(false);
        lockAnim->gameObject()->SetActive(true);
    }
    co_await engine::WaitForSeconds(kUnlockSeconds);
    UpdateInfo();
}

void SeasonBattlePassItemUI::Claim(bool premium) {
    // A refused claim leaves the row as it was, since nothing in the record was granted.
    if (ClaimLevel(premium)) UpdateInfo();
}

void SeasonBattlePassItemUI::OnLowRewardClick() { Claim(false); }

void SeasonBattlePassItemUI::OnHighRewardClick() { Claim(true); }

void SeasonBattlePassItemUI::OnADRewardClick() {
    AdsMgr* ads = AdsMgr::Instance();
    if (!ads) return;
    // The ad answers later, when the row may be gone, so the callback holds a Ref and tests it
    // before use.
    engine::Ref<SeasonBattlePassItemUI> self(this);
    ads->ShowRewardVideo(kBpScene, 0, 0, 0, [self](AdShowResult result, int code) {
        if (self) self->OnAdResult(result, code);
    });
}

// A rewarded ad claims the free reward through the same path as the plain button. A failure or a
// missing network opens a hint, and other results are only logged.
void SeasonBattlePassItemUI::OnAdResult(AdShowResult result, int code) {
    engine::Debug::Log(std::string("SeasonBattlePassItemUI adsState = ") + AdShowResultName(result));
    UIMgr* windows = UIMgr::Instance();
    if (result == AdShowResult::Fail && windows)
        windows->Open("NetHintUI", LocalizationMgr::GetTextFormat("AD_loading_failed_toast", std::to_string(code)));
    else if (result == AdShowResult::NoNetWork && windows)
        windows->Open("NetHintUI", LocalizationMgr::GetText("net_failed"));
    else if (result == AdShowResult::Rewarded)
        Claim(false);
}

void SeasonBattlePassItemUI::BuildItem(engine::GameObject& root) {
    BuildWidgets(root, *root.AddComponent<SeasonBattlePassItemUI>());
}

void SeasonBattlePassItemUI::BuildWidgets(engine::GameObject& root, SeasonBattlePassItemUI& item) {
    using UI::WindowBuilder;
    engine::Transform* at = root.transform();
    SeasonBattlePassItemUI* row = &item;
    row->animator = root.AddComponent<engine::Animator>();
    row->levelTxt = WindowBuilder::Label("Level", at, {0, 0}, {120, 80}, 44);
    row->levelImage = WindowBuilder::Panel("LevelFill", at, {0, -60}, {120, 20}, engine::Color::green());
    // Builds a reward cell from the shared template and returns its component, so both rewards
    // differ only in name and position.
    auto cell = [at](const char* name, engine::Vector2 position) {
        engine::GameObject* object = engine::GameObject::Create(name, at);
        RewardImageUI::BuildTemplate(*object);
        // From the row's centre: the list pins its rows by their top-left corner.
        static_cast<engine::RectTransform*>(object->transform())->SetAnchoredPosition(position);
        return engine::Ref<RewardImageUI>(object->GetComponent<RewardImageUI>());
    };
    row->lowRewardUI = cell("LowReward", {-300, 0});
    row->highRewardUI = cell("HighReward", {300, 0});
    row->claimLowBtn = WindowBuilder::TextButton("ClaimLowBtn", at, {-300, -80}, {200, 60}, "Claim");
    // Takes the same place as the free claim button, which works because UpdateInfo and
    // ShowLevelUp show only one of them.
    row->claimADBtn = WindowBuilder::TextButton("ClaimADBtn", at, {-300, -80}, {200, 60}, "AD");
    row->claimHighBtn = WindowBuilder::TextButton("ClaimHighBtn", at, {300, -80}, {200, 60}, "Claim");
    row->claimLowObj = WindowBuilder::Label("ClaimedLow", at, {-300, 0}, {200, 60}, 40, "OK")->gameObject();
    row->claimHighObj = WindowBuilder::Label("ClaimedHigh", at, {300, 0}, {200, 60}, 40, "OK")->gameObject();
    row->effLowObj = WindowBuilder::Rect("EffLow", at, {-300, 0}, {200, 200})->gameObject();
    row->effHighObj = WindowBuilder::Rect("EffHigh", at, {300, 0}, {200, 200})->gameObject();
    row->redPointLowObj = WindowBuilder::Panel("RedLow", at, {-200, 60}, {30, 30}, engine::Color::red())->gameObject();
    row->redPointHighObj = WindowBuilder::Panel("RedHigh", at, {400, 60}, {30, 30}, engine::Color::red())->gameObject();
    auto* lock = WindowBuilder::Panel("Lock", at, {300, 0}, {200, 200}, engine::Color(0, 0, 0, 0.5f));
    // The lock panel overlaps the premium claim button, so it must not catch clicks, or the button
    // beneath couldn't open the premium offer.
    lock->raycastTarget = false;
    row->lockAnim = lock->gameObject()->AddComponent<engine::Animator>();
}

} // namespace Game
