/*
 * Offers level-up rewards, either directly or for watching an ad, and settles them through one of
 * two exits. GrantRewards adds them to the player and opens the reward pop-up, while GiveUp drops
 * them after a confirmation. Both exits clear the pending reward level, run OnCloseAction and
 * close the window. Ad results and the dialog's answer arrive through callbacks that hold an
 * engine::Ref and test it first, since the window may be gone by then.
 */
#include "game/ui/PlayerLvUpRewardUI.h"

#include "engine/core/Debug.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/ads/AdsMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/NetHintUI.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/UIScreenBlur.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/NetRetryUI.h"
#include "game/save/PlayerLvUpUI.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/PlayerGetRewardItem.h"
#include "game/ui/PlayerGetRewardUI.h"

namespace Game::UI {

namespace {

void ShowNetHint(const std::string& text) {
    if (auto* hint = dynamic_cast<NetHintUI*>(UIMgr::Instance()->Open("NetHintUI"))) hint->ShowMessage(text, nullptr);
}

// An unset object or one without a Button is passed over, so a template may leave a button out.
void WireButton(const engine::Ref<engine::GameObject>& object, std::function<void()> call) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::ui::Button>()) button->onClick.AddListener(std::move(call));
}

} // namespace

void PlayerLvUpRewardUI::Awake() {
    WireButton(cliamBtnObj, [this] { OnCliamBtnClick(); });
    WireButton(adBtnObj, [this] { OnADBtnClick(); });
    WireButton(skipBtnObj, [this] { OnCloseBtnClick(); });
}

void PlayerLvUpRewardUI::OnCreate(const std::any& param) {
    if (const auto* list = std::any_cast<std::vector<RewardItem>>(&param)) rewardList = *list;
    FillRewardCells(rewardList);
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("GetReward");
    // Without an AdsConditionMgr no ad is offered and the claim button shows. Claiming excludes
    // the ad and skip pair, so the player sees one choice or the other.
    const bool offerAd =
        AdsConditionMgr::Instance() && AdsConditionMgr::Instance()->IsShowRewardAd(RewardAdScene::LevelUpBonus);
    if (cliamBtnObj) cliamBtnObj->SetActive(!offerAd);
    if (adBtnObj) adBtnObj->SetActive(offerAd);
    if (skipBtnObj) skipBtnObj->SetActive(offerAd);
}

void PlayerLvUpRewardUI::FillRewardCells(const std::vector<RewardItem>& rewards) {
    for (const RewardItem& reward : rewards) PlayerGetRewardItem::CreateCell(rewardRoot, reward);
}

void PlayerLvUpRewardUI::ClearPendingRewardLevel() {
    PlayerMgr* player = PlayerMgr::Instance();
    if (!player || !player->GetPlayerData()) return;
    player->GetPlayerData()->playerInfo.playerRewardLv = 0;
    // Marked after the write, so that a sync set off by it finds the zero.
    player->MarkDirty(SyncDataKind::PlayerInfo);
}

void PlayerLvUpRewardUI::GrantRewards() {
    PlayerMgr* player = PlayerMgr::Instance();
    if (player)
        for (const RewardItem& reward : rewardList)
            player->AddReward(reward.itemType, reward.count, RewardSource::UpLevel, false);
    // The pending level is cleared once the rewards have been added, and the pop-up opens after
    // both, so it shows what the player has already received.
    ClearPendingRewardLevel();
    if (player) player->GetFinishSessionState().levelRewardClaimed = true;
    PlayerLvUpUI::ReportRewardClaims(rewardList);
    if (auto* shown = dynamic_cast<PlayerGetRewardUI*>(UIMgr::Instance()->Open("PlayerGetRewardUI", rewardList))) {
        // This window closes below without waiting for the pop-up, so the callback captures
        // nothing from it. PlayerLvUpUI is left open here until the pop-up's close action runs.
        shown->OnCloseAction = [] {
            if (AnalyticsReports* analytics = AnalyticsReports::Get())
                analytics->ReportEvent("brick_click", {{"type", "18"}, {"state", "5"}});
            UIMgr::Instance()->Close("PlayerLvUpUI");
        };
    }
    if (OnCloseAction) OnCloseAction();
    Close();
}

