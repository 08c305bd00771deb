#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/build/Building.h"
#include "game/townkit/BEGround.h"
#include "game/townkit/HeroBehavior.h"
#include "game/townkit/TownKitHud.h"
#include "game/townkit/TownLevelFile.h"

#include <functional>
#include <string>
#include <vector>

namespace BE {

// The kit's demo scene: a tile ground with its path finder, workers wandering between tiles, a
// walking character going from corner to corner and,
// at a steady pace, a building of the catalogue's next type (while the town may have more) set down on the vacant spot
// nearest the middle, its tiles blocked for walking and a free worker sent to it; workers that got there are released
// at the next placement.
class TownKitScene : public engine::MonoBehaviour {
public:
    static constexpr int kGridSide = 16;
    static constexpr double kStockMax = 100000.0;
    static constexpr double kStartGold = 3000.0; // and elixir
    static constexpr double kStartGems = 500.0;

    engine::Ref<BEGround> ground;
    engine::Ref<TownLevelFile> levelFile; // its step count is the number of buildings placed
    engine::Ref<TownKitHud> hud;
    engine::Ref<Game::HeroBehavior> hero; // walks between markers at the ground's corners
    std::vector<int> buildingTypes;       // catalogue types, placed in turn
    int placeEveryFrames = 60;
    int placedCount = 0;

    // Registers the worker template "TownKit/Worker", the army templates "Prefabs/Army/<name>_<level>"
    // and, for every level of every type the catalogue resource lists, the building template
    // "Prefabs/Building/<name>_<level>".
    static void RegisterTemplates();
    // Builds the scene's objects (catalogue, clock, level file, ground, workers, camera, light) in
    // the active scene and loads the level file, enciphered when asked.
    static TownKitScene* Create(int workerCount, bool encipherLevel = false);
    // Sets a building of the next type that may still be added down; none when no type may or
    // no spot is free.
    Building* PlaceBuilding();
    // The same at the tile under a local position of the ground; none when a cell there is taken.
    Building* PlaceBuildingAt(const engine::Vector3& position);

protected:
    void Update() override;

private:
    // Loads the level file and logs what it held.
    void LoadLevel();
    void MakeGround(int workerCount);
    void MakeHero();
    // Adds, sets down (none when `setDown` finds no spot), pays for and records the next building.
    Building* Place(const std::function<bool(Building&)>& setDown);
    // A click on the ground sets the next building down on the tile under it.
    void PlaceAtPointer();
    // Mines and collectors add what they made this kit frame.
    void Produce();
    void SetTiles(const Building& building, int state);
    // Workers that reached their building are done there and go back to wandering.
    void ReleaseWorkers();

    // The next type in turn of which the town may have one more, or -1.
    int NextAllowedType();

    int frames_ = 0;
    std::size_t nextType_ = 0;
};

} // namespace BE
