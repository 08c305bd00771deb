#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/RewardImageUI.h"

#include <vector>

namespace Game {

class ModelTripActivity;
class ModelTripSaveData;
class ModelTrip_TableItem;

// The puzzle of the current model-trip stage: covers over the earned pieces, the position
// rewards, the final reward, the progress and the time left; it animates the pieces earned
// since it was last shown.
class PuzzleRootUI : public engine::MonoBehaviour {
public:
    static constexpr float kIntroWait = 1.8f;
    static constexpr int kFillSteps = 10;
    static constexpr float kFillStep = 0.01f;
    static constexpr float kFillStepSeconds = 0.05f;
    static constexpr float kPieceWait = 1.0f;

    engine::Ref<engine::ui::Text> timeTxt;
    engine::Ref<engine::ui::Image> progressImg, iconImg, puzzleImg;
    engine::Ref<RewardImageUI> finishRewardUI;
    engine::Ref<engine::GameObject> animObj, addCountObj;
    std::vector<engine::Ref<engine::GameObject>> puzzleList;
    std::vector<engine::Ref<RewardImageUI>> rewardList;
    engine::Ref<engine::ui::Button> closeBtn;

    ModelTrip_TableItem* tripRow = nullptr;
    ModelTripSaveData* tripData = nullptr;
    ModelTripActivity* activity = nullptr;
    float timerAccum = 0.0f;
    // Pieces shown so far by the animation.
    int shownPieces = 0;

    // Binds the record, the activity and the stage row, and shows the picture.
    void Init();
    // The trip token's icon from the atlas on iconImg.
    void ShowTokenIcon();
    void OnCloseBtnClick();
    void RefreshProgress();
    void RefreshCountdown();
    void ShowPieceRewards();
    // The cell scale of a reward type on a position cell, or on the final reward cell.
    static float CellScale(ItemType type, bool finalCell);

    // A puzzle root of `pieces` covers and cells.
    static void BuildTemplate(engine::GameObject& root, int pieces);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine AddPiecesRoutine();
    void ShowCovers(int earned);
    void SetFill(float fill);
};

} // namespace Game