void PlayerLvUpRewardUI::OnADBtnClick() {
    AdsMgr* ads = AdsMgr::Instance();
    if (!ads) return;
    engine::Ref<PlayerLvUpRewardUI> self = this;
    ads->ShowRewardVideo(RewardAdScene::LevelUpBonus, 0, 0, 0, [self](AdShowResult result, int code) {
        if (self) self->OnAdResult(result, code);
    });
}

void PlayerLvUpRewardUI::OnAdResult(AdShowResult result, int code) {
    engine::Debug::Log(std::string("PlayerLvUpRewardUI adsState = ") + AdShowResultName(result));
    switch (result) {
    case AdShowResult::Fail:
        ShowNetHint(LocalizationMgr::GetTextFormat("AD_loading_failed_toast", code));
        break;
    case AdShowResult::NoNetWork:
        ShowNetHint(LocalizationMgr::GetText("net_failed"));
        break;
    case AdShowResult::Rewarded:
        // HasClose keeps a reward result that arrives after the window has closed from granting on
        // top of an exit already taken.
        if (!HasClose()) GrantRewards();
        break;
    // Other results change nothing, so the window stays as it is and the player can choose again.
    default:
        break;
    }
}

// Skipping gives up the rewards, so the player is asked first; GiveUp runs from the dialog's
// callback and not from the click itself.
void PlayerLvUpRewardUI::OnCloseBtnClick() {
    engine::Ref<PlayerLvUpRewardUI> self = this;
    if (auto* confirm = dynamic_cast<NetRetryUI*>(UIMgr::Instance()->Open(NetRetryUI::kWindowName)))
        confirm->ShowMessage(
            LocalizationMgr::GetText("LevelUP_tips_giveup_choice"),
            [self] {
                if (self) self->GiveUp();
            },
            nullptr);
}

// Adds no rewards and leaves levelRewardClaimed untouched. No reward pop-up follows, so
// PlayerLvUpUI is closed right here instead of from a pop-up's close action.
void PlayerLvUpRewardUI::GiveUp() {
    if (OnCloseAction) OnCloseAction();
    UIMgr::Instance()->Close("PlayerLvUpUI");
    ClearPendingRewardLevel();
    Close();
}

void PlayerLvUpRewardUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 58, true);
    UIScreenBlur::AddTo(root)->isBlur = true;
    auto* window = root.AddComponent<PlayerLvUpRewardUI>();
    auto* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {1000, 900}, engine::Color(1, 0.97f, 0.9f, 1));
    window->countText = WindowBuilder::Label("CountText", panel->transform(), {0, 360}, {900, 90}, 52);
    auto* cells = WindowBuilder::Rect("RewardRoot", panel->transform(), {0, 60}, {940, 300});
    auto* layout = cells->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = 20.0f;
    layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    window->rewardRoot = cells;
    window->cliamBtnObj =
        WindowBuilder::TextButton("ClaimButton", panel->transform(), {0, -300}, {360, 120}, "Claim")->gameObject();
    // Sits on the same spot as the claim button, which works because OnCreate activates just one
    // of the two.
    window->adBtnObj =
        WindowBuilder::TextButton("AdButton", panel->transform(), {0, -300}, {360, 120}, "Watch")->gameObject();
    window->skipBtnObj =
        WindowBuilder::TextButton("SkipButton", panel->transform(), {0, -400}, {260, 80}, "No, thanks")->gameObject();
    auto* hand = WindowBuilder::Hand(panel->transform(), {150, -380}, {85, 100});
    hand->gameObject()->SetActive(false);
    window->HandObj = hand->gameObject();
}

} // namespace Game::UI
