#pragma once

#include "game/core/window/UIObject.h"

namespace Game {

// The model-trip window: hosts the current stage's puzzle root, an asset named by the stage.
class PuzzleUI : public UIObject {
public:
    // Pieces of the puzzle roots this game ships.
    static constexpr int kPieces = 12;

    engine::Ref<engine::GameObject> root;
    // Shown only when no stage runs (there is no puzzle root): a note and the way back.
    engine::Ref<engine::GameObject> emptyObj;

    // Creates the stage's puzzle root under `root` and binds it; without a stage it shows
    // `emptyObj` instead.
    void OnCreate(const std::any& param) override;

    static void BuildTemplate(engine::GameObject& root);
    // The shipped puzzle root asset.
    static void BuildPuzzleRoot(engine::GameObject& root);

protected:
    void Awake() override;
};

} // namespace Game
