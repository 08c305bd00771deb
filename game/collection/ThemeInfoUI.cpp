/*
 * Runs the window laid over a theme scene, from arrival to the switch back home. OnCreate takes
 * the visit's arguments from the scene logic, counts the theme's finished sets and then shows
 * either the normal view or the start of a celebration, depending on the visit's mode. The
 * celebration goes on when PlayProgressAniEnd is called, and its coroutine ends by showing the
 * continue button. Reward clicks pass through the ad rules before the claim, and the ways out meet
 * in LeaveWith, which does its work behind the switch curtain.
 */
#include "game/collection/ThemeInfoUI.h"

#include "game/collection/ModelRewardUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/activities/CardBoxMgr.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/ads/AdsMgr.h"
#include "game/collection/ThemeCameraOpt.h"
#include "game/collection/ThemeLogicScene.h"
#include "game/collection/ThemeSceneRoot.h"
#include "game/core/GameHost.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/reports/AttributionReports.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerItemCatalog.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PowerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/StoryDialogueMgr.h"
#include "game/ui/IconAtlas.h"

namespace Game::UI {

namespace {

// OnCreate plays the theme dialogue only between these two steps: 10 must be finished and 13 not
// yet. OnEvent waits for the end of 13.
constexpr int kGuideAfterTheme = 13;
constexpr int kGuideBeforeTheme = 10;
constexpr int kMaxAttributedClaims = 5;

void PlayUISound(const std::string& clip) {
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play(clip);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Does nothing if the group, its animator or the named state is absent, so a template without
// animations, such as the one built below, still works.
void PlayState(const engine::Ref<engine::GameObject>& group, const std::string& state) {
    if (auto* animator = group ? group->GetComponent<engine::Animator>() : nullptr;
        animator && animator->HasState(state))
        animator->Play(state);
}

engine::GameObject* Group(const char* name, engine::Transform* parent, engine::Vector2 position, const char* text) {
    engine::RectTransform* rect = WindowBuilder::Rect(name, parent, position, {600, 120});
    WindowBuilder::Label("Text", rect, {0, 0}, {600, 120}, 56, text);
    return rect->gameObject();
}

} // namespace

void ThemeInfoUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 10, false);
    auto* window = root.AddComponent<ThemeInfoUI>();
    engine::Transform* top =
        WindowBuilder::Panel("Top", root.transform(), {0, 820}, {1000, 220}, engine::Color(1, 1, 1, 0.85f))
            ->transform();
    window->ThemeNameText = WindowBuilder::Label("ThemeNameText", top, {-150, 50}, {650, 90}, 60);
    window->ProgressText = WindowBuilder::Label("ProgressText", top, {-150, -50}, {300, 70}, 48);
    window->RewardProgressImg =
        WindowBuilder::Panel("RewardProgressImg", top, {-150, -100}, {600, 20}, engine::Color(0.3f, 0.75f, 0.35f, 1));
    // ShowProgress drives this bar through its fill amount, hence the Filled type.
    window->RewardProgressImg->type = engine::ui::ImageType::Filled;
    engine::ui::Image* rewardRoot =
        WindowBuilder::Panel("RewardRootObj", top, {330, 0}, {260, 200}, engine::Color(1, 0.9f, 0.6f, 1));
    window->RewardRootObj = rewardRoot->gameObject();
    window->rewardBtn = WindowBuilder::TextButton("RewardBtnObj", rewardRoot->transform(), {0, 10}, {200, 140}, "");
    window->RewardBtnObj = window->rewardBtn->gameObject();
    window->RewardIconImg = WindowBuilder::Panel("RewardIconImg", window->RewardBtnObj->transform(), {0, 15}, {96, 96},
                                                 engine::Color(1, 1, 1, 1));
    window->RewardNumText =
        WindowBuilder::Label("RewardNumText", window->RewardBtnObj->transform(), {0, -50}, {200, 50}, 40);
    window->RedPointObj = WindowBuilder::Panel("RedPointObj", window->RewardBtnObj->transform(), {90, 60}, {40, 40},
                                               engine::Color(0.9f, 0.15f, 0.1f, 1))
                              ->gameObject();
    window->ADPointObj =
        WindowBuilder::Label("ADPointObj", window->RewardBtnObj->transform(), {-80, 60}, {60, 40}, 32, "AD")
            ->gameObject();
    window->PromoteBtnObj =
        WindowBuilder::Rect("PromoteBtnObj", rewardRoot->transform(), {0, -80}, {60, 60})->gameObject();
    window->FinishRootObj = Group("FinishRootObj", top, {330, 0}, "All collected!");
    window->FinishOneRootObj = Group("FinishOneRootObj", root.transform(), {0, 300}, "One more set!");
    window->FinishAllRootObj = Group("FinishAllRootObj", root.transform(), {0, 300}, "Theme complete!");
    window->HandObj = Group("HandObj", root.transform(), {0, -600}, "Tap a model");
    window->closeBtn = WindowBuilder::TextButton("CloseBtnObj", root.transform(), {-400, -820}, {200, 120}, "Back");
    window->CloseBtnObj = window->closeBtn->gameObject();
    window->continueBtn =
        WindowBuilder::TextButton("ContinueRootObj", root.transform(), {0, -700}, {420, 140}, "Continue");
    window->ContinueRootObj = window->continueBtn->gameObject();
    // The celebration groups and the continue button start hidden; the coroutines reveal them, and
    // ShowFinishSet relies on the first two being off.
    for (const auto& group : {window->FinishOneRootObj, window->FinishAllRootObj, window->ContinueRootObj})
        group->SetActive(false);
}

void ThemeInfoUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(rewardBtn, this, &ThemeInfoUI::OnRewardBtnClick);
    HintDialog::Wire(continueBtn, this, &ThemeInfoUI::OnContinueBtnClick);
    HintDialog::Wire(closeBtn, this, &ThemeInfoUI::OnCloseBtnClick);
}

void ThemeInfoUI::OnCreate(const std::any& param) {
    SceneLoadMgr* scenes = SceneLoadMgr::Instance();
    auto* logic = scenes ? dynamic_cast<ThemeLogicScene*>(scenes->CurrentLogic()) : nullptr;
    // The pointer form of any_cast gives null when the parameter holds anything but an int, so a
    // wrong argument leaves the window unfilled instead of throwing.
    const int* id = std::any_cast<int>(&param);
    if (!logic || !id) return;
    // Must be set before Mode() is asked, since Mode() reads these arguments and answers None
    // without them.
    args_ = logic->SwitchArgs();
    themeId_ = *id;
    TableMgr* tables = TableMgr::Instance();
    theme_ = tables ? tables->themeTable.GetItemByID(themeId_) : nullptr;
    ShowReward();
    if (ThemeNameText && theme_) ThemeNameText->SetText(LocalizationMgr::GetThemeText(theme_->tid_name));
    // Both views below read `finished_` and `total_`, so the count has to come first.
    CountSets();
    if (Mode() == ThemeSceneMode::FinishSet)
        ShowFinishSet();
    else if (Mode() == ThemeSceneMode::Normal)
        ShowNormal();
    // The hand hint shows only while the PartFinish stat is exactly 1, and is hidden again at 2.
    SetShown(HandObj, PlayerAccess::Stat(StatKey::PartFinish) == 1);
    PlayerMgr* player = PlayerMgr::Instance();
    if (player && player->IsGuideFinished(kGuideBeforeTheme) && !player->IsGuideFinished(kGuideAfterTheme)) {
        if (StoryDialogueMgr* stories = StoryDialogueMgr::Instance()) stories->ShowDialogue(7);
        // Marked finished as soon as the dialogue is requested, so a later visit does not show it
        // again.
        player->FinishGuide(kGuideAfterTheme);
    }
    PlayUISound("open_UI");
}

