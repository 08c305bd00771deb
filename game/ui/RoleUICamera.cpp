/*
 * Keeps at most one role model under heroNode and swaps it by resource path. SetRole destroys the
 * old model before creating the next, and RemoveRole also hides the object and forgets the path.
 * The stored path decides whether a later SetRole has anything to do.
 */
#include "game/ui/RoleUICamera.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/ResourceMgr.h"

namespace Game {

namespace {

// A layer belongs to a single object and is not inherited, so the whole tree below the role is
// walked.
void SetLayerDeep(engine::GameObject& object, int layer) {
    object.layer = layer;
    engine::Transform* at = object.transform();
    for (int i = 0; i < at->childCount(); ++i) SetLayerDeep(*at->GetChild(i)->gameObject(), layer);
}

} // namespace

void RoleUICamera::DestroyRole() {
    if (role_) ResourceMgr::DestroyTracked(role_.get());
    role_ = nullptr;
    // The animator belonged to the destroyed role, so PlayAnim must not reach it any more.
    roleAnimator_ = nullptr;
}

bool RoleUICamera::SetRole(const std::string& path, bool) {
    // Asking for the current role again returns false and leaves the model and its animation
    // untouched.
    if (path.empty() || path == rolePath_) return false;
    DestroyRole();
    ResourceMgr* resources = ResourceMgr::Instance();
    engine::GameObject* role = resources ? resources->InstantiateUnder(path, heroNode.get()) : nullptr;
    role_ = role;
    rolePath_ = path;
    if (role) {
        SetLayerDeep(*role, kRoleLayer);
        roleAnimator_ = role->GetComponent<engine::Animator>();
    }
    return true;
}

void RoleUICamera::Show() { gameObject()->SetActive(true); }
void RoleUICamera::Hide() { gameObject()->SetActive(false); }

void RoleUICamera::RemoveRole() {
    DestroyRole();
    Hide();
    // Without this, SetRole would take the same path for the role already shown and refuse to load
    // it again.
    rolePath_.clear();
}

void RoleUICamera::PlayAnim(const std::string& state, float) {
    if (roleAnimator_) roleAnimator_->Play(state.empty() ? "Idle" : state);
}

} // namespace Game
