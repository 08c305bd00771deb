/*
 * Plays the points gained since the last showing and offers each reward on the way. Start loads
 * the stage and runs PlayProgress, which counts addCount down point by point and stops at the
 * first reward step. Claim then pays that step, takes its point off and opens the reward popup,
 * and closing the popup leads through AfterClaim either back into PlayProgress or out. Without a
 * reward the continue button ends the panel. The saved addCount is thus the shared state that
 * tells what is left to play.
 */
#include "game/activities/DailyActivityUI.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/DailyActivity.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/ads/RewardVideoRequest.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/ServerTimeMgr.h"
#include "game/save/DailyActivityData.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/DailyActivity_TableItem.h"
#include "game/ui/PlayerGetRewardUI.h"

namespace Game {

namespace {

constexpr float kCellSpacing = 130.0f;

void PlaySound(const std::string& clip) {
    if (Audio::SoundEffectManager* sounds = Audio::SoundEffectManager::Instance()) sounds->Item("UI").Play(clip);
}

// The animator is enabled first because Build leaves it without a state to play and the other code
// may have it switched off.
void PlayState(const engine::Ref<engine::Animator>& animator, const std::string& state) {
    if (!animator) return;
    animator->SetEnabled(true);
    animator->Play(state);
}

bool WindowOpen(const char* name) {
    const UIMgr* windows = UIMgr::Instance();
    return windows && windows->FindEntry(name);
}

} // namespace

void DailyActivityUI::Awake() {
    UI::HintDialog::Wire(claimBtn, this, &DailyActivityUI::OnClaimBtnClick);
    UI::HintDialog::Wire(adBtn, this, &DailyActivityUI::OnADBtnClick);
    UI::HintDialog::Wire(continueBtn, this, &DailyActivityUI::Exit);
}

void DailyActivityUI::Start() {
    ActivityMgr* activities = ActivityMgr::Instance();
    activity =
        activities ? dynamic_cast<DailyActivity*>(activities->GetActivity(ActivityType::DailyActivity)) : nullptr;
    record = activity ? activity->record : nullptr;
    stageRow = activity ? activity->StageRow() : nullptr;
    if (!activity || !record || !stageRow) {
        Exit(); // nothing to show: the reward screen goes on
        return;
    }
    const AdsConditionMgr* adRules = AdsConditionMgr::Instance();
    // Set before the cells are filled and the progress starts, since both derive the reward's size
    // from it.
    adEnabled = adRules && adRules->IsShowRewardAd(RewardAdScene::DailyActivity);
    FillRewardCells();
    RefreshCountdown();
    // Nothing new to show means leaving at once, so the panel does not wait for a click.
    if (record->addCount > 0)
        StartCoroutine(PlayProgress());
    else
        Exit();
}

void DailyActivityUI::FillRewardCells() {
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        DailyActivityItemUI* cell = itemList[i].get();
        if (!cell) continue;
        const int step = static_cast<int>(i) + 1;
        const std::optional<RewardItem> reward = activity->GetRewardAt(step);
        if (!reward) {
            if (cell->rewardObj) cell->rewardObj->SetActive(false);
            continue;
        }
        // Without ads the reward is tripled from the start, so the cell is loaded with the tripled
        // count, in line with what PlayProgress and Claim use.
        cell->LoadRewardInfo(reward->itemType, adEnabled ? reward->count : reward->count * 3, false);
        if (!activity->IsRewardClaimed(step)) continue;
        PlayState(cell->itemAnim, "Normal");
        if (cell->finishObj) cell->finishObj->SetActive(true);
        if (cell->closeObj) cell->closeObj->SetActive(true);
    }
}

void DailyActivityUI::RefreshCountdown() {
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    if (timeTxt && record && time) timeTxt->SetText(GameUtils::FormatTimeSpan(record->endTime - time->UtcNow()));
}

void DailyActivityUI::Update() {
    countdownSeconds_ += engine::Time::deltaTime();
    if (countdownSeconds_ < 1.0f) return;
    RefreshCountdown();
    // Subtracting a second instead of setting 0 keeps the remainder: 1.02 becomes 0.02, so the
    // ticks do not drift.
    countdownSeconds_ -= 1.0f;
}

