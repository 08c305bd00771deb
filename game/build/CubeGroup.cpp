/*
 * Carries a new group of cells from its creation to its drop. Awake builds the cells and tells the
 * build root that a drag has begun; Update turns the pointer into targetPos, and LateUpdate eases
 * the position towards it. The first frame without the button calls DropGroup, which settles the
 * group in a block, leaves it where it is or destroys it. The choice rests on the cells'
 * buildBlock, which this code reads but does not set.
 */
#include "game/build/CubeGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "game/build/BuildBlock.h"
#include "game/build/BuildRoot.h"
#include "game/build/RotateOnSwipe.h"

#include <algorithm>
#include <cmath>

namespace Game {

using engine::Input;

engine::Vector3 CubeGroup::SnapToGround(const engine::Vector3& point) {
    return {std::nearbyint(point.x), 0.0f, std::nearbyint(point.z)};
}

void CubeGroup::Awake() {
    isDragging = true;
    // Starting from its own position keeps LateUpdate from pulling the group towards the origin
    // before a target is known.
    targetPos = transform()->position();
    buildRoot_ = engine::Object::FindObjectOfType<BuildRoot>();
    if (buildRoot_) {
        buildRoot_->CheckBlock(blockID);
        buildRoot_->StartBlockDrag(true);
    }
    engine::Transform* parent = modelRoot ? modelRoot.get() : transform();
    // Cells lie at whole local steps from one corner, not centred: size 2 gives (0, 0), (0, 1),
    // (1, 0) and (1, 1) in x and z.
    for (int i = 0; cellTemplate && i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            engine::GameObject* cell = engine::Instantiate(cellTemplate.get(), parent);
            cell->SetActive(true);
            cell->transform()->SetLocalPosition({static_cast<float>(i), 0.0f, static_cast<float>(j)});
            if (auto* drag = cell->GetComponent<BlockDrag>()) {
                drag->cubeGroup = this;
                cells.emplace_back(drag);
            }
        }
    }
    // Gathered after the cells exist, so that their animators are included.
    for (engine::Animator* animator : gameObject()->GetComponentsInChildren<engine::Animator>(true))
        animList.emplace_back(animator);
}

void CubeGroup::PlayAll(const std::string& state) {
    for (const auto& animator : animList)
        if (animator) animator->Play(state);
}

engine::Vector3 CubeGroup::PointerGroundPoint() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Vector3(0.0f);
    const engine::Vector2 pointer = Input::mousePosition() + engine::Vector2(pointerOffset.x, pointerOffset.y);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(pointer), hit)) return engine::Vector3(0.0f);
    return {hit.point.x, 0.0f, hit.point.z};
}

void CubeGroup::Update() {
    if (handCanvas) {
        if (const engine::Camera* camera = engine::Camera::main())
            handCanvas->transform()->SetRotation(camera->transform()->rotation());
    }
    if (Input::GetMouseButton(0)) {
        targetPos = SnapToGround(PointerGroundPoint());
    } else if (isDragging) {
        isDragging = false;
        DropGroup();
    }
}

void CubeGroup::LateUpdate() {
    // At 60 frames a second this covers a third of the remaining way per frame; from 0.05 seconds
    // up it is 1, so a slow frame lands on the target without overshooting.
    const float follow = std::clamp(engine::Time::deltaTime() * 20.0f, 0.0f, 1.0f);
    engine::Transform* self = transform();
    self->SetPosition(self->position() + (targetPos - self->position()) * follow);
}

BuildBlock* CubeGroup::CommonBlock() const {
    if (cells.empty() || !cells.front()) return nullptr;
    BuildBlock* block = cells.front()->buildBlock.get();
    // When no cell has a block, all agree on null and the result is still null.
    const bool shared = std::all_of(cells.begin(), cells.end(),
                                    [block](const auto& cell) { return cell && cell->buildBlock.get() == block; });
    return shared ? block : nullptr;
}

bool CubeGroup::AlignedWithTurntable() const {
    const auto* turntable = engine::Object::FindObjectOfType<RotateOnSwipe>();
    if (!turntable) return true;
    const engine::Vector3 own = modelRoot ? modelRoot->forward() : transform()->forward();
    const engine::Vector3 difference = turntable->transform()->forward() - own;
    // This is a squared length, so the two directions must agree within 1e-5; a quarter turn gives
    // 2 and fails.
    return glm::dot(difference, difference) < 1e-10f;
}

void CubeGroup::SettleInto(BuildBlock& block) {
    block.Filled();
    transform()->SetParent(block.transform());
    // Disabling the component ends its Update and LateUpdate, so the group no longer follows the
    // pointer.
    SetEnabled(false);
    if (buildRoot_) {
        buildRoot_->ResetBlocks();
        buildRoot_->lastBuildBlock = &block;
    }
    PlayAll("Stop");
    for (const auto& cell : cells) {
        if (!cell) continue;
        if (cell->box) cell->box->SetEnabled(false);
        cell->SetEnabled(false);
    }
    if (handCanvas) handCanvas->SetActive(false);
}

void CubeGroup::DropGroup() {
    if (AlignedWithTurntable()) {
        BuildBlock* block = CommonBlock();
        if (block && block->isCanFilled) {
            if (block->blockID != blockID) return; // stays where it was dropped
            SettleInto(*block);
            return;
        }
    }
    // The root is copied out first because buildRoot_ belongs to the component being destroyed.
    engine::Ref<BuildRoot> root = buildRoot_;
    engine::Object::Destroy(gameObject());
    if (root) root->ResetBlocks();
}

} // namespace Game
