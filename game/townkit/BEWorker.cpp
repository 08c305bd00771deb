/*
 * Drives one worker as a small state machine run from Update: Move follows the points of subPath,
 * Idle counts down a rest, and None and Work do nothing there. A path ends in Work, in Idle or in
 * a request to the manager, whose later call to GetPath looks for a new random target. Searches
 * leave their result in the grid's Path, which is copied into subPath so that the worker walks its
 * own list. Init has to come first, because without AStar there is neither placement nor path.
 */
#include "game/townkit/BEWorker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/townkit/BEWorkerManager.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace BE {

namespace {

constexpr float kDistanceLeft = 0.001f;
constexpr float kSamePoint = 0.00001f;
constexpr int kRestChances = 10;
constexpr int kRestBelow = 3; // 30 % of path ends rest

// Rotation whose forward (+z) looks along the direction, with world up.
engine::Quaternion LookRotation(const engine::Vector3& dir) {
    const float yaw = glm::degrees(std::atan2(dir.x, dir.z));
    const float pitch = -glm::degrees(std::asin(glm::clamp(dir.y, -1.0f, 1.0f)));
    return engine::QuaternionUtil::Euler(pitch, yaw, 0.0f);
}

} // namespace

void BEWorker::Init(BEWorkerManager* manager, int column, int row) {
    Manager = manager;
    // AStar has to be set before SetPosition, which does nothing without it.
    AStar = manager ? manager->AStar.get() : nullptr;
    vDir = engine::Vector3(0.0f, 0.0f, 1.0f);
    SetPosition(column, row);
}

void BEWorker::SetPosition(int column, int row) {
    if (!AStar) return;
    // Movement counts from curPos and not from the transform, so both are set together.
    curPos = AStar->GetTilePos(column, row);
    transform()->SetLocalPosition(curPos);
}

void BEWorker::PlayClip(const std::string& clip) {
    if (anim && !clip.empty()) anim->Play(clip);
}

void BEWorker::SetState(WorkerState value) {
    state = value;
    switch (value) {
    case WorkerState::Move:
        PlayClip(aniMove);
        break;
    case WorkerState::Work:
        PlayClip(aniWork);
        break;
    case WorkerState::Idle:
        PlayClip(aniIdle);
        IdlePeriod = engine::Random::Range(3.0f, 10.0f);
        break;
    case WorkerState::None:
        break;
    }
}

void BEWorker::SetWork(Building* building) {
    WorkBuilding = building;
    WorkInitialized = false;
}

bool BEWorker::HasWork() const { return WorkBuilding || state == WorkerState::Work; }

// A path of fewer than two points counts as a failed attempt and another target is drawn. The rest
// taken after the last failure ends in a new request to the manager.
void BEWorker::GetPath() {
    for (int attempt = 0; attempt < kPathAttempts; ++attempt) {
        PickRandomTarget();
        if (subPath.size() >= 2) return;
    }
    SetState(WorkerState::Idle);
}

void BEWorker::PickRandomTarget() {
    if (!AStar) return;
    PathTile* target = AStar->FindEmpty(-1, -1);
    if (!target) return;
    // Kept so that RepathToTarget can head for the same tile after the grid has changed.
    MoveTargetTile = engine::Vector2(static_cast<float>(target->x), static_cast<float>(target->y));
    PathTile* from = AStar->GetTile(transform()->localPosition());
    if (!AStar->PathFind(from, target)) return;
    subPath = AStar->Path;
    subPathID = 0;
    SetState(WorkerState::Move);
}

