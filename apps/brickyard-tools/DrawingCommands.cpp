#include "DrawingCommands.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "game/tools/StepsTool.h"
#include "game/tools/ToolModules.h"

#include <cstdio>

int RunSteps(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) {
        std::fputs("Usage: brickyard-tools steps MODEL [OUT]   (MODEL: a Model id or a template path; OUT: folder, default .)\n",
                   stderr);
        return 2;
    }
    engine::Application::SetIsPlaying(true);
    Game::ToolModules::Boot();
    Game::ToolModules::LoadTables();
    const auto saved = Game::StepsTool::Run(args[0], args.size() > 1 ? args[1] : ".");
    Game::ToolModules::Shutdown();
    engine::Engine::Reset();
    engine::Application::SetIsPlaying(false);
    if (!saved) return 1;
    std::printf("steps: saved %s\n", saved->c_str());
    return 0;
}