void DailyActivityUI::ShowButtons(bool claim, bool ad, bool proceed) {
    if (claimBtn) claimBtn->gameObject()->SetActive(claim);
    if (adBtn) adBtn->gameObject()->SetActive(ad);
    if (continueBtn) continueBtn->gameObject()->SetActive(proceed);
}

void DailyActivityUI::MarkDirty() {
    if (PlayerMgr* player = PlayerMgr::Instance()) player->MarkDirty(SyncDataKind::DailyActivityData);
}

engine::Routine DailyActivityUI::PlayProgress() {
    // Reset on each run, because an ad watched for the previous reward has left it true.
    tripled = !adEnabled;
    pendingRewards.clear();
    ShowButtons(false, false, false);
    const int maxCount = stageRow->maxCount;
    // The points played before: a stageCount of 7 with an addCount of 2 gives 5, and with a
    // maxCount of 10 the bar starts at 0.5 and grows by 0.1 per point.
    int shown = record->stageCount - record->addCount;
    const float stepFill = 1.0f / static_cast<float>(maxCount);
    if (progressImg) progressImg->SetFillAmount(static_cast<float>(shown) / static_cast<float>(maxCount));
    if (scrollRect) scrollRect->SetNormalizedPosition(0, static_cast<float>(shown + 1) / static_cast<float>(maxCount));
    for (int i = 0; i < shown && i < static_cast<int>(itemList.size()); ++i)
        if (itemList[static_cast<std::size_t>(i)]) PlayState(itemList[static_cast<std::size_t>(i)]->itemAnim, "Normal");
    co_await engine::WaitForSeconds(kStepPause);
    // One pass plays one point. It ends when no point is left or at a step with a reward, whose
    // point stays in addCount until Claim takes it off.
    while (record->addCount > 0) {
        PlaySound("progress_UP1");
        for (int i = 0; i < kFillSteps; ++i) {
            if (progressImg) progressImg->SetFillAmount(progressImg->fillAmount() + stepFill / kFillSteps);
            co_await engine::WaitForSeconds(kFillStepSeconds);
        }
        // Before the increment, shown is the 0-based index of the cell being opened; after it, the
        // 1-based step that GetRewardAt expects.
        if (shown < static_cast<int>(itemList.size()) && itemList[static_cast<std::size_t>(shown)])
            PlayState(itemList[static_cast<std::size_t>(shown)]->itemAnim, "Open");
        PlaySound("progress_UP");
        ++shown;
        // Sets the exact fraction, so that rounding in the small additions does not build up from
        // point to point.
        if (progressImg) progressImg->SetFillAmount(static_cast<float>(shown) / static_cast<float>(maxCount));
        if (std::optional<RewardItem> reward = activity->GetRewardAt(shown)) {
            if (tripled) reward->count *= 3;
            pendingRewards.push_back(*reward);
            // Tells Claim how far to pay. Points after this step are still in stageCount, and
            // without the limit their rewards would be granted too.
            shownStep_ = shown;
            if (shown - 1 < static_cast<int>(itemList.size()) && itemList[static_cast<std::size_t>(shown - 1)])
                if (const auto& anim = itemList[static_cast<std::size_t>(shown - 1)]->rewardAnim)
                    anim->SetEnabled(true);
            break;
        }
        // Taken off and marked dirty point by point, so that a panel closed midway does not replay
        // the points already shown.
        record->addCount -= 1;
        MarkDirty();
    }
    co_await engine::WaitForSeconds(kStepPause);
    if (!pendingRewards.empty()) {
        // The ad button appears only with ads enabled; without them the claim already pays three
        // times the count.
        ShowButtons(true, adEnabled, false);
        co_return;
    }
    ShowButtons(false, false, true);
    record->addCount = 0;
    MarkDirty();
}