// Only the first entry of the reward list is shown. Item rewards and treasure boxes hide the
// amount, and a box turns on the promote object instead.
void ThemeInfoUI::ShowReward() {
    if (!theme_ || theme_->rewardList.empty() || !RewardNumText) return;
    const RewardItem& first = theme_->rewardList.front();
    const bool cosmetic = PlayerItemCatalog::IsItemReward(first.itemType);
    const bool box = first.itemType == ItemType::TREASURE_BOX;
    if (RewardIconImg) RewardIconImg->sprite = IconAtlas::Icon(PlayerMgr::GetItemIconName(first.itemType));
    RewardNumText->gameObject()->SetActive(!cosmetic && !box);
    if (!cosmetic && !box) RewardNumText->SetText(std::to_string(first.count));
    SetShown(PromoteBtnObj, box);
}

// Recounts from the save each time. A set without a record counts towards the total but not as
// finished; with no set list both numbers end at 0.
void ThemeInfoUI::CountSets() {
    CardBoxMgr* boxes = CardBoxMgr::Instance();
    PlayerMgr* player = PlayerMgr::Instance();
    const std::vector<std::int32_t>* sets = boxes ? boxes->GetThemeSetIds(themeId_) : nullptr;
    total_ = sets ? static_cast<float>(sets->size()) : 0.0f;
    finished_ = 0.0f;
    if (!sets || !player) return;
    for (const std::int32_t id : *sets) {
        const SetData* record = player->GetSetData(id);
        if (record && record->isFinish) finished_ += 1.0f;
    }
}

void ThemeInfoUI::ShowProgress(float done) {
    // The guard avoids dividing by zero for a theme without sets. Three of four sets give a fill
    // of 0.75.
    if (RewardProgressImg) RewardProgressImg->SetFillAmount(total_ > 0.0f ? done / total_ : 0.0f);
    if (ProgressText) ProgressText->SetText(engine::Format("{0}/{1}", done, total_));
}

bool ThemeInfoUI::CanClaim() const {
    PlayerMgr* player = PlayerMgr::Instance();
    return player && player->CanClaimThemeReward(themeId_);
}

void ThemeInfoUI::ShowNormal() {
    ShowProgress(finished_);
    SetShown(ContinueRootObj, false);
    SetShown(CloseBtnObj, true);
    // Comparing floats for equality works here because both hold whole numbers, built from a size
    // and steps of 1.
    SetShown(FinishRootObj, finished_ == total_);
    PlayerMgr* player = PlayerMgr::Instance();
    SetShown(RewardRootObj, player && !player->IsThemeRewardClaimed(themeId_));
    const bool claimable = CanClaim();
    if (claimable) {
        AdsConditionMgr* rules = AdsConditionMgr::Instance();
        // Exactly one marker is turned on for a claimable reward: the AD label if the rules ask
        // for an ad, otherwise the red dot. Without the rules object no ad is required, which
        // matches the choice in OnRewardBtnClick.
        const bool adRequired = rules && rules->IsShowRewardAd(RewardAdScene::SeriesComplete);
        SetShown(RedPointObj, !adRequired);
        SetShown(ADPointObj, adRequired);
    }
    if (auto* animator = RewardBtnObj ? RewardBtnObj->GetComponent<engine::Animator>() : nullptr)
        animator->SetEnabled(claimable);
    if (ThemeSceneRoot* root = SceneRoot()) {
        if (finished_ < total_)
            root->ChangeNormalBgMat();
        else
            root->ChangeFinishBgMat();
    }
    // The open counter and the report below cover only themes of type 0; the view itself is
    // already complete at this point.
    if (!theme_ || theme_->themeType != 0) return;
    const int opened = PlayerAccess::AddStat(StatKey::OpenMainThemeScene);
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_open_ui_series", {{"type", "1"},
                                                        {"chapter", std::to_string(theme_->chapter)},
                                                        {"P_number", std::to_string(opened)},
                                                        {"series", std::to_string(themeId_)}});
}

