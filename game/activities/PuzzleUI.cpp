#include "game/activities/PuzzleUI.h"

#include "game/activities/ActivityMgr.h"
#include "game/activities/ActivityScreens.h"
#include "game/activities/PuzzleRootUI.h"
#include "game/content/ResourceMgr.h"
#include "game/ui/WindowBuilder.h"

namespace Game {

void PuzzleUI::OnCreate(const std::any&) {
    const ActivityMgr* activities = ActivityMgr::Instance();
    const std::string path = activities ? activities->GetUIName(ActivityType::ModelTrip) : "";
    // Without a running stage there is no puzzle to show: the window stays empty.
    engine::GameObject* object = !path.empty() && root ? ResourceMgr::InstantiateShared(path, root->transform()) : nullptr;
    if (auto* puzzle = object ? object->GetComponent<PuzzleRootUI>() : nullptr) puzzle->Init();
    ActivityScreens::PlaySound("open_UI");
}

void PuzzleUI::BuildTemplate(engine::GameObject& root) {
    using UI::WindowBuilder;
    WindowBuilder::MakeWindowRoot(root, 110, true);
    auto* window = root.AddComponent<PuzzleUI>();
    window->root = WindowBuilder::Rect("Root", root.transform(), {0, 0}, {1000, 1600})->gameObject();
}

void PuzzleUI::BuildPuzzleRoot(engine::GameObject& root) { PuzzleRootUI::BuildTemplate(root, kPieces); }

} // namespace Game
