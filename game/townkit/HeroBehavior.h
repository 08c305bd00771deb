#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/tables/AnimTalk_TableItem.h"
#include "game/townkit/HeroPathPoint.h"

#include <map>
#include <string>
#include <vector>

namespace Game {

// The walking character: roams between way-point markers, alternating walks toward a marker
// reachable from the last one entered with animations and, now and then, a talk bubble.
class HeroBehavior : public engine::MonoBehaviour {
public:
    float turnSpeed = 160.0f; // degrees per second
    engine::Ref<engine::GameObject> talkRoot;
    engine::Ref<engine::ui::Text> talkTxt;
    float animTime = 2.0f; // shortest action, seconds
    std::vector<engine::Ref<BE::HeroPathPoint>> pathList;
    engine::Ref<engine::GameObject> loveEff;
    std::string curAnim;
    engine::Ref<engine::Animator> animator;
    int unusedCount = 0;
    float moveFactor = 0.0f; // 0 standing, 1 walking
    engine::Vector3 velocity{0.0f};
    float actionTime = 0.0f;
    float unusedTime = -1.0f;
    engine::Ref<engine::Rigidbody> body;
    std::vector<engine::Ref<BE::HeroPathPoint>> nextPoints;
    int targetIndex = -1;
    std::vector<const AnimTalk_TableItem*> talkEntries; // rows of the table that holds them
    std::map<std::string, float> unusedLengths;
    bool talkLocked = false;

    // Puts the character on the marker of pathList, turned to `yaw`; ignored outside the list.
    void SetPathPoint(int index, float yaw);
    // Plays an animation with a talk line for at least `duration` seconds; no other action
    // is chosen until then or ResetAnim.
    void SetAnimTalk(const std::string& animation, const std::string& text, bool showEffect, float duration);
    // Ends a talk set from outside and chooses the next action.
    void ResetAnim();
    void SetEnable(bool) {}
    void PlayAnim(const std::string& stateName);
    // Walks toward a marker reachable from the last one (none: nothing).
    virtual void StartWalk();
    // Plays the talk entry's animation and, half the time, one of its lines.
    virtual void PlayTalkEntry(int index);

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void ChooseNextAction();
    void ShowTalk(const std::string& text);
    void TurnTowards(const engine::Vector3& direction);
};

} // namespace Game
