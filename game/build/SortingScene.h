#pragma once

namespace Game {

class GameMgr;

// Builds the sorting variant of the build scene in the active scene: the pack view with its
// open button, the box view where the next steps' bricks are poured and sorted into a row of
// four box slots, and the build stage (camera, input, stage root) with its HUD as the game view,
// which the sorting opens once no box is left. Needs the build scene logic of a model as current logic.
class SortingScene {
public:
    static constexpr const char* kTileBoxPath = "Prefabs/Buildings/TileBox";
    static constexpr const char* kWideTileBoxPath = "Prefabs/Buildings/TileBox2";

    // The sorting box templates and the pack template.
    static void RegisterTemplates();
    // Builds the scene; returns its view switch.
    static GameMgr* Create();
};

} // namespace Game
