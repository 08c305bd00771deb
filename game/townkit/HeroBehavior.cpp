/*
 * Drives a character that alternates between talking in place and walking from marker to marker.
 * Update counts actionTime down and, once it is below zero, lets ChooseNextAction draw
 * PlayTalkEntry or StartWalk, which set moveFactor, the animation and the next actionTime; Update
 * also feeds velocity to the body. Entering a marker's trigger replaces the reachable markers and
 * cuts the current action short. SetAnimTalk holds this choosing back through talkLocked until its
 * time runs out or ResetAnim is called.
 */
#include "game/townkit/HeroBehavior.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/core/LocalizationMgr.h"

#include <glm/gtx/rotate_vector.hpp>

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr float kTalkChance = 0.6f;
constexpr float kLineChance = 0.5f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void HeroBehavior::Awake() {
    body = GetComponentInChildren<engine::Rigidbody>();
    animator = GetComponentInChildren<engine::Animator>();
}

void HeroBehavior::SetPathPoint(int index, float yaw) {
    if (index < 0 || index >= static_cast<int>(pathList.size()) || !pathList[static_cast<std::size_t>(index)]) return;
    transform()->SetPosition(pathList[static_cast<std::size_t>(index)]->transform()->position());
    transform()->SetLocalRotation(engine::QuaternionUtil::Euler(0.0f, yaw, 0.0f));
}

void HeroBehavior::SetAnimTalk(const std::string& animation, const std::string& text, bool showEffect, float duration) {
    // While this is set, entering a marker cannot replace the talk; Update clears it once
    // actionTime has run out.
    talkLocked = true;
    actionTime = std::max(duration, animTime);
    moveFactor = 0.0f;
    PlayAnim(animation);
    ShowTalk(text);
    if (showEffect) Show(loveEff, true);
}

void HeroBehavior::ResetAnim() {
    // The lock has to go first, since ChooseNextAction returns at once while it is set.
    talkLocked = false;
    ChooseNextAction();
}

void HeroBehavior::PlayAnim(const std::string& stateName) {
    if (!animator) return;
    curAnim = stateName;
    animator->Play(stateName);
}

void HeroBehavior::ShowTalk(const std::string& text) {
    if (talkTxt) talkTxt->SetText(text);
    if (!text.empty()) Show(talkRoot, true);
}

void HeroBehavior::ChooseNextAction() {
    if (talkLocked) return;
    Show(loveEff, false);
    Show(talkRoot, false);
    if (engine::Random::value() <= kTalkChance) {
        PlayTalkEntry(engine::Random::Range(0, static_cast<int>(talkEntries.size())));
    } else {
        StartWalk();
    }
}

void HeroBehavior::StartWalk() {
    // Without markers actionTime is left as it was, so a call made by Update is followed by a new
    // draw on the next frame.
    if (nextPoints.empty()) return;
    moveFactor = 1.0f;
    PlayAnim("Walk");
    actionTime = std::max(static_cast<float>(engine::Random::Range(2, 5)), animTime);
    // The index outlives the walk, so after a talk the character heads on to the same marker until
    // OnTriggerEnter drops it.
    if (targetIndex < 0) targetIndex = engine::Random::Range(0, static_cast<int>(nextPoints.size()));
    const auto& target = nextPoints[static_cast<std::size_t>(targetIndex)];
    if (!target) return;
    const engine::Vector3 offset = target->transform()->position() - transform()->position();
    // Normalising gives a speed of 1 unit per second whatever the distance; a zero offset has no
    // direction and would divide by zero.
    velocity = glm::length(offset) > 0.0f ? glm::normalize(offset) * moveFactor : engine::Vector3(0.0f);
}

void HeroBehavior::PlayTalkEntry(int index) {
    if (index < 0 || index >= static_cast<int>(talkEntries.size()) || !talkEntries[static_cast<std::size_t>(index)])
        return;
    const AnimTalk_TableItem& entry = *talkEntries[static_cast<std::size_t>(index)];
    actionTime = std::max(static_cast<float>(engine::Random::Range(1, 5)), animTime);
    moveFactor = 0.0f;
    PlayAnim(entry.anim);
    if (engine::Random::value() > kLineChance || entry.talkList.empty()) return;
    const std::string& key =
        entry.talkList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entry.talkList.size())))];
    if (key.empty()) return;
    ShowTalk(LocalizationMgr::GetText(key));
}

void HeroBehavior::TurnTowards(const engine::Vector3& direction) {
    if (glm::length(direction) <= 0.0f) return;
    const engine::Vector3 forward = transform()->forward();
    const engine::Vector3 goal = glm::normalize(direction);
    // Rounding can push the dot product slightly past 1, where acos gives NaN, hence the clamp.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(forward, goal), -1.0f, 1.0f)));
    const float step = turnSpeed * moveFactor * engine::Time::deltaTime();
    engine::Vector3 turned = goal;
    const engine::Vector3 axis = glm::cross(forward, goal);
    // At 160 degrees per second a frame of 0.02 s turns by 3.2 degrees; a smaller remaining angle
    // takes the goal directly, as does an exactly opposite goal, whose cross product gives no axis
    // to turn about.
    if (angle > step && glm::length(axis) > 1e-6f)
        turned = glm::rotate(forward, glm::radians(step), glm::normalize(axis));
    turned.y = 0.0f;
    if (glm::length(turned) > 0.0f) transform()->LookAt(transform()->position() + turned);
}

void HeroBehavior::Update() {
    actionTime -= engine::Time::deltaTime();
    if (actionTime < 0.0f) {
        talkLocked = false;
        ChooseNextAction();
    }
    if (!body) return;
    if (moveFactor == 0.0f) {
        body->SetVelocity(engine::Vector3(0.0f));
        body->SetAngularVelocity(engine::Vector3(0.0f));
        return;
    }
    body->SetVelocity(velocity);
    TurnTowards(velocity);
}

void HeroBehavior::OnTriggerEnter(engine::Collider* other) {
    auto* marker = other ? other->GetComponent<BE::HeroPathPoint>() : nullptr;
    if (!marker) return;
    nextPoints = marker->pointList;
    // The old index counted into the previous marker's list, so StartWalk must draw a new one.
    targetIndex = -1;
    ChooseNextAction();
}

} // namespace Game
