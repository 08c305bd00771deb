/*
 * Sorts the child blocks into a map by stage number and works on one stage at a time. A drag
 * switches the surrounding controls off; the reset after it switches them on and, if the stage is
 * filled, moves to the next.
 */
#include "game/build/BuildRoot.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Game {

void BuildRoot::Start() {
    // Inactive children are collected too, and all blocks are hidden before the current stage's
    // are initialised.
    for (BuildBlock* block : gameObject()->GetComponentsInChildren<BuildBlock>(true)) {
        blocks[block->stage].emplace_back(block);
        block->gameObject()->SetActive(false);
    }
    InitStageBlocks();
}

void BuildRoot::InitStageBlocks() {
    auto stage = blocks.find(currentStage);
    if (stage == blocks.end()) return;
    for (const auto& block : stage->second)
        if (block) block->Init();
}

bool BuildRoot::StageFilled() const {
    const auto& stage = blocks.at(currentStage);
    // A block that no longer exists counts as filled, so it can't hold up the stage. The at()
    // above needs the stage to exist, which ResetBlocks checks first.
    return std::all_of(stage.begin(), stage.end(), [](const auto& block) { return !block || block->isFilled; });
}

void BuildRoot::StartBlockDrag(bool dragging) {
    if (!dragging) return;
    if (uiRoot) uiRoot->SetActive(false);
    if (rotateOnSwipe) rotateOnSwipe->SetEnabled(false);
    if (hideHand && fingerPointer) fingerPointer->SetEnabled(false);
}

void BuildRoot::ResetBlocks() {
    if (!blocks.contains(currentStage)) return;
    if (uiRoot) uiRoot->SetActive(true);
    if (StageFilled()) {
        // The next stage that has blocks takes over; after the last one the stage stays.
        auto next = blocks.upper_bound(currentStage);
        // Stage numbers may have gaps: with keys 1, 2 and 5, stage 2 leads to 5.
        if (next != blocks.end()) currentStage = next->first;
        InitStageBlocks();
    }
    if (fingerPointer) fingerPointer->SetEnabled(true);
    if (rotateOnSwipe) rotateOnSwipe->SetEnabled(true);
}

void BuildRoot::CheckBlock(int blockId) {
    auto stage = blocks.find(currentStage);
    if (stage == blocks.end()) return;
    for (const auto& block : stage->second)
        if (block) block->isCanFilled = block->CheckCanFill(blockId);
}

} // namespace Game
