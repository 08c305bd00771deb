#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"

#include <vector>

namespace Game::Battles {

// Build show: reveals a model mesh by mesh, one group of meshes (those sharing a parent) per tap,
// each mesh in a holder that plays the group's "Building{n}" animation.
class RandomRoot : public engine::MonoBehaviour {
public:
    static constexpr float kHolderInterval = 0.15f;
    static constexpr float kFinishDelay = 1.0f;

    engine::Ref<engine::GameObject> uiAnim;
    engine::Ref<engine::GameObject> finishUI;
    engine::AnimatorControllerPtr buindingController;
    std::vector<int> animList;
    bool tapped = false;
    std::vector<engine::Ref<engine::GameObject>> holders;

    void Start() override;
    void Update() override;
    // Hides every holder and runs the show again from the start.
    void StartBuild();

private:
    engine::Routine BuildShowRoutine();
    int AnimationNumber(std::size_t group) const;
    engine::Coroutine show_;
};

} // namespace Game::Battles