void DailyActivityUI::Claim() {
    // Hiding the buttons first keeps a second click from claiming again and taking off another
    // point.
    ShowButtons(false, false, false);
    // Only the step on screen is claimed: a later step gets its own offer.
    activity->ClaimRewards(tripled, shownStep_);
    if (!pendingRewards.empty()) {
        // After an ad, pendingRewards still holds the single count, so two copies are added for
        // the popup: a reward of 5 is listed as 5, 5, 5 while ClaimRewards granted 15. Without ads
        // PlayProgress has already multiplied the count.
        if (tripled && adEnabled) pendingRewards.insert(pendingRewards.end(), 2, pendingRewards.front());
        UIMgr* windows = UIMgr::Instance();
        auto* popup = windows ? dynamic_cast<UI::PlayerGetRewardUI*>(windows->Open("PlayerGetRewardUI", pendingRewards))
                              : nullptr;
        // The popup may close after this panel is gone, so the callback checks its own reference
        // before it starts the routine.
        engine::Ref<DailyActivityUI> self(this);
        if (popup)
            popup->OnCloseAction = [self] {
                if (self) self->StartCoroutine(self->AfterClaim());
            };
    }
    // Takes off the point that PlayProgress left standing when it stopped at the reward.
    // AfterClaim reads the lowered count to decide whether to go on.
    record->addCount -= 1;
    MarkDirty();
}

engine::Routine DailyActivityUI::AfterClaim() {
    if (record->addCount > 0) {
        StartCoroutine(PlayProgress());
        co_return;
    }
    // The pause before each check gives the window time to open; WaitWhile would pass at once if
    // it were not there yet. Exit thus comes after both the box and the collected rewards have
    // been closed.
    co_await engine::WaitForSeconds(kWindowWait);
    co_await engine::WaitWhile([] { return WindowOpen("OpenBoxUI"); });
    co_await engine::WaitForSeconds(kWindowWait);
    co_await engine::WaitWhile([] { return WindowOpen("RewardCollectUI"); });
    Exit();
}

void DailyActivityUI::OnADBtnClick() {
    RewardVideoRequest::Show(RewardAdScene::DailyActivity, "DailyActivityUI", this, [this] { OnVideoRewarded(); });
}

void DailyActivityUI::OnAdResult(AdShowResult result, int code) {
    RewardVideoRequest::HandleResult("DailyActivityUI", result, code, [this] { OnVideoRewarded(); });
}

void DailyActivityUI::OnVideoRewarded() {
    // Has to be set before Claim, which passes it on to ClaimRewards and reads it for the popup.
    tripled = true;
    Claim();
}

void DailyActivityUI::Exit() {
    if (onExit) onExit();
}

DailyActivityUI* DailyActivityUI::Build(engine::Transform* parent, int steps) {
    using UI::WindowBuilder;
    engine::RectTransform* root = WindowBuilder::Rect("DailyActivityUI", parent, {0, 0}, {1000, 700});
    // Awake wires the three buttons, so they must exist before the object is activated at the end.
    root->gameObject()->SetActive(false); // woken once its parts are in place
    auto* panel = root->gameObject()->AddComponent<DailyActivityUI>();
    panel->timeTxt = WindowBuilder::Label("TimeText", root, {0, 280}, {600, 70}, 40);
    engine::RectTransform* view = WindowBuilder::Rect("Track", root, {0, 60}, {960, 220});
    panel->scrollRect = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    panel->scrollRect->vertical = false;
    engine::RectTransform* content =
        WindowBuilder::Rect("Content", view, {0, 0}, {kCellSpacing * static_cast<float>(steps), 220});
    panel->scrollRect->content = content;
    // As wide as the content, so one step of fill matches one cell. For 10 steps both are 1300
    // wide and the cells run from -585 to 585, centred in their 130-wide slots.
    panel->progressImg = WindowBuilder::Panel("ProgressImg", content, {0, -90},
                                              {kCellSpacing * static_cast<float>(steps), 20}, engine::Color::green());
    panel->progressImg->SetFillAmount(0.0f);
    const float first = -kCellSpacing * static_cast<float>(steps - 1) / 2.0f;
    for (int i = 0; i < steps; ++i)
        panel->itemList.emplace_back(DailyActivityItemUI::Build(content, first + kCellSpacing * static_cast<float>(i)));
    panel->claimBtn = WindowBuilder::TextButton("ClaimBtn", root, {-200, -220}, {340, 110}, "Claim");
    panel->adBtn = WindowBuilder::TextButton("AdBtn", root, {200, -220}, {340, 110}, "Claim x3");
    // Sits in the middle, between the places of the other two, as it is not shown together with
    // them.
    panel->continueBtn = WindowBuilder::TextButton("ContinueBtn", root, {0, -220}, {340, 110}, "Continue");
    panel->ShowButtons(false, false, false);
    root->gameObject()->SetActive(true);
    return panel;
}

} // namespace Game
