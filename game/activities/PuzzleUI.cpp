/*
 * Puts the running stage's puzzle asset inside a window, with a short notice as the fallback when
 * a link in that chain is missing. OnCreate asks the activity manager for the asset path,
 * instantiates it under root and lets its PuzzleRootUI bind itself; the static builders assemble
 * the objects that the other methods look up.
 */
#include "game/activities/PuzzleUI.h"

#include "game/activities/ActivityMgr.h"
#include "game/activities/ActivityScreens.h"
#include "game/activities/PuzzleRootUI.h"
#include "game/content/ResourceMgr.h"
#include "game/core/window/WindowBuilder.h"

namespace Game {

void PuzzleUI::OnCreate(const std::any&) {
    const ActivityMgr* activities = ActivityMgr::Instance();
    const std::string path = activities ? activities->GetUIName(ActivityType::ModelTrip) : "";
    engine::GameObject* object =
        !path.empty() && root ? ResourceMgr::InstantiateShared(path, root->transform()) : nullptr;
    auto* puzzle = object ? object->GetComponent<PuzzleRootUI>() : nullptr;
    if (puzzle) puzzle->Init();
    // A missing manager, an empty path, a null root and an asset without PuzzleRootUI all arrive
    // here as a null puzzle, so one test decides the notice.
    if (emptyObj) emptyObj->SetActive(!puzzle);
    ActivityScreens::PlaySound("open_UI");
}

void PuzzleUI::Awake() {
    UIObject::Awake();
    // The path must match the names Empty and CloseBtn given in BuildTemplate.
    if (engine::Transform* close = transform()->Find("Empty/CloseBtn"))
        close->gameObject()->GetComponent<engine::ui::Button>()->onClick.AddListener([this] { Close(); });
}

void PuzzleUI::BuildTemplate(engine::GameObject& root) {
    using UI::WindowBuilder;
    WindowBuilder::MakeWindowRoot(root, 110, true);
    auto* window = root.AddComponent<PuzzleUI>();
    window->root = WindowBuilder::Rect("Root", root.transform(), {0, 0}, {1000, 1600})->gameObject();
    auto* empty = WindowBuilder::Panel("Empty", root.transform(), {0, 0}, {800, 500}, engine::Color::white());
    WindowBuilder::Label("Note", empty->transform(), {0, 60}, {700, 160}, 48, "No trip stage is running.");
    WindowBuilder::TextButton("CloseBtn", empty->transform(), {0, -150}, {300, 110}, "OK");
    window->emptyObj = empty->gameObject();
    window->emptyObj->SetActive(false);
}

void PuzzleUI::BuildPuzzleRoot(engine::GameObject& root) { PuzzleRootUI::BuildTemplate(root, kPieces); }

} // namespace Game
