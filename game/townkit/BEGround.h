#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "game/build/Building.h"
#include "game/build/SceneTown.h"
#include "game/townkit/BEAStar.h"

#include <map>
#include <string>
#include <vector>

namespace BE {

class BEWorkerManager;

enum class GroundType {
    Ground = 1,
    WallRight = 2,
    WallLeft = 3
};

// The kit's tile ground laid flat and centred on its object: converts between local positions
// and tiles, keeps the buildings standing on each cell (the last one on top) and per type, finds
// a vacant spot for a footprint and measures the height of what lies under one.
class BEGround : public engine::MonoBehaviour {
public:
    using Stack = std::vector<engine::Ref<Building>>;

    GroundType groundType = GroundType::Ground;
    engine::Ref<SceneTown> sceneTown; // while it holds a brick no building is added
    engine::Ref<engine::MeshCollider> groundCollider;
    engine::Vector2 UnitSize{1.0f};
    engine::Vector2 GridSize{10.0f};
    int SubGridSize = 2;
    engine::Ref<BEAStar> AStar;
    engine::Ref<BEWorkerManager> WorkerManager;
    engine::Ref<engine::Transform> trDecoRoot;
    std::vector<std::vector<Stack>> Cells; // [x][z]
    std::vector<Stack> Buildings;          // by type number
    std::map<std::string, engine::Ref<engine::Material>> buildingMaterials;

    // Local centre line of the first placement of a footprint of that size.
    engine::Vector2 GetBorder(const engine::Vector2& size) const;
    // Centre of the 1x1 cell at the tile, pulled back inside the grid's far edges.
    engine::Vector3 TilePosToWorldPos(const engine::Vector2& tile) const;
    // Local centre of a footprint placed at the tile; zero without an object.
    engine::Vector3 GetMovePos(const engine::GameObject* object, const engine::Vector2& tile,
                               const engine::Vector2& size) const;
    // Moves the object to GetMovePos.
    void Move(engine::GameObject* object, const engine::Vector2& tile, const engine::Vector2& size) const;
    // The tile of a footprint of that size centred at the local position, clamped to the grid.
    engine::Vector2 GetTilePos(const engine::Vector3& position, const engine::Vector2& size) const;
    // Sets the building's tile to the free spot nearest the ground's own position and moves it
    // there; false (building unchanged) when no spot is free.
    bool MoveToVacantTilePos(Building& building) const;
    // No cell of the footprint holds a building.
    bool IsVacant(const engine::Vector2& tile, const engine::Vector2& size) const;
    // Another building stands on top of this one in some cell of its footprint.
    bool IsCovered(const Building& building) const;
    // Highest hit of down rays through the footprint's cell centres, ignoring the building's own parts.
    float GetHeight(const Building& building) const;
    // Adds a landed building to its footprint's cells, or takes a loose one off them.
    void OccupySet(Building& building);
    // Topmost building of the cell, or none (also outside the grid).
    Building* GetBuilding(int x, int z) const;
    // A copy of the template under trDecoRoot, set up as a fixed brick with a fresh record of its
    // own design and listed under its type; none while a brick is held or when the template has
    // no building.
    Building* BuildingAdd(const engine::GameObject* prefab);
    // Takes the building out of its type list (logs "idx:" and where it was, -1 when absent).
    void BuildingRemove(const Building& building);
    // Buildings listed under the type; 0 for a type never listed.
    int GetBuildingCount(int type) const;
    // Logs every listed building of types 0 to 9.
    void BuildingListing() const;
    void Init() {}

protected:
    void Awake() override;

private:
    int Columns() const { return static_cast<int>(GridSize.x); }
    int Rows() const { return static_cast<int>(GridSize.y); }
    bool Inside(int x, int z) const { return x >= 0 && z >= 0 && x < Columns() && z < Rows(); }
    const Stack* CellAt(int x, int z) const;
    // Calls visit(x, z) for each grid cell of the footprint; cells off the grid are skipped.
    template <class Visit>
    void ForFootprint(const engine::Vector2& tile, const engine::Vector2& size, Visit visit) const;
    Stack& TypeList(int type);
};

} // namespace BE
