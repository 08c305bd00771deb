#pragma once

#include "game/activities/ActivityBase.h"
#include "game/core/types/RewardItem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Game {

class ModelTripSaveData;
class ModelTrip_TableItem;

// The model-trip puzzle: the entry is cut into stages of ModelTrip rows; every set completed for
// the first time adds a piece, and positions of the puzzle carry rewards given when the puzzle
// screen shows the new pieces.
class ModelTripActivity : public ActivityBase {
public:
    static constexpr const char* kWindow = "PuzzleUI";

    // End of the current stage.
    engine::DateTime GetEndTime() const override;
    bool IsCompleted() const override;
    // Takes the saved record and selects the stage of today's day count.
    void Init(const ActivityInfo& info) override;
    std::string GetTokenIcon() const override;
    // Asset path of the stage's puzzle root.
    std::string GetUIName() const override;
    // Clears the stage id and closes the puzzle window.
    void OnEnd() override;
    // Opens the puzzle when pieces wait to be shown.
    bool TryAutoPopup() override;
    // Pieces into the open, unfinished and unfilled stage.
    bool AddPoints(int points) override;

    bool SelectCurrentRow(std::int32_t activityId);
    // Opens the row's stage from its start date; false when it is the current one or unknown.
    bool BeginRow(std::int32_t rowId, const engine::DateTime& stageStart);
    // Grants the rewards of the positions shown since last time and clears the pending pieces.
    void ClaimNewPieceRewards();
    std::optional<RewardItem> GetPieceReward(std::int32_t position) const;
    bool IsPieceClaimed(std::int32_t position) const;
    // The row of the current stage, none without one.
    ModelTrip_TableItem* StageRow() const;

    ModelTripSaveData* tripData = nullptr;

private:
    static void MarkDirty();
};

} // namespace Game
