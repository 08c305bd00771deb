#include "BuildModeCommands.h"

#include "SceneRun.h"
#include "engine/core/Ref.h"
#include "game/build/BuildRoot.h"
#include "game/build/MiniBuildScene.h"

#include <string>

namespace {

std::string MiniBuildReport(const Game::BuildRoot* root) {
    int filled = 0;
    int blocks = 0;
    for (const auto& [stage, list] : root->blocks)
        for (const auto& block : list) {
            ++blocks;
            filled += block && block->isFilled ? 1 : 0;
        }
    return "stage " + std::to_string(root->currentStage) + "; blocks filled: " + std::to_string(filled) + " of " +
           std::to_string(blocks);
}

} // namespace

int RunMiniBuild(const std::vector<std::string>& args) {
    return RunSceneCommand("minibuild", args, [] {
        engine::Ref<Game::BuildRoot> root = Game::MiniBuildScene::Create();
        return [root]() -> std::string { return root ? MiniBuildReport(root.get()) : "no build root"; };
    });
}