// Starts the new path with the centre of a walkable tile, so a worker whose own tile was just
// blocked first steps out of it. With rows 4 and 5 blocked and the worker on row 4, the path
// starts at row 6.
void BEWorker::RepathToTarget() {
    subPath.clear();
    if (!AStar) return;
    PathTile* target =
        AStar->GetTile(AStar->GetTilePos(static_cast<int>(MoveTargetTile.x), static_cast<int>(MoveTargetTile.y)));
    PathTile* from = AStar->GetTile(transform()->localPosition());
    // Up row by row to a walkable tile, no further than the grid's last row.
    while (from->state != 0 && from->y + 1 < AStar->height)
        from = &AStar->tiles[static_cast<std::size_t>(from->x)][static_cast<std::size_t>(from->y + 1)];
    subPath.push_back(AStar->GetTilePos(from->x, from->y));
    if (!AStar->PathFind(from, target)) return;
    subPath.insert(subPath.end(), AStar->Path.begin(), AStar->Path.end());
    subPathID = 0;
    SetState(WorkerState::Move);
}

bool BEWorker::RemainingPathBlocked() {
    // Points before subPathID are already behind the worker, so a block there does not matter.
    for (std::size_t i = static_cast<std::size_t>(subPathID); i < subPath.size(); ++i) {
        if (AStar->GetTile(subPath[i])->state != 0) return true;
    }
    return false;
}

void BEWorker::StepTowards(const engine::Vector3& point, float step) {
    const engine::Vector3 offset = point - curPos;
    const float length = glm::length(offset);
    // Guards the division below: a point at the worker's own position has no direction.
    if (length < kSamePoint) return;
    const engine::Vector3 dir = offset / length;
    // Turns by a fraction of the remaining angle each frame, so the turn slows down as it nears
    // the walking direction.
    tr->SetRotation(glm::slerp(tr->rotation(), LookRotation(dir), rotateSpeed * engine::Time::deltaTime()));
    curPos += step * dir;
    tr->SetPosition(curPos);
}

void BEWorker::Move(float distance) {
    if (!AStar || !tr) return;
    if (MovePathRecalc) {
        // Cleared before the test, so one grid change costs one check. If the path is blocked,
        // this frame goes to the new search and not to walking.
        MovePathRecalc = false;
        if (RemainingPathBlocked()) {
            RepathToTarget();
            return;
        }
    }
    // Spends the frame's distance over as many points as it reaches. With 0.5 to walk and the next
    // point 0.2 away, the worker goes 0.2 to that point and takes the other 0.3 towards the one
    // after it.
    while (distance > kDistanceLeft && static_cast<std::size_t>(subPathID) < subPath.size()) {
        const engine::Vector3 point = subPath[static_cast<std::size_t>(subPathID)];
        const float segment = glm::length(point - curPos);
        float step = distance;
        if (distance > segment) {
            ++subPathID;
            if (static_cast<std::size_t>(subPathID) >= subPath.size()) {
                OnPathEnd();
                return;
            }
            step = segment;
        }
        StepTowards(point, step);
        distance -= step;
    }
}

void BEWorker::OnPathEnd() {
    if (WorkBuilding) {
        SetState(WorkerState::Work);
        return;
    }
    if (engine::Random::Range(0, kRestChances) < kRestBelow) {
        SetState(WorkerState::Idle);
        return;
    }
    if (Manager) Manager->RequestPath(this);
    // None keeps Update from walking or queueing again while the request waits its turn.
    state = WorkerState::None;
}

void BEWorker::Start() {
    tr = transform();
    // If no path is found, the default Idle state with its IdlePeriod of 0 soon makes Update ask
    // the manager for one.
    PickRandomTarget();
}

void BEWorker::Update() {
    if (WorkBuilding && !WorkInitialized) {
        RepathToTarget();
        // Marks the building as handled, so the path is rebuilt once per SetWork and not every
        // frame.
        WorkInitialized = true;
    }
    switch (state) {
    case WorkerState::Move:
        Move(engine::Time::deltaTime() * moveSpeed);
        break;
    case WorkerState::Idle:
        IdlePeriod -= engine::Time::deltaTime();
        if (IdlePeriod < 0.0f) {
            if (Manager) Manager->RequestPath(this);
            state = WorkerState::None;
        }
        break;
    case WorkerState::None:
    case WorkerState::Work:
        break;
    }
}

} // namespace BE
