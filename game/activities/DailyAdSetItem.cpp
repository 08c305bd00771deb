/*
 * Runs one slot of the daily ad set window, from its first look to the grant of its reward.
 * InitItemInfo has to run first, because it stores the row, slot, reward and ad count that the
 * other methods read. A click plays a video, OnAdResult counts a rewarded one in DailyAdSetMgr,
 * and either PlaySegmentFill or OnAdResult itself then advances the reward index and calls
 * ClaimSlotReward. The claim grants through GrantSlot and sends the refresh event that makes the
 * window play its transition. Watch counts and the reward index live in the manager's store, so
 * they outlast the slot object.
 */
#include "game/activities/DailyAdSetItem.h"

#include "engine/core/Debug.h"
#include "game/activities/DailyAdSetMgr.h"
#include "game/activities/DailyAdSetUI.h"
#include "game/ads/AdsMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/types/EntranceType.h"
#include "game/core/types/NewSetPopupArgs.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/PlayerGetRewardUI.h"
#include "game/ui/RewardImageUI.h"

#include <string>

namespace Game {

namespace {

// Segment builds its objects under these same names. If one side is renamed alone, Find returns
// null and the finished mark or the fill animation silently stays away.
constexpr const char* kFinishedMark = "ProgressRoot/progressFinish";
constexpr const char* kSegmentRoot = "ProgressRoot";

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void SetShown(const engine::Ref<engine::ui::Text>& text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

// The animator sits on the segment's ProgressRoot child, not on the segment itself. A missing
// segment, child or animator gives null, which PlaySegmentFill tests for.
engine::Animator* SegmentAnimator(const engine::Ref<engine::GameObject>& segment) {
    engine::Transform* root = segment ? segment->transform()->Find(kSegmentRoot) : nullptr;
    return root ? root->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

void RefreshMainButton() {
    if (UIMgr* windows = UIMgr::Instance())
        windows->SendEvent(GameEventId::MAIN_SCREEN_REFRESH, EntranceType::DailyAdSet);
}

void SendRefresh() {
    if (UIMgr* windows = UIMgr::Instance()) windows->SendEvent(GameEventId::DAILY_AD_SET_REFESH, {});
}

DailyAdSetMgr* Module() { return DailyAdSetMgr::Instance(); }

// Gives 0 without the manager, but passes on the manager's -1 for a saved index outside today's
// list. The segment loop and PlaySegmentFill's index check both treat that -1 as nothing to show.
int Watched(int slot) {
    const DailyAdSetMgr* module = Module();
    return module ? module->GetWatchedAdCount(slot) : 0;
}

} // namespace

void DailyAdSetItem::Awake() { UI::HintDialog::Wire(adBtn, this, &DailyAdSetItem::OnAdBtnClick); }

void DailyAdSetItem::InitItemInfo(std::int32_t rowId, int slot, int k, const RewardItem& slotReward, std::int32_t ads) {
    setRowId = rowId;
    slotIndex = slot;
    reward = slotReward;
    adsRequired = ads;
    ShowAdsLeft();
    ShowRewardIcon();
    if (itemAni) itemAni->SetEnabled(false);
    // With k = 1, slot 0 shows as claimed, slot 1 as current and slot 2 as locked.
    ShowLook(slot < k, slot == k);
    // Passing true lets the current slot catch up: if its stored count already reaches
    // adsRequired, the reward is granted here without another video. Slots with a single ad skip
    // this, since OnAdResult claims them without waiting for a fill.
    if (slot == k && adsRequired > 1) SetAdSetProgressInfo(true);
}

// Shows what remains, not what was watched: 3 ads required and 1 watched gives 2.
void DailyAdSetItem::ShowAdsLeft() {
    if (adNumText)
        adNumText->SetText(
            LocalizationMgr::GetTextFormat("ActivityAD_model_tips", std::to_string(adsRequired - Watched(slotIndex))));
}

void DailyAdSetItem::ShowRewardIcon() {
    if (!reward || !itemText) return;
    if (reward->itemType != ItemType::SET) {
        itemText->SetText(std::to_string(reward->count));
        // The template's icon: the kind's picture, so that the count says what it counts.
        if (itemImg) itemImg->sprite = UI::IconAtlas::Icon(PlayerMgr::GetItemIconName(reward->itemType));
        return;
    }
    // For a set, count is an id and not an amount. It picks the box texture here and the model row
    // whose name is shown below, so printing it as a number would mislead the player.
    RewardImageUI::LoadUIBoxTexture(itemImg.get(), reward->count);
    TableMgr* tables = TableMgr::Instance();
    if (const Model_TableItem* model = tables ? tables->modelTable.GetItemByID(reward->count) : nullptr)
        itemText->SetText(LocalizationMgr::GetNameText(model->tid_name));
}

void DailyAdSetItem::ShowLook(bool claimed, bool current) {
    // A bar makes sense only for the slot in play, and only when it takes more than one ad to
    // fill.
    const bool bar = current && adsRequired > 1;
    SetShown(redPointObj, current);
    SetShown(lockObj, !claimed && !current);
    SetShown(getImageObj, claimed);
    SetShown(adBtn, current);
    SetShown(adNumText, bar);
    SetShown(progressObj, bar);
}

// Lists the visible segments in the order they fill, so that entry i belongs to ad i + 1. Two ads
// use the first and last segment, three add one middle segment, and four add every middle one. Any
// other ad count leaves the list empty.
void DailyAdSetItem::BuildSegments() {
    progressSegments.clear();
    SetShown(firstProgressObj, true);
    SetShown(lastProgressObj, true);
    if (adsRequired < 2 || adsRequired > 4) return;
    progressSegments.push_back(firstProgressObj);
    const std::size_t middle = adsRequired == 3 ? 1 : adsRequired == 4 ? spiltObjsList.size() : 0;
    for (std::size_t i = 0; i < spiltObjsList.size(); ++i) {
        // Middle segments beyond the needed number are hidden, so the bar shows one segment per
        // ad.
        SetShown(spiltObjsList[i], i < middle);
        if (i < middle && spiltObjsList[i]) progressSegments.push_back(spiltObjsList[i]);
    }
    progressSegments.push_back(lastProgressObj);
}

void DailyAdSetItem::ShowFinished(const engine::Ref<engine::GameObject>& segment) {
    if (engine::Transform* mark = segment ? segment->transform()->Find(kFinishedMark) : nullptr)
        mark->gameObject()->SetActive(true);
}

void DailyAdSetItem::SetAdSetProgressInfo(bool grant) {
    DailyAdSetMgr* module = Module();
    // Once the row's set is obtained there is nothing left to show. GrantSlot marks the row before
    // the refresh event goes out, so the transition that follows does not bring back the bar
    // ClaimSlotReward has just hidden.
    if (spiltObjsList.empty() || !module || module->IsSetObtained(setRowId)) return;
    SetShown(progressObj, adsRequired > 1);
    SetShown(adNumText, adsRequired > 1);
    SetShown(redPointObj, true);
    BuildSegments();
    const int watched = Watched(slotIndex);
    // Bounded by both numbers: a count above the number of segments must not index past the list.
    for (int i = 0; i < watched && i < static_cast<int>(progressSegments.size()); ++i)
        ShowFinished(progressSegments[static_cast<std::size_t>(i)]);
    // The window's transition passes false and stops here, so replaying the look of a slot cannot
    // grant its reward a second time.
    if (!grant || watched < adsRequired) return;
    // A fill counted before the window went away: the reward is granted now.
    module->AdvanceRewardIndex();
    GrantSlot();
    ShowLook(true, false);
}

// Hands out the reward without touching the reward index or opening a pop-up; the callers do that
// around it. Without a stored reward or a manager it does nothing.
void DailyAdSetItem::GrantSlot() {
    DailyAdSetMgr* module = Module();
    if (!reward || !module) return;
    if (PlayerMgr* player = PlayerMgr::Instance())
        player->AddReward(reward->itemType, reward->count, RewardSource::DailyFreeSet, false);
    if (reward->itemType != ItemType::SET) return;
    module->AddObtainedSet(setRowId, true);
    // The obtained row drops out of tomorrow's list, so the following row slides into its
    // position. The flag tells PickTodaySet to keep the index; stepping it as well would skip a
    // row.
    module->SetToNextFlag(1);
    RefreshMainButton();
}

void DailyAdSetItem::PlayItemAni(const std::string& state) {
    if (!itemAni) return;
    itemAni->SetEnabled(true);
    itemAni->Play(state);
}

// Looks the window up on each call instead of keeping a pointer, so an ad result or a fill that
// ends after the window has gone simply does nothing here.
void DailyAdSetItem::SetWindowCloseActive(bool shown) {
    UIMgr* windows = UIMgr::Instance();
    if (auto* window = windows ? windows->FindWindow<DailyAdSetUI>() : nullptr) window->SetCloseBtnActive(shown);
}

void DailyAdSetItem::OnAdBtnClick() {
    AdsMgr* ads = AdsMgr::Instance();
    if (!ads) return;
    // Keeps the player from closing the window while the video and the claim are under way. Paths
    // that end the attempt have to show the button again: a failure, a video closed without a
    // reward, a fill with ads still to go, and the claim.
    SetWindowCloseActive(false);
    engine::Ref<DailyAdSetItem> self(this);
    ads->ShowRewardVideo(RewardAdScene::DailyAdSet, 0, 0, 0, [self](AdShowResult result, int code) {
        if (self) self->OnAdResult(result, code);
    });
}

// Handles several results for one video, such as Open, then Rewarded, then Close. rewarded_
// carries what happened between these calls.
void DailyAdSetItem::OnAdResult(AdShowResult result, int code) {
    engine::Debug::Log(std::string("DailyActivityUI adsState = ") + AdShowResultName(result));
    UIMgr* windows = UIMgr::Instance();
    if (result == AdShowResult::Fail || result == AdShowResult::NoNetWork) {
        SetWindowCloseActive(true);
        if (windows)
            windows->Open("NetHintUI",
                          result == AdShowResult::Fail
                              ? LocalizationMgr::GetTextFormat("AD_loading_failed_toast", std::to_string(code))
                              : LocalizationMgr::GetText("net_failed"));
        return;
    }
    // Clears the mark of an earlier video; otherwise closing this one early would look like a
    // rewarded end and leave the close button hidden.
    if (result == AdShowResult::Open) rewarded_ = false;
    // A video that ends without its reward gives the window its way out again.
    if ((result == AdShowResult::Close || result == AdShowResult::InSafeGuard) && !rewarded_)
        SetWindowCloseActive(true);
    if (result != AdShowResult::Rewarded) return;
    // From here a Close no longer brings the close button back; that is left to PlaySegmentFill
    // and ClaimSlotReward.
    rewarded_ = true;
    DailyAdSetMgr* module = Module();
    if (!module) return;
    // Counted before the fill animation starts, so an ad is kept even if the window goes away
    // while the segment is still filling.
    module->AddWatchedAd(slotIndex);
    const int watched = Watched(slotIndex);
    if (adsRequired > 1) {
        StartCoroutine(PlaySegmentFill());
    } else if (watched >= adsRequired) {
        // The index moves on before the claim because the window reads it on the refresh event and
        // takes index - 1 as the slot just claimed.
        module->AdvanceRewardIndex();
        ClaimSlotReward();
    }
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("ad_free_set", {{"type", std::to_string(slotIndex + 1)},
                                               {"number", std::to_string(watched)},
                                               {"reward_id", std::to_string(setRowId)}});
}

// Fills the segment of the ad just watched, then either gives the close button back or claims.
// After the second of three ads, watched is 2 and segment 1 fills; after the third, segment 2
// fills and the claim follows.
engine::Routine DailyAdSetItem::PlaySegmentFill() {
    const int watched = Watched(slotIndex);
    const int i = watched - 1;
    if (i < 0 || i >= static_cast<int>(progressSegments.size()) || !progressSegments[static_cast<std::size_t>(i)])
        co_return;
    // Kept as its own reference, because BuildSegments may clear and rebuild progressSegments
    // during the wait below.
    const engine::Ref<engine::GameObject> segment = progressSegments[static_cast<std::size_t>(i)];
    if (engine::Animator* animator = SegmentAnimator(segment)) animator->SetEnabled(true);
    co_await engine::WaitForSeconds(kSegmentFillSeconds);
    if (engine::Animator* animator = SegmentAnimator(segment)) animator->SetEnabled(false);
    ShowFinished(segment);
    ShowAdsLeft();
    if (watched < adsRequired) {
        SetWindowCloseActive(true);
    } else if (DailyAdSetMgr* module = Module()) {
        module->AdvanceRewardIndex();
        ClaimSlotReward();
    }
}

// Expects the reward index to be advanced already. A set sends the refresh at once and opens its
// own window, while other rewards hold the refresh back until their pop-up closes.
void DailyAdSetItem::ClaimSlotReward() {
    UIMgr* windows = UIMgr::Instance();
    if (!reward || !Module()) return;
    GrantSlot();
    if (reward->itemType == ItemType::SET) {
        SetShown(progressObj, false);
        SetShown(adNumText, false);
        SetShown(adBtn, false);
        SendRefresh();
        if (windows) windows->Open("GetNewSetUI", NewSetPopupArgs{reward->count, 0, NewSetSource::DailyAdSet});
    } else if (windows) {
        auto* popup =
            dynamic_cast<UI::PlayerGetRewardUI*>(windows->Open("PlayerGetRewardUI", std::vector<RewardItem>{*reward}));
        // Waiting for the close lets the player see the slot transition, which would otherwise run
        // behind the pop-up.
        if (popup) popup->OnCloseAction = [] { SendRefresh(); };
    }
    SetWindowCloseActive(true);
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("ad_free_set_reward",
                               {{"type", std::to_string(slotIndex + 1)}, {"reward_id", std::to_string(setRowId)}});
}

engine::Ref<engine::GameObject> DailyAdSetItem::Segment(const std::string& name, engine::Transform* bar, float x) {
    using UI::WindowBuilder;
    auto* segment = WindowBuilder::Panel(name, bar, {x, 0}, {60, 24}, engine::Color::gray());
    engine::RectTransform* root = WindowBuilder::Rect(kSegmentRoot, segment->transform(), {0, 0}, {60, 24});
    // Off until PlaySegmentFill turns it on for this segment's own ad.
    root->gameObject()->AddComponent<engine::Animator>()->SetEnabled(false);
    WindowBuilder::Panel("progressFinish", root, {0, 0}, {60, 24}, engine::Color::green())
        ->gameObject()
        ->SetActive(false);
    return segment->gameObject();
}

DailyAdSetItem* DailyAdSetItem::Build(engine::Transform* parent, int slot) {
    using UI::WindowBuilder;
    // Slots 0, 1 and 2 land at x = -300, 0 and 300; being 280 wide, they leave gaps of 20.
    auto* cell =
        WindowBuilder::Panel("DailyAdSetItem" + std::to_string(slot), parent,
                             {-300.0f + 300.0f * static_cast<float>(slot), -300}, {280, 420}, engine::Color::white());
    auto* item = cell->gameObject()->AddComponent<DailyAdSetItem>();
    item->itemAni = cell->gameObject()->AddComponent<engine::Animator>();
    item->itemImg = WindowBuilder::Panel("ItemImg", cell->transform(), {0, 80}, {200, 200}, engine::Color::white());
    item->itemText = WindowBuilder::Label("ItemText", cell->transform(), {0, -40}, {260, 60}, 34);
    item->adNumText = WindowBuilder::Label("AdNumText", cell->transform(), {0, -90}, {260, 50}, 26);
    item->adBtn = WindowBuilder::TextButton("AdBtn", cell->transform(), {0, -170}, {220, 80}, "Watch");
    item->redPointObj =
        WindowBuilder::Panel("RedPoint", cell->transform(), {120, 190}, {30, 30}, engine::Color::red())->gameObject();
    item->getImageObj =
        WindowBuilder::Label("GetImage", cell->transform(), {0, 80}, {200, 80}, 40, "Got it")->gameObject();
    item->lockObj = WindowBuilder::Label("Lock", cell->transform(), {0, -170}, {200, 80}, 40, "Locked")->gameObject();
    engine::RectTransform* bar = WindowBuilder::Rect("Progress", cell->transform(), {0, -125}, {260, 24});
    item->progressObj = bar->gameObject();
    // Segments are 60 wide and their centres 64 apart (-96, -32, 32, 96), so four of them with
    // gaps of 4 take 252 of the bar's 260.
    item->firstProgressObj = Segment("FirstProgress", bar, -96);
    item->spiltObjsList = {Segment("SpiltProgress0", bar, -32), Segment("SpiltProgress1", bar, 32)};
    item->lastProgressObj = Segment("LastProgress", bar, 96);
    return item;
}

} // namespace Game
