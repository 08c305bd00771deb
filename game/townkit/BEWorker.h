#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/build/Building.h"
#include "game/townkit/BEAStar.h"

#include <string>
#include <vector>

namespace BE {

class BEWorkerManager;

enum class WorkerState {
    None = 0,
    Idle = 1,
    Move = 2,
    Work = 3
};

// A kit worker walking the path finder's grid: it wanders between random walkable tiles, rests
// now and then, re-paths when the grid changes under its path and can be sent to work.
class BEWorker : public engine::MonoBehaviour {
public:
    // Random targets tried for one path before the worker gives up and rests.
    static constexpr int kPathAttempts = 8;

    engine::Ref<BEWorkerManager> Manager;
    engine::Ref<BEAStar> AStar;
    std::vector<engine::Vector3> subPath;
    int subPathID = 0;
    engine::Ref<engine::Transform> tr;
    WorkerState state = WorkerState::Idle;
    engine::Vector3 vDir{0.0f};
    float rotateSpeed = 5.0f;
    float moveSpeed = 2.0f;
    engine::Vector3 curPos{0.0f};
    bool MovePathRecalc = false;
    engine::Vector2 MoveTargetTile{0.0f};
    engine::Ref<Building> WorkBuilding;
    bool WorkInitialized = false;
    float IdlePeriod = 0.0f;
    bool bJumped = false;
    float JumpAge = 0.0f;
    float JumpHeight = 0.0f;
    engine::Ref<engine::Animation> anim;
    std::string aniIdle;
    std::string aniMove;
    std::string aniWork;

    // Binds the worker to its manager's grid and places it on the tile.
    void Init(BEWorkerManager* manager, int column, int row);
    // Places the worker at the centre of the tile.
    void SetPosition(int column, int row);
    // Enters the state and plays its clip; Idle also draws a rest of 3 to 10 s.
    void SetState(WorkerState value);
    // Gives the worker a building to work for.
    void SetWork(Building* building);
    bool HasWork() const;
    // Picks random targets until a path of two or more points is found; after kPathAttempts
    // failures the worker rests (Idle) and asks again later.
    void GetPath();
    // Walks `distance` along the path.
    void Move(float distance);

protected:
    void Start() override;
    void Update() override;

private:
    void PickRandomTarget();
    void RepathToTarget();
    void OnPathEnd();
    bool RemainingPathBlocked();
    void PlayClip(const std::string& clip);
    void StepTowards(const engine::Vector3& point, float step);
};

} // namespace BE
