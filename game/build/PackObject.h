#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"

#include <functional>

namespace Game {

// The brick bag of the build scene: opened by a swipe for the first step group of a part,
// dropped at once for later groups; its out clip's drop point lets the bricks rain.
class PackObject : public engine::MonoBehaviour, public engine::IAnimationEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Buildings/pexobagG";
    static constexpr const char* kOpenState = "pexobagGopen";
    static constexpr const char* kOutState = "pexobagGout";
    static constexpr const char* kSpeedParameter = "OpenSpeed";
    static constexpr float kAutoOpenTime = 0.6f;
    static constexpr float kSwipeDivisor = 10.0f;
    static constexpr float kMaxSwipeSpeed = 10.0f;
    static constexpr float kRewindSpeed = -2.0f;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> uiRoot;
    engine::Ref<engine::GameObject> handRoot;
    engine::Ref<engine::Transform> target;
    std::function<void()> onDrop;
    bool isOpening = false;
    bool isAutoOpened = false;
    engine::Vector2 lastPointer{0.0f};
    bool isSwiping = false;

    // Shows the bag flying in and waits for the swipe that opens it; `callback` runs at the drop point.
    void OpenPack(std::function<void()> callback);
    // Shows the bag above the target dropping at once; `callback` runs at the drop point.
    void StartDrop(std::function<void()> callback);
    // The out clip's drop point: runs the drop callback once.
    void DropTiles();
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
    void Update() override;

    // Registers the bag template with its open and out clips.
    static void RegisterTemplate();

private:
    void FlyOut();
    void Show();
    void PlayOutClip();
    void GrowAndHide(float hideAfter);
    void Swipe(float time);
    engine::Vector3 DropPoint() const;
};

} // namespace Game
