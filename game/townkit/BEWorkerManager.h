#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/build/Building.h"
#include "game/townkit/BEAStar.h"
#include "game/townkit/BEWorker.h"

#include <deque>
#include <vector>

namespace BE {

// Spawns the kit workers on its grid and serves their path requests, one per frame in request order.
class BEWorkerManager : public engine::MonoBehaviour {
public:
    static inline BEWorkerManager* instance = nullptr;

    engine::Ref<BEAStar> AStar;
    engine::Ref<engine::GameObject> prefWorker;
    engine::Ref<engine::Transform> trUnitRoot;
    int workerCount = 0;
    std::vector<engine::Ref<BEWorker>> workers;
    std::deque<engine::Ref<BEWorker>> pathRequests;

    // Replaces the worker list by `count` new workers.
    void CreateWorker(int count);
    // Spawns one worker on a random tile.
    void AddWorker();
    // Queues the worker for a path.
    void RequestPath(BEWorker* worker);
    // Makes every worker test its remaining path; call after blocking or freeing tiles.
    void OnTileInfoChanged();
    // Gives the building to the first worker without work; nothing when all are busy.
    void SetWorker(Building* building);
    bool WorkerAvailable() const { return GetAvailableWorker() != nullptr; }
    BEWorker* GetAvailableWorker() const;
    int GetAvailableWorkerCount() const;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override;
    void Update() override;
};

} // namespace BE
