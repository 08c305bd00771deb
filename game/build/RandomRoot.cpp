/*
 * Reveals a model's meshes in turn, waiting for a tap before each group. Start wraps the meshes in
 * hidden holders with animators and launches BuildShowRoutine; Update records taps in `tapped`,
 * which the routine waits on, and StartBuild hides the holders and restarts it.
 */
#include "game/build/RandomRoot.h"

#include "engine/anim/Animator.h"
#include "engine/render/MeshFilter.h"
#include "engine/text/Format.h"
#include "engine/ui/Input.h"

namespace Game::Battles {

void RandomRoot::Start() {
    for (engine::MeshFilter* mesh : gameObject()->GetComponentsInChildren<engine::MeshFilter>(true)) {
        // The holder takes the mesh's old parent, which is what the routine compares to tell
        // groups apart.
        engine::GameObject* holder = engine::GameObject::Create("holder", mesh->transform()->parent());
        mesh->transform()->SetParent(holder->transform(), true);
        holder->SetActive(false);
        holder->AddComponent<engine::Animator>()->runtimeAnimatorController = buindingController;
        holders.push_back(holder);
    }
    show_ = StartCoroutine(BuildShowRoutine());
}

void RandomRoot::Update() {
    if (engine::Input::GetMouseButtonDown(0)) tapped = true;
}

void RandomRoot::StartBuild() {
    for (const auto& holder : holders)
        if (holder) holder->SetActive(false);
    // The old run must stop first, or two routines would show holders and share one tap.
    StopCoroutine(show_);
    show_ = StartCoroutine(BuildShowRoutine());
}

// A list shorter than the groups repeats its last number.
int RandomRoot::AnimationNumber(std::size_t group) const {
    // With {3, 5}, groups 0, 1 and 2 get 3, 5 and 5.
    if (animList.empty()) return 0;
    return animList[std::min(group, animList.size() - 1)];
}

engine::Routine RandomRoot::BuildShowRoutine() {
    const engine::Transform* previousParent = nullptr;
    std::size_t group = 0;
    std::string animation;
    for (std::size_t i = 0; i < holders.size(); ++i) {
        const engine::Ref<engine::GameObject> holder = holders[i];
        if (!holder) continue;
        if (i == 0 || holder->transform()->parent() != previousParent) {
            animation = engine::Format("Building{0}", AnimationNumber(group++));
            // Clears a tap made while the last group was still appearing, so a new one is needed.
            tapped = false;
            while (!tapped) co_await engine::NextFrame();
        }
        previousParent = holder->transform()->parent();
        holder->SetActive(true);
        if (auto* animator = holder->GetComponent<engine::Animator>()) animator->Play(animation);
        co_await engine::WaitForSeconds(kHolderInterval);
    }
    co_await engine::WaitForSeconds(kFinishDelay);
    if (finishUI) finishUI->SetActive(true);
}

} // namespace Game::Battles
