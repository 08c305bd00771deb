#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Game {

// The scene references of one set's place in a theme scene: its model, box and cup roots, its
// animator and picture, and the cup objects with their effects. It has no behaviour.
class SetRoot : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> modelRoot;
    engine::Ref<engine::Transform> boxRoot;
    engine::Ref<engine::Transform> cupRoot;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::ui::Image> modelImage;
    std::vector<engine::Ref<engine::GameObject>> cupList;
    std::vector<engine::Ref<engine::GameObject>> cupEffList;
    std::vector<engine::Ref<engine::Transform>> rootList;
};

} // namespace Game
