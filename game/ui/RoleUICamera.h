#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

namespace Game {

// Shows one role model under heroNode on the role camera's layer (6) and plays its animations.
class RoleUICamera : public engine::MonoBehaviour {
public:
    static constexpr int kRoleLayer = 6;

    engine::Ref<engine::Transform> heroNode;
    engine::Ref<engine::Transform> weaponNode;

    // Replaces the role with the template at `path` (the flag is unused); false for an empty
    // path or the one shown.
    bool SetRole(const std::string& path, bool flag = false);
    void Show();
    void Hide();
    // Destroys the role, hides the component's object and forgets the path.
    void RemoveRole();
    // Plays the state (or "Idle" for an empty name) on the role's animator.
    void PlayAnim(const std::string& state, float unused = 0.0f);

    engine::GameObject* role() const { return role_.get(); }
    const std::string& rolePath() const { return rolePath_; }

private:
    void DestroyRole();

    engine::Ref<engine::GameObject> role_;
    std::string rolePath_;
    engine::Ref<engine::Animator> roleAnimator_;
};

} // namespace Game
