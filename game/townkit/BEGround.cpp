/*
 * Converts between a ground's local positions and its tiles, and keeps two separate records of
 * buildings: a stack per cell with the last entry on top, and a list per type. Occupancy questions
 * go through ForFootprint and CellAt, which keep access inside the grid and the allocated cells.
 * Awake has to size the cells first, since without them each lookup finds nothing. A building is
 * listed by BuildingAdd, given a tile, for instance by MoveToVacantTilePos, and entered into the
 * cells by OccupySet according to its Landed flag. BuildingRemove touches the type list alone, so
 * cells are cleared through OccupySet.
 */
#include "game/townkit/BEGround.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace BE {

namespace {

constexpr float kGroundLift = 0.01f;
constexpr float kRayStartHeight = 100.01f;
constexpr float kRayLength = 200.0f;
constexpr int kListedTypes = 10;

// Whole part of v + 0.5.
float Near(float v) { return std::trunc(v + 0.5f); }

// One axis of GetTilePos.
float TileIndex(float coordinate, float border, float unit, float gridCells, float size) {
    // The border is negative as long as the footprint is smaller than the grid, so it and its
    // opposite enclose the allowed centres. On 10 cells of unit 1 a footprint of 2 has border -4;
    // coordinate -1.00001 rounds to -1.0, lies 3 from the border and gives tile 3. Without the
    // rounding to tenths it would fall into tile 2.
    const float clamped = std::max(border, std::min(coordinate, -border));
    const float oneDecimal = std::nearbyint(clamped * 10.0f) / 10.0f; // float product, ties to even
    const float distance = oneDecimal - border;
    const int wholeUnit = static_cast<int>(unit);
    const int index = wholeUnit == 0 ? 0 : static_cast<int>(distance) / wholeUnit;
    return std::min(static_cast<float>(index), gridCells - size);
}

float Distance(const engine::Vector2& a, const engine::Vector2& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

auto SameAs(const Building& building) {
    return [&building](const engine::Ref<Building>& entry) { return entry.get() == &building; };
}

} // namespace

void BEGround::Awake() {
    // A negative grid size would turn into a huge unsigned count, hence the floor of 0. Changing
    // GridSize later does not resize this table; the second bound check in CellAt covers the
    // difference.
    Cells.assign(static_cast<std::size_t>(std::max(0, Columns())),
                 std::vector<Stack>(static_cast<std::size_t>(std::max(0, Rows()))));
}

// With 10 cells of unit 1, a footprint of 1 gives -4.5 and one of 2 gives -4: the centre of a
// footprint whose first cell is tile 0.
engine::Vector2 BEGround::GetBorder(const engine::Vector2& size) const {
    return UnitSize * ((GridSize - size) * -0.5f);
}

engine::Vector3 BEGround::TilePosToWorldPos(const engine::Vector2& tile) const {
    return GetMovePos(gameObject(), tile, engine::Vector2(1.0f));
}

engine::Vector3 BEGround::GetMovePos(const engine::GameObject* object, const engine::Vector2& tile,
                                     const engine::Vector2& size) const {
    if (!object) return engine::Vector3(0.0f);
    const engine::Vector2 border = GetBorder(size);
    // The tile is capped so that the footprint ends at the far edge: size 2 on 10 cells stops at
    // tile 8, centred at -4 + 8 = 4. There is no lower cap, so callers pass tiles from 0 up.
    return {border.x + Near(std::min(tile.x, GridSize.x - size.x)) * UnitSize.x, kGroundLift,
            border.y + Near(std::min(tile.y, GridSize.y - size.y)) * UnitSize.y};
}

void BEGround::Move(engine::GameObject* object, const engine::Vector2& tile, const engine::Vector2& size) const {
    if (!object) return;
    object->transform()->SetLocalPosition(GetMovePos(object, tile, size));
}

engine::Vector2 BEGround::GetTilePos(const engine::Vector3& position, const engine::Vector2& size) const {
    const engine::Vector2 border = GetBorder(size);
    return {TileIndex(position.x, border.x, UnitSize.x, GridSize.x, size.x),
            TileIndex(position.z, border.y, UnitSize.y, GridSize.y, size.y)};
}

const BEGround::Stack* BEGround::CellAt(int x, int z) const {
    if (!Inside(x, z) || static_cast<std::size_t>(x) >= Cells.size()) return nullptr;
    const auto& column = Cells[static_cast<std::size_t>(x)];
    return static_cast<std::size_t>(z) < column.size() ? &column[static_cast<std::size_t>(z)] : nullptr;
}

template <class Visit>
void BEGround::ForFootprint(const engine::Vector2& tile, const engine::Vector2& size, Visit visit) const {
    const int x0 = static_cast<int>(tile.x), z0 = static_cast<int>(tile.y);
    for (int k = 0; k < static_cast<int>(size.y); ++k) {
        for (int l = 0; l < static_cast<int>(size.x); ++l) {
            if (CellAt(x0 + l, z0 + k)) visit(x0 + l, z0 + k);
        }
    }
}

bool BEGround::MoveToVacantTilePos(Building& building) const {
    const engine::Vector2 reference = GetTilePos(transform()->localPosition(), building.tileSize);
    bool found = false;
    engine::Vector2 best(0.0f);
    float bestDistance = std::numeric_limits<float>::max();
    for (int j = 0; j < Rows(); ++j) {
        for (int i = 0; i < Columns(); ++i) {
            const engine::Vector2 tile(static_cast<float>(i), static_cast<float>(j));
            if (!IsVacant(tile, building.tileSize)) continue;
            const float distance = Distance(tile, reference);
            // The strict comparison keeps the first of equally near tiles in scan order. If a 1x1
            // footprint wants (4,4) and that cell is taken, (4,3) wins over (3,4), since row 3 is
            // scanned earlier.
            if (distance < bestDistance) {
                found = true;
                best = tile;
                bestDistance = distance;
            }
        }
    }
    if (!found) return false;
    building.tilePos = best;
    Move(building.gameObject(), building.tilePos, building.tileSize);
    return true;
}

bool BEGround::IsVacant(const engine::Vector2& tile, const engine::Vector2& size) const {
    bool vacant = true;
    ForFootprint(tile, size, [&](int x, int z) { vacant = vacant && CellAt(x, z)->empty(); });
    return vacant;
}

bool BEGround::IsCovered(const Building& building) const {
    bool covered = false;
    ForFootprint(building.tilePos, building.tileSize, [&](int x, int z) {
        const Stack& cell = *CellAt(x, z);
        // A building not yet entered by OccupySet is on top of nothing, so for it an occupied cell
        // of the footprint counts as covering.
        covered = covered || (!cell.empty() && cell.back().get() != &building);
    });
    return covered;
}

float BEGround::GetHeight(const Building& building) const {
    float height = 0.0f;
    const engine::Transform* own = building.transform();
    for (int row = 0; row < static_cast<int>(building.tileSize.y); ++row) {
        for (int column = 0; column < static_cast<int>(building.tileSize.x); ++column) {
            const engine::Vector3 centre = TilePosToWorldPos(
                building.tilePos + engine::Vector2(static_cast<float>(column), static_cast<float>(row)));
            const engine::Ray ray{engine::Vector3(centre.x, kRayStartHeight, centre.z),
                                  engine::Vector3(0.0f, -1.0f, 0.0f)};
            for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, kRayLength)) {
                // Own parts are recognised by their direct parent, so the building's colliders
                // must be its immediate children to be left out. The height starts at 0, so hits
                // below that do not lower it.
                if (hit.transform()->parent() != own) height = std::max(height, hit.point.y);
            }
        }
    }
    return height;
}