// Prepares the moment before the celebration: both exits and the reward are hidden and model
// clicks are off, so the player waits for the sequence to end.
void ThemeInfoUI::ShowFinishSet() {
    if (ThemeSceneRoot* root = SceneRoot()) {
        root->SetModelCanClick(false);
        root->ChangeNormalBgMat();
    }
    for (const auto& group : {ContinueRootObj, FinishRootObj, CloseBtnObj, RewardRootObj}) SetShown(group, false);
    // CountSets has already included the set just completed, so one is taken off to show the
    // earlier state. With 5 of 8 finished the bar starts at 4/8, a fill of 0.5, and
    // PlayProgressAniEnd moves it to 0.625.
    ShowProgress(finished_ - 1.0f);
}

void ThemeInfoUI::PlayProgressAniEnd() {
    ShowProgress(finished_); // the new set now counts
    // The last set of the theme gets the long celebration, and an earlier one the short.
    StartCoroutine(finished_ < total_ ? OneMoreRoutine() : AllCollectedRoutine());
}

// The tip appears after 0.5 seconds and the continue button 2.5 seconds later, 3 seconds from the
// start. That button is the way out on this path, as ShowFinishSet hid the close button.
engine::Routine ThemeInfoUI::OneMoreRoutine() {
    co_await engine::WaitForSeconds(0.5);
    SetShown(FinishOneRootObj, true);
    PlayState(FinishOneRootObj, "IncreasedAnimRoot");
    PlayUISound("collectTips");
    co_await engine::WaitForSeconds(2.5);
    SetShown(ContinueRootObj, true);
}

// Waits add up: the banner comes at 0.5 seconds, the boom at 1.5, the collected badge at 3.5 and
// the continue button at 5.5. Changing one wait shifts everything after it.
engine::Routine ThemeInfoUI::AllCollectedRoutine() {
    co_await engine::WaitForSeconds(0.5);
    SetShown(FinishAllRootObj, true);
    PlayState(FinishAllRootObj, "FinishAnimRoot");
    PlayUISound("collectTips");
    co_await engine::WaitForSeconds(1.0);
    PlayUISound("celebrate_boom");
    co_await engine::WaitForSeconds(2.0);
    SetShown(FinishRootObj, true);
    PlayState(FinishRootObj, "AllCollectionIconRoot");
    PlayUISound("allCollection");
    co_await engine::WaitForSeconds(2.0);
    SetShown(ContinueRootObj, true);
}

void ThemeInfoUI::OnCollectAllAniCallBack() {
    if (ThemeSceneRoot* root = SceneRoot()) root->ChangeFinishBgMat();
}

void ThemeInfoUI::OnRewardBtnClick() {
    engine::Debug::Log("OnRewardBtnClick");
    // An unclaimable reward never reaches the ad path. If it is a treasure box, the click opens a
    // tip with the box's count; for other rewards it does nothing.
    if (!CanClaim()) {
        if (theme_ && !theme_->rewardList.empty() && theme_->rewardList.front().itemType == ItemType::TREASURE_BOX) {
            if (UIMgr* windows = UIMgr::Instance()) windows->Open("RewardBoxTipUI", theme_->rewardList.front().count);
        }
        return;
    }
    AdsConditionMgr* rules = AdsConditionMgr::Instance();
    // Asks the rules again at click time instead of relying on the marker ShowNormal set. Without
    // a rules object the reward is claimed straight away.
    if (!rules || !rules->IsShowRewardAd(RewardAdScene::SeriesComplete)) {
        ClaimReward();
        return;
    }
    // The ad's result can arrive after this window has gone, so the callback holds a Ref and tests
    // it before calling back.
    engine::Ref<ThemeInfoUI> self(this);
    if (AdsMgr* ads = AdsMgr::Instance())
        ads->ShowRewardVideo(RewardAdScene::SeriesComplete, 0, 0, 0, [self](AdShowResult result, int code) {
            if (self) self->OnAdResult(result, code);
        });
}

