/*
 * Shows the current stage's puzzle and plays the pieces earned since it was last shown. Init looks
 * up the saved record, the activity and the stage row, and must run before Start, which does
 * nothing if one of them is absent. Start either draws the saved state directly or runs
 * AddPiecesRoutine, while the activity grants the rewards; the routine itself only displays them.
 * Update keeps the countdown going beside this.
 */
#include "game/activities/PuzzleRootUI.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/ActivityScreens.h"
#include "game/activities/ModelTripActivity.h"
#include "game/content/ResourceMgr.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/ServerTimeMgr.h"
#include "game/save/ModelTripSaveData.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/ModelTrip_TableItem.h"
#include "game/tables/TableMgr.h"

#include <algorithm>

namespace Game {

void PuzzleRootUI::Awake() { UI::HintDialog::Wire(closeBtn, this, &PuzzleRootUI::OnCloseBtnClick); }

// Picks the scale that fits a reward's picture into its cell; the final cell mostly takes a larger
// one. A banner, for example, gets 0.45 on a piece and 0.8 in the final cell, while a drawing gets
// 0.15 in both.
float PuzzleRootUI::CellScale(ItemType type, bool finalCell) {
    switch (type) {
    case ItemType::PLAYER_ICON:
        return finalCell ? 1.2f : 1.0f;
    case ItemType::PLAYER_BANNER:
        return finalCell ? 0.8f : 0.45f;
    case ItemType::PLAYER_BACKGROUND:
    case ItemType::INGAME_TRAY:
        return finalCell ? 0.25f : 0.2f;
    case ItemType::INGAME_DRAWING:
        return 0.15f;
    case ItemType::INGAME_EFFECT:
        return finalCell ? 0.7f : 0.45f;
    case ItemType::INGAME_DESKTOP:
        return finalCell ? 0.35f : 0.25f;
    // These types use the plain scale of 1.0. They are listed instead of caught by a default
    // label, so a compiler with switch warnings can point out a type added later.
    case ItemType::Undefine:
    case ItemType::LIKE:
    case ItemType::DIAMOND:
    case ItemType::COIN:
    case ItemType::KEY:
    case ItemType::SET:
    case ItemType::POWER:
    case ItemType::TREASURE_BOX:
    case ItemType::TIPITEM:
    case ItemType::EXP:
    case ItemType::WEEK_TASK_EXP:
    case ItemType::BP_EXP:
    case ItemType::BP_PREMUIM:
    case ItemType::GIFT_VIP:
    case ItemType::UNLIMIT_POWER:
    case ItemType::ICON_COIN:
    case ItemType::BANNER_COIN:
    case ItemType::BACKGROUND_COIN:
    case ItemType::DRAWING_COIN:
    case ItemType::EFFECT_COIN:
    case ItemType::DESKTOP_COIN:
    case ItemType::TRAY_COIN:
    case ItemType::REMOVE_AD:
    case ItemType::SEASON_COIN:
    case ItemType::SEASON_SCORE:
    case ItemType::PUZZLE_COIN:
    case ItemType::BP_COIN:
    case ItemType::MULTIPLE_SETS:
    case ItemType::COMPLETE_CHAPTER:
        break;
    }
    return 1.0f;
}

void PuzzleRootUI::Init() {
    PlayerMgr* player = PlayerMgr::Instance();
    PlayerData* data = player ? player->GetPlayerData() : nullptr;
    tripData = data ? data->activityData.modelTripData.get() : nullptr;
    ActivityMgr* activities = ActivityMgr::Instance();
    // The cast gives null if the running activity is of another class, and Start then leaves the
    // window as built.
    activity =
        activities ? dynamic_cast<ModelTripActivity*>(activities->GetActivity(ActivityType::ModelTrip)) : nullptr;
    TableMgr* tables = TableMgr::Instance();
    // This is the same lookup by saved id as the activity's StageRow, so window and activity work
    // on one stage. The row is kept here and does not follow a later stage change.
    tripRow = tripData && tables ? tables->modelTripTable.GetItemByID(tripData->id) : nullptr;
    if (tripRow && puzzleImg) puzzleImg->sprite = ResourceMgr::LoadShared<engine::Sprite>(tripRow->pic);
    ShowTokenIcon(); // the token's icon stands beside the bar from the start
}

void PuzzleRootUI::ShowTokenIcon() {
    if (ResourceMgr* resources = ResourceMgr::Instance(); resources && iconImg)
        iconImg->sprite = resources->GetAtlasSprite("Icon", PlayerMgr::GetItemIconName(ItemType::PUZZLE_COIN));
}

void PuzzleRootUI::Start() {
    if (!tripRow || !activity || !tripData) return;
    // The cells must be filled before the claim below. The claim adds the new positions to the
    // claimed list, so filling afterwards would mark the new rewards as finished before their
    // pieces are played.
    ShowPieceRewards();
    RefreshCountdown();
    if (tripData->addCount <= 0) {
        RefreshProgress();
        return;
    }
    StartCoroutine(AddPiecesRoutine());
    // The routine's first step read the pending pieces; now their rewards are granted.
    activity->ClaimNewPieceRewards();
}

void PuzzleRootUI::Update() {
    timerAccum += engine::Time::deltaTime();
    if (timerAccum < 1.0f) return;
    RefreshCountdown();
    // Subtracting keeps the remainder, so the ticks do not drift: 1.02 leaves 0.02 for the next
    // second. After a long frame of 3.5 seconds the surplus is worked off with one refresh per
    // frame.
    timerAccum -= 1.0f;
}

void PuzzleRootUI::RefreshCountdown() {
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    if (timeTxt && time && tripData) timeTxt->SetText(GameUtils::FormatTimeSpan(tripData->endTime - time->UtcNow()));
}

void PuzzleRootUI::SetFill(float fill) {
    if (progressImg) progressImg->SetFillAmount(fill);
}

// Cover i belongs to piece i + 1, so with 3 pieces earned covers 0 to 2 are hidden and the rest
// are shown.
void PuzzleRootUI::ShowCovers(int earned) {
    for (std::size_t i = 0; i < puzzleList.size(); ++i)
        if (puzzleList[i]) puzzleList[i]->SetActive(static_cast<int>(i) >= earned);
}

void PuzzleRootUI::RefreshProgress() {
    if (!tripRow || !tripData) return;
    shownPieces = tripData->modelCount;
    // The lower bound of 1 avoids a division by zero for a row whose maxCount is 0.
    SetFill(static_cast<float>(tripData->modelCount) / static_cast<float>(std::max(tripRow->maxCount, 1)));
    ShowCovers(tripData->modelCount);
}

// Goes through the cells in order and gives the next reward to each listed position; k moves on
// only when a cell takes one. With rewardPosList {4, 8}, the fourth cell shows rewardList[0] and
// the eighth rewardList[1]. This agrees with the activity's GetPieceReward, which pairs by index,
// as long as the positions are listed in ascending order. The row and the activity are used
// unchecked, since Start has tested them.
void PuzzleRootUI::ShowPieceRewards() {
    std::size_t k = 0;
    for (std::size_t i = 0; i < rewardList.size(); ++i) {
        const engine::Ref<RewardImageUI>& cell = rewardList[i];
        if (!cell) continue;
        const int position = static_cast<int>(i) + 1;
        const bool listed = std::find(tripRow->rewardPosList.begin(), tripRow->rewardPosList.end(), position) !=
                            tripRow->rewardPosList.end();
        if (!listed || k >= tripRow->rewardList.size()) {
            cell->gameObject()->SetActive(false);
            continue;
        }
        const RewardItem& reward = tripRow->rewardList[k];
        const bool claimed = activity->IsPieceClaimed(position);
        cell->gameObject()->SetActive(true);
        cell->LoadRewardInfo(reward.itemType, reward.count, true, CellScale(reward.itemType, false), true, false);
        cell->SetFinishShow(claimed);
        // The last reward of the list is also shown in the large final cell, with the same claimed
        // state.
        if (k + 1 == tripRow->rewardList.size() && finishRewardUI) {
            finishRewardUI->LoadRewardInfo(reward.itemType, reward.count, true, CellScale(reward.itemType, true), true,
                                           false);
            finishRewardUI->SetFinishShow(claimed);
        }
        ++k;
    }
}

// Plays the pending pieces one by one and collects their rewards for the pop-up at the end. The
// part before the first wait runs inside Start, ahead of the claim. Since the claim follows while
// the routine waits, the rewards are granted before the first piece is played and do not depend on
// the animation finishing.
engine::Routine PuzzleRootUI::AddPiecesRoutine() {
    if (addCountObj) addCountObj->SetActive(true);
    // These are copies because the claim sets addCount to 0 during the first wait. With modelCount
    // 7 and addCount 3, the display starts at 4 pieces and plays 3 more.
    int count = tripData->addCount;
    int current = tripData->modelCount - tripData->addCount;
    const float maxCount = static_cast<float>(std::max(tripRow->maxCount, 1));
    shownPieces = current;
    SetFill(static_cast<float>(current) / maxCount);
    if (animObj) animObj->SetActive(true);
    ShowTokenIcon();
    ShowCovers(current);
    co_await engine::WaitForSeconds(kIntroWait);
    std::vector<RewardItem> batch;
    while (count > 0) {
        ActivityScreens::PlaySound("progress_UP1");
        // The small steps only animate the bar. The exact fraction is set after them, so their sum
        // need not match one piece and errors do not build up: piece 5 of 16 ends at 0.3125.
        for (int i = 0; i < kFillSteps; ++i) {
            if (progressImg) SetFill(progressImg->fillAmount() + kFillStep);
            co_await engine::WaitForSeconds(kFillStepSeconds);
        }
        --count;
        ++current;
        shownPieces = current;
        SetFill(static_cast<float>(current) / maxCount);
        if (current >= tripRow->maxCount && finishRewardUI) finishRewardUI->SetFinishShow(true);
        if (std::optional<RewardItem> reward = activity->GetPieceReward(current)) {
            batch.push_back(*reward);
            // Piece numbers start at 1 and list indexes at 0. The bounds check is needed because
            // the template's number of cells is chosen apart from the row's maxCount.
            if (current - 1 < static_cast<int>(rewardList.size()) && rewardList[static_cast<std::size_t>(current - 1)])
                rewardList[static_cast<std::size_t>(current - 1)]->SetFinishShow(true);
        }
        if (current - 1 < static_cast<int>(puzzleList.size()))
            if (const auto& cover = puzzleList[static_cast<std::size_t>(current - 1)]) {
                cover->SetActive(false);
                cover->SetActive(true);
            }
        ActivityScreens::PlaySound("complete_appear");
        co_await engine::WaitForSeconds(kPieceWait);
    }
    // The pop-up opens once for the whole run, and not at all if no new piece carried a reward.
    if (!batch.empty())
        if (UIMgr* windows = UIMgr::Instance()) windows->Open("PlayerGetRewardUI", batch);
    if (addCountObj) addCountObj->SetActive(false);
}

void PuzzleRootUI::OnCloseBtnClick() {
    if (UIMgr* windows = UIMgr::Instance()) windows->Close(ModelTripActivity::kWindow);
}

// Builds one cover and one reward cell per piece, pushed in the same order and at the same spot,
// so that index i means piece i + 1 in both lists. ShowCovers and AddPiecesRoutine rely on this.
void PuzzleRootUI::BuildTemplate(engine::GameObject& root, int pieces) {
    using UI::WindowBuilder;
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 1600});
    root.layer = 5;
    auto* puzzle = root.AddComponent<PuzzleRootUI>();
    engine::Transform* at = root.transform();
    puzzle->puzzleImg = WindowBuilder::Panel("Picture", at, {0, 100}, {900, 900}, engine::Color::white());
    puzzle->timeTxt = WindowBuilder::Label("Time", at, {0, 720}, {400, 60}, 36);
    puzzle->progressImg = WindowBuilder::Panel("Progress", at, {0, -450}, {700, 30}, engine::Color::green());
    puzzle->iconImg = WindowBuilder::Panel("Icon", at, {-400, -450}, {80, 80}, engine::Color::white());
    puzzle->animObj = WindowBuilder::Rect("Anim", at, {0, 0}, {900, 900})->gameObject();
    // The animation object and the count label start hidden; AddPiecesRoutine shows them only when
    // new pieces are played.
    puzzle->animObj->SetActive(false);
    puzzle->addCountObj = WindowBuilder::Label("AddCount", at, {0, -520}, {300, 60}, 36, "+")->gameObject();
    puzzle->addCountObj->SetActive(false);
    puzzle->closeBtn = WindowBuilder::TextButton("CloseBtn", at, {440, 740}, {100, 100}, "X");
    const int columns = 4;
    for (int i = 0; i < pieces; ++i) {
        // Pieces fill rows of four from the top left, 225 apart, which leaves a gap of 5 between
        // covers of 220. Index 5 is column 1, row 1, at (-112.5, 212.5). With 16 pieces the grid
        // is centred on (0, 100), like the picture; more pieces would run on below it.
        const engine::Vector2 position{-337.5f + 225.0f * static_cast<float>(i % columns),
                                       437.5f - 225.0f * static_cast<float>(i / columns)};
        puzzle->puzzleList.push_back(
            WindowBuilder::Panel("Cover" + std::to_string(i + 1), at, position, {220, 220}, engine::Color::gray())
                ->gameObject());
        engine::GameObject* cell = engine::GameObject::Create("Reward" + std::to_string(i + 1), at);
        RewardImageUI::BuildTemplate(*cell);
        cell->transform()->SetLocalPosition({position.x, position.y, 0});
        puzzle->rewardList.push_back(cell->GetComponent<RewardImageUI>());
    }
    engine::GameObject* finalCell = engine::GameObject::Create("FinishReward", at);
    RewardImageUI::BuildTemplate(*finalCell);
    finalCell->transform()->SetLocalPosition({0, -620, 0});
    puzzle->finishRewardUI = finalCell->GetComponent<RewardImageUI>();
}

} // namespace Game
