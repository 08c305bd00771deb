/*
 * Keeps the workers of one grid and spreads their path searches over frames: requests join
 * pathRequests at the back, and Update serves them from the front. Each spawned worker gets this
 * manager and its grid through Init, so prefWorker and AStar must be set before workers are
 * created. A tile change only raises a flag on the workers; each tests its own path when it next
 * moves.
 */
#include "game/townkit/BEWorkerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <algorithm>

namespace BE {

void BEWorkerManager::OnDestroy() {
    // A manager destroyed after another has registered must not clear the newer one's entry.
    if (instance == this) instance = nullptr;
}

void BEWorkerManager::CreateWorker(int count) {
    workers.clear();
    workerCount = count;
    for (int i = 0; i < count; ++i) AddWorker();
}

void BEWorkerManager::AddWorker() {
    if (!prefWorker || !AStar) return;
    engine::GameObject* copy =
        engine::Instantiate(prefWorker.get(), engine::Vector3(0.0f), engine::QuaternionUtil::identity());
    copy->transform()->SetParent(trUnitRoot.get(), false);
    copy->transform()->SetLocalScale(engine::Vector3(1.0f));
    auto* worker = copy->GetComponent<BEWorker>();
    if (!worker) return;
    const int column = engine::Random::Range(0, AStar->width);
    const int row = engine::Random::Range(0, AStar->height);
    worker->Init(this, column, row);
    workers.emplace_back(worker);
}

void BEWorkerManager::RequestPath(BEWorker* worker) { pathRequests.emplace_back(worker); }

void BEWorkerManager::OnTileInfoChanged() {
    for (const auto& worker : workers) {
        if (worker) worker->MovePathRecalc = true;
    }
}

void BEWorkerManager::SetWorker(Building* building) {
    if (BEWorker* worker = GetAvailableWorker()) worker->SetWork(building);
}

BEWorker* BEWorkerManager::GetAvailableWorker() const {
    for (const auto& worker : workers) {
        if (worker && !worker->HasWork()) return worker.get();
    }
    return nullptr;
}

int BEWorkerManager::GetAvailableWorkerCount() const {
    return static_cast<int>(std::count_if(workers.begin(), workers.end(), [](const engine::Ref<BEWorker>& worker) {
        return worker && !worker->HasWork();
    }));
}

void BEWorkerManager::Update() {
    // Loops only past empty entries: with a destroyed worker, A and B queued, this frame drops the
    // first, serves A and leaves B for the next frame.
    while (!pathRequests.empty()) {
        engine::Ref<BEWorker> worker = pathRequests.front();
        pathRequests.pop_front();
        if (!worker) continue; // a destroyed worker gives its turn to the next
        worker->GetPath();
        return;
    }
}

} // namespace BE