// Only Rewarded leads to a claim. Fail and NoNetWork open a hint when the window manager exists,
// and other results are just logged.
void ThemeInfoUI::OnAdResult(AdShowResult result, int code) {
    engine::Debug::Log("ThemeInfoUI adsState = " + std::string(AdShowResultName(result)));
    UIMgr* windows = UIMgr::Instance();
    if (result == AdShowResult::Fail && windows) {
        windows->Open("NetHintUI", engine::Format(LocalizationMgr::GetText("AD_loading_failed_toast"), code));
    } else if (result == AdShowResult::NoNetWork && windows) {
        windows->Open("NetHintUI", LocalizationMgr::GetText("net_failed"));
    } else if (result == AdShowResult::Rewarded) {
        const int claims = PlayerAccess::AddStat(StatKey::GetThemeSeriesCount);
        // Claims made through an ad are reported one by one up to the fifth, with the number in
        // the event name, such as brick_claim_series_3; from the sixth on nothing is sent.
        if (AttributionReports* attribution = AttributionReports::Get(); attribution && claims <= kMaxAttributedClaims)
            attribution->ReportEvent(engine::Format("brick_claim_series_{0}", claims), "1");
        ClaimReward();
    }
}

void ThemeInfoUI::ClaimReward() {
    PlayerMgr* player = PlayerMgr::Instance();
    // The reward group is hidden only if the player data accepts the claim; otherwise the button
    // stays for another try.
    if (player && player->ClaimThemeReward(themeId_)) SetShown(RewardRootObj, false);
}

void ThemeInfoUI::OnContinueBtnClick() {
    Close();
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_click", {{"type", "19"}, {"state", "12"}});
    UIMgr* windows = UIMgr::Instance();
    // The model reward screen leads on when it is left; without it the visit ends here.
    auto* reward = windows ? dynamic_cast<ModelRewardUI*>(windows->Open("ModelRewardUI")) : nullptr;
    if (!reward) {
        Leave();
        return;
    }
    // This window is already closed when the action runs, so the mode and arguments are captured
    // by value and LeaveWith is static. Capturing `this` would tie the exit to the closed window.
    reward->OnExitAction = [mode = Mode(), args = args_] { LeaveWith(mode, args); };
}

void ThemeInfoUI::OnCloseBtnClick() {
    Close();
    Leave();
}

void ThemeInfoUI::Leave() { LeaveWith(Mode(), args_); }

void ThemeInfoUI::LeaveWith(ThemeSceneMode mode, const std::shared_ptr<SceneSwitchArgs>& args) {
    GameHost* host = GameHost::Get();
    // Mode None means OnCreate never received arguments, so there is no visit to leave and no
    // curtain is raised.
    if (!host || mode == ThemeSceneMode::None) return;
    host->ShowSwitchUI([mode, args] {
        SceneLoadMgr* scenes = SceneLoadMgr::Instance();
        if (!scenes) return;
        // After a completed set the reward screen is closed and the saved unlimited time applied
        // before the home scene is entered with the visit's own arguments. A normal visit builds
        // new arguments that name the theme library.
        if (mode == ThemeSceneMode::FinishSet) {
            if (UIMgr* windows = UIMgr::Instance()) windows->Close("ModelRewardUI");
            if (PowerMgr* power = PowerMgr::Instance()) power->ApplySavedUnlimitedTime();
            scenes->EnterHomeScene(0, args, false);
        } else {
            scenes->EnterHomeScene(
                0, std::make_shared<SceneSwitchArgs>("ThemeLibraryUI", std::any(), ThemeSceneMode::Normal), false);
        }
    });
}

void ThemeInfoUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    const int* guide = std::any_cast<int>(&arg);
    // Checks the event id as well as the argument, since other events may also carry an int. Once
    // step 13 ends, the camera control and model clicks are switched on.
    if (id != GameEventId::GUIDE_END || !guide || *guide != kGuideAfterTheme) return;
    if (ThemeSceneRoot* root = SceneRoot()) {
        root->SetThemeCameraOpt(true);
        root->SetModelCanClick(true);
    }
}

// Searches the scene on each call instead of caching, so callers must handle null when no root is
// present.
ThemeSceneRoot* ThemeInfoUI::SceneRoot() const { return engine::FindObjectOfType<ThemeSceneRoot>(); }

} // namespace Game::UI
