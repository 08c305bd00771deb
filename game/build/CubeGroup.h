#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "game/build/BlockDrag.h"

#include <string>
#include <vector>

namespace Game {

class BuildBlock;
class BuildRoot;

// A size x size group of cube cells that follows the pointer on whole ground units while the
// button is held and, on release, fills the block under all its cells or is destroyed.
class CubeGroup : public engine::MonoBehaviour {
public:
    int blockID = 0;
    int stage = 1;
    engine::Ref<engine::GameObject> cellTemplate;
    engine::Ref<engine::Transform> modelRoot;
    std::vector<engine::Ref<engine::Animator>> animList;
    engine::Ref<engine::GameObject> handCanvas;
    int size = 1;
    std::vector<engine::Ref<BlockDrag>> cells;
    bool isDragging = false;
    engine::Vector3 pointerOffset{0.0f};
    engine::Vector3 targetPos{0.0f};

    // Plays the state on every animator of the group.
    void PlayAll(const std::string& state);
    // Fills the common block under the cells when it takes this group, else destroys the group.
    void DropGroup();
    // The block every cell is over, or none.
    BuildBlock* CommonBlock() const;
    // Whole ground units, a half going to the even neighbour.
    static engine::Vector3 SnapToGround(const engine::Vector3& point);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Vector3 PointerGroundPoint() const;
    bool AlignedWithTurntable() const;
    void SettleInto(BuildBlock& block);

    engine::Ref<BuildRoot> buildRoot_;
};

} // namespace Game
