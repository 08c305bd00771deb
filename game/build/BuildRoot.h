#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/build/BuildBlock.h"
#include "game/build/RotateOnSwipe.h"
#include "game/core/effects/FingerPointer.h"

#include <map>
#include <vector>

namespace Game {

// Root of the block-drag mini-build: holds the blocks by stage, shows the current stage's
// blocks and toggles the icon bar, the finger pointer and the turntable while a group is dragged.
class BuildRoot : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> uiRoot; // the icon bar
    std::map<int, std::vector<engine::Ref<BuildBlock>>> blocks;
    engine::Ref<RotateOnSwipe> rotateOnSwipe;
    engine::Ref<BuildBlock> lastBuildBlock;
    engine::Ref<FingerPointer> fingerPointer;
    bool hideHand = false;
    int currentStage = 1;

    // With true: hides the icon bar, stops the turntable and, with hideHand, the finger pointer.
    void StartBlockDrag(bool dragging);
    // After a drop: shows the bar again, moves on to the next stage once every block of this
    // one is filled, and restarts the finger pointer and the turntable.
    void ResetBlocks();
    // Marks which blocks of the current stage a group of that id may fill.
    void CheckBlock(int blockId);

protected:
    void Start() override;

private:
    void InitStageBlocks();
    bool StageFilled() const;
};

} // namespace Game
