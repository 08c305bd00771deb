/*
 * Starts asset operations and updates the unfinished ones from one shared list. The first use of
 * that list hooks it into the engine's frame and reset.
 */
#include "engine/assets/AssetOperation.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {

std::vector<std::shared_ptr<AssetOperation>>& Live() {
    static std::vector<std::shared_ptr<AssetOperation>> live;
    static const bool registered = [] {
        Engine::AddSystem(FramePhase::AsyncCompletion, "AssetOperations", [] { AssetOperation::UpdateAll(); });
        Engine::AddResetHook([] { live.clear(); });
        return true;
    }();
    (void)registered;
    return live;
}

} // namespace

void AssetOperation::StartOperation(std::shared_ptr<AssetOperation> operation) {
    // Starting an operation twice runs OnStart once.
    if (!operation || operation->status_ != AssetOperationStatus::None) return;
    operation->status_ = AssetOperationStatus::Processing;
    operation->OnStart();
    if (!operation->IsDone()) Live().push_back(std::move(operation));
}

std::size_t AssetOperation::Running() { return Live().size(); }

void AssetOperation::UpdateAll() {
    // Works on a copy, since OnUpdate may start operations and so grow the live list; those get
    // their first update in the next call.
    std::vector<std::shared_ptr<AssetOperation>> running = Live();
    for (const std::shared_ptr<AssetOperation>& operation : running)
        if (!operation->IsDone()) operation->OnUpdate();
    std::erase_if(Live(), [](const std::shared_ptr<AssetOperation>& operation) { return operation->IsDone(); });
}

} // namespace engine
