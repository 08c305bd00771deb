#include "engine/physics/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

namespace {

// The active objects told about a collider's contacts: its own and its body's.
std::vector<GameObject*> Receivers(Collider& collider) {
    std::vector<GameObject*> receivers;
    GameObject* own = collider.gameObject();
    if (own->activeInHierarchy()) receivers.push_back(own);
    if (Rigidbody* body = collider.attachedRigidbody()) {
        GameObject* bodyObject = body->gameObject();
        if (bodyObject != own && bodyObject->activeInHierarchy()) receivers.push_back(bodyObject);
    }
    return receivers;
}

template <class Call>
void ForEachBehaviour(const std::vector<GameObject*>& receivers, Call&& call) {
    std::vector<Ref<MonoBehaviour>> behaviours;
    for (GameObject* receiver : receivers) {
        for (MonoBehaviour* behaviour : receiver->GetComponents<MonoBehaviour>()) behaviours.emplace_back(behaviour);
    }
    for (const Ref<MonoBehaviour>& behaviour : behaviours) {
        if (behaviour) call(*behaviour);
    }
}

} // namespace

void ContactTracker::Add(const Touch& touch) {
    const bool aFirst = touch.a->GetInstanceID() < touch.b->GetInstanceID();
    const Key key = aFirst ? Key{touch.a->GetInstanceID(), touch.b->GetInstanceID()}
                           : Key{touch.b->GetInstanceID(), touch.a->GetInstanceID()};
    Pair& pair = current_[key];
    if (!pair.a) {
        pair.a = aFirst ? touch.a : touch.b;
        pair.b = aFirst ? touch.b : touch.a;
        pair.trigger = touch.trigger;
        pair.relativeVelocity = aFirst ? touch.relativeVelocity : -touch.relativeVelocity;
    }
    pair.awake = pair.awake || touch.awake;
    ContactPoint point = touch.point;
    if (!aFirst) {
        point.normal = -point.normal;
        std::swap(point.thisCollider, point.otherCollider);
    }
    pair.points.push_back(point);
    pair.impulse += point.normal * touch.impulse;
}

void ContactTracker::Finish() {
    struct Event {
        Key key;
        Pair pair;
        Phase phase;
    };
    std::vector<Event> events;
    for (auto& [key, pair] : current_) {
        auto before = previous_.find(key);
        if (before == previous_.end() || before->second.trigger != pair.trigger) {
            if (before != previous_.end()) events.push_back({key, before->second, Phase::Exit});
            events.push_back({key, pair, Phase::Enter});
        } else if (pair.awake) {
            events.push_back({key, pair, Phase::Stay});
        }
    }
    for (auto& [key, pair] : previous_) {
        if (!current_.contains(key)) events.push_back({key, pair, Phase::Exit});
    }
    previous_ = std::move(current_);
    current_.clear();
    for (const Event& event : events) {
        // A callback may have taken one side out of the world, which already sent its exit.
        if (event.phase != Phase::Exit && !previous_.contains(event.key)) continue;
        Send(event.pair, event.phase);
    }
}

void ContactTracker::Remove(Collider& collider) {
    const int id = collider.GetInstanceID();
    std::vector<Pair> leaving;
    for (auto it = previous_.begin(); it != previous_.end();) {
        if (it->first.first == id || it->first.second == id) {
            leaving.push_back(std::move(it->second));
            it = previous_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(current_, [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
    for (const Pair& pair : leaving) Send(pair, Phase::Exit);
}

void ContactTracker::Clear() {
    current_.clear();
    previous_.clear();
}

void ContactTracker::Send(const Pair& pair, Phase phase) {
    if (!pair.a || !pair.b) return;
    SendTo(*pair.a, *pair.b, pair, true, phase);
    if (pair.a && pair.b) SendTo(*pair.b, *pair.a, pair, false, phase);
}

Collision ContactTracker::Describe(Collider& other, const Pair& pair, bool fromA) {
    Collision collision;
    collision.collider = &other;
    collision.relativeVelocity = fromA ? pair.relativeVelocity : -pair.relativeVelocity;
    collision.impulse = fromA ? pair.impulse : -pair.impulse;
    for (ContactPoint point : pair.points) {
        if (!fromA) {
            point.normal = -point.normal;
            std::swap(point.thisCollider, point.otherCollider);
        }
        collision.contacts.push_back(point);
    }
    return collision;
}

void ContactTracker::SendTo(Collider& self, Collider& other, const Pair& pair, bool fromA, Phase phase) {
    const std::vector<GameObject*> receivers = Receivers(self);
    Ref<Collider> otherRef(&other);
    if (pair.trigger) {
        ForEachBehaviour(receivers, [&](MonoBehaviour& behaviour) {
            Collider* live = otherRef.get();
            if (phase == Phase::Enter) behaviour.OnTriggerEnter(live);
            if (phase == Phase::Stay) behaviour.OnTriggerStay(live);
            if (phase == Phase::Exit) behaviour.OnTriggerExit(live);
        });
        return;
    }
    const Collision collision = Describe(other, pair, fromA);
    ForEachBehaviour(receivers, [&](MonoBehaviour& behaviour) {
        if (phase == Phase::Enter) behaviour.OnCollisionEnter(collision);
        if (phase == Phase::Stay) behaviour.OnCollisionStay(collision);
        if (phase == Phase::Exit) behaviour.OnCollisionExit(collision);
    });
}

} // namespace engine