// Landed has to be set before the call, and a pickup needs the tilePos the building landed on, or
// the search goes through the wrong cells. Landing twice would enter it twice, while a pickup
// erases one entry per cell.
void BEGround::OccupySet(Building& building) {
    ForFootprint(building.tilePos, building.tileSize, [&](int x, int z) {
        Stack& cell = Cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)];
        if (building.Landed) {
            cell.emplace_back(&building);
            return;
        }
        const auto it = std::find_if(cell.begin(), cell.end(), SameAs(building));
        if (it != cell.end()) cell.erase(it);
    });
}

Building* BEGround::GetBuilding(int x, int z) const {
    const Stack* cell = CellAt(x, z);
    return cell && !cell->empty() ? cell->back().get() : nullptr;
}

BEGround::Stack& BEGround::TypeList(int type) {
    // The type must not be negative; BuildingAdd checks this before calling. A later growth of
    // Buildings invalidates the returned reference.
    if (static_cast<std::size_t>(type) >= Buildings.size()) Buildings.resize(static_cast<std::size_t>(type) + 1);
    return Buildings[static_cast<std::size_t>(type)];
}

Building* BEGround::BuildingAdd(const engine::GameObject* prefab) {
    if (!prefab || (sceneTown && sceneTown->IsBuildingSelected())) return nullptr;
    engine::GameObject* copy = engine::Instantiate(prefab, trDecoRoot.get());
    auto* building = copy->GetComponent<Building>();
    // The type becomes an index into Buildings, so a negative one is refused and the copy already
    // made is destroyed.
    if (!building || building->Type < 0) {
        engine::Object::Destroy(copy);
        return nullptr;
    }
    Game::StageBrickInfo record;
    record.brickObject = copy;
    record.designID = building->BricksID;
    record.matID = building->matID;
    building->Init(record, false);
    building->Landed = false;
    TypeList(building->Type).emplace_back(building);
    return building;
}

void BEGround::BuildingRemove(const Building& building) {
    int index = -1;
    if (building.Type >= 0 && static_cast<std::size_t>(building.Type) < Buildings.size()) {
        Stack& list = Buildings[static_cast<std::size_t>(building.Type)];
        const auto it = std::find_if(list.begin(), list.end(), SameAs(building));
        if (it != list.end()) index = static_cast<int>(it - list.begin());
        engine::Debug::Log("idx:" + std::to_string(index));
        if (index != -1) list.erase(it);
        return;
    }
    engine::Debug::Log("idx:" + std::to_string(index));
}

int BEGround::GetBuildingCount(int type) const {
    if (type < 0 || static_cast<std::size_t>(type) >= Buildings.size()) return 0;
    return static_cast<int>(Buildings[static_cast<std::size_t>(type)].size());
}

void BEGround::BuildingListing() const {
    engine::Debug::Log("BEGround::BuildingListing");
    for (int type = 0; type < kListedTypes && static_cast<std::size_t>(type) < Buildings.size(); ++type) {
        for (const engine::Ref<Building>& building : Buildings[static_cast<std::size_t>(type)]) {
            if (building)
                engine::Debug::Log("Building Type:" + std::to_string(type) + " " + building->gameObject()->name);
        }
    }
}

} // namespace BE
