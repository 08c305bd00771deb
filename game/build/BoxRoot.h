#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "game/build/BrickKind.h"
#include "game/build/DragObject.h"
#include "game/build/TileBox.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace BE {
class BuildStageRoot;
}

namespace Game {

class GameMgr;
struct StageBrickInfo;

// Sorting of the bricks of a pack before the build: pours out the bricks of the next steps,
// makes one box per kind of brick (its design id and material), places the boxes on a row of
// slots and, once no box is left on the slots, starts the build step.
class BoxRoot : public engine::MonoBehaviour {
public:
    static constexpr float kPourInterval = 0.2f;
    static constexpr float kBoxDepth = 20.0f;
    static constexpr float kBoxMoveTime = 0.5f;
    static constexpr int kWideBoxContacts = 5;

    engine::Ref<GameMgr> gameMgr;
    engine::Ref<BE::BuildStageRoot> stageRoot;
    engine::Ref<engine::Transform> packRoot; // where bricks are poured and dropped again
    engine::Ref<engine::GameObject> dragObj; // template of a draggable holder
    int stepCount = 1;
    int boxCount = 4;
    std::vector<engine::Ref<engine::Transform>> boxRootList;
    std::vector<engine::Ref<TileBox>> slots;
    std::vector<engine::Ref<TileBox>> pendingBoxes;
    std::unordered_map<BrickKind, engine::Ref<TileBox>> boxesByKey;
    int nextStep = 0;
    std::vector<engine::Ref<DragObject>> dragObjects;

    // Pours the bricks of the next steps out and makes their boxes.
    void OpenPack();
    // Places pending boxes, picked at random, on the free slots that fit them.
    void StartCollect();
    // The first slot from which `size` slots are free, or -1.
    int GetVacant(int size) const;
    void OccupySet(TileBox& box);
    void RemoveSet(const TileBox& box);
    // A full box left: the next boxes take the slots, or, with none left, the build step starts.
    void RemoveBox(TileBox& box);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine PackDropRoutine();
    void Pour(const StageBrickInfo& record);
    TileBox* MakeBox(const BrickKind& kind, const std::string& brickPath, int contactBoxes);
};

} // namespace Game
