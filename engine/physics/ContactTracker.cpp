/*
 * Turns the touches reported during a physics step into enter, stay and exit callbacks. Add, Keep
 * and KeepAll collect what touches now; Finish then compares that with what was sent before,
 * queues events, sends them and drops the pairs that ended. A pair belongs to the current step
 * when its step number equals step_, which saves clearing the map between steps. Callbacks run
 * user code that may call Remove in the middle of sending, so events hold keys instead of
 * pointers, and each pair is copied before it is sent.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <array>
#include <optional>

namespace engine {

namespace {

// The active objects told about a collider's contacts: its own and its body's.
struct Receivers {
    std::array<GameObject*, 2> objects{};
    std::size_t count = 0;
};

// Lists the collider's own object first, then the body's. When both are the same object it is
// listed once, so its behaviours are not called twice.
Receivers ReceiversOf(Collider& collider) {
    Receivers receivers;
    GameObject* own = collider.gameObject();
    if (own->activeInHierarchy()) receivers.objects[receivers.count++] = own;
    if (Rigidbody* body = collider.attachedRigidbody()) {
        GameObject* bodyObject = body->gameObject();
        if (bodyObject != own && bodyObject->activeInHierarchy()) receivers.objects[receivers.count++] = bodyObject;
    }
    return receivers;
}

// Calls every behaviour of the receivers that overrides the `kind` of message, taken before the
// first call; a few are held inline, and only those taken are made.
template <class Call>
void ForEachBehaviour(const Receivers& receivers, unsigned kind, Call&& call) {
    constexpr std::size_t kInline = 16;
    std::array<std::optional<Ref<MonoBehaviour>>, kInline> held;
    std::vector<Ref<MonoBehaviour>> more;
    std::size_t count = 0;
    for (std::size_t i = 0; i < receivers.count; ++i) {
        // The object's combined mask lets a whole object be skipped before its components are cast
        // one by one.
        if (!(receivers.objects[i]->contactMessages() & kind)) continue;
        for (const auto& component : receivers.objects[i]->components()) {
            auto* behaviour = dynamic_cast<MonoBehaviour*>(component.get());
            // Taking references first keeps the loop over components() apart from the callbacks,
            // which may change that list.
            if (!behaviour || !(behaviour->contactMessages() & kind)) continue;
            if (count < kInline)
                held[count].emplace(behaviour);
            else
                more.emplace_back(behaviour);
            ++count;
        }
    }
    for (std::size_t i = 0; i < std::min(count, kInline); ++i) {
        // An earlier callback may have ended this behaviour, so its reference is tested just
        // before the call.
        if (*held[i]) call(**held[i]);
    }
    for (const Ref<MonoBehaviour>& behaviour : more) {
        if (behaviour) call(*behaviour);
    }
}

} // namespace

void ContactTracker::Add(const Touch& touch) {
    // The lower instance id always becomes side a, so both orders of reporting reach one entry: a
    // touch of 9 with 4 is stored under {4, 9}, with normal, velocity and sides reversed.
    const bool aFirst = touch.a->GetInstanceID() < touch.b->GetInstanceID();
    const Key key = aFirst ? Key{touch.a->GetInstanceID(), touch.b->GetInstanceID()}
                           : Key{touch.b->GetInstanceID(), touch.a->GetInstanceID()};
    Pair& pair = pairs_[key];
    // True for the first touch of this pair in the step. New pairs start at step 0 and step_
    // starts at 1, so they pass here too. Later touches only add points and impulse and may set
    // awake; the velocity stays that of the first.
    if (pair.step != step_) {
        pair.step = step_;
        if (!pair.a || !pair.b) { // the key's ids name the same colliders from step to step
            pair.a = aFirst ? touch.a : touch.b;
            pair.b = aFirst ? touch.b : touch.a;
        }
        pair.trigger = touch.trigger;
        pair.stay = touch.stay;
        pair.source = touch.source;
        pair.awake = false;
        // Clearing keeps the vector's capacity, so a lasting contact need not allocate again.
        pair.points.clear();
        pair.relativeVelocity = aFirst ? touch.relativeVelocity : -touch.relativeVelocity;
        pair.impulse = Vector3(0.0f);
    }
    pair.awake = pair.awake || touch.awake;
    if (touch.trigger) return; // a trigger's callbacks read no points
    ContactPoint point = touch.point;
    if (!aFirst) {
        point.normal = -point.normal;
        std::swap(point.thisCollider, point.otherCollider);
    }
    pair.points.push_back(point);
    // The normal has been turned to side a's view by now, so the impulses of all points add up in
    // one direction convention.
    pair.impulse += point.normal * touch.impulse;
}

void ContactTracker::Keep(const void* source, bool awake) { kept_.emplace_back(source, awake); }

// Pairs of the sources kept this step count as collected, as they were.
void ContactTracker::CollectKept() {
    if (kept_.empty()) return;
    std::sort(kept_.begin(), kept_.end());
    for (auto& [key, pair] : pairs_) {
        // Pairs already added this step keep their fresh data.
        if (pair.step == step_ || !pair.source) continue;
        // The list is sorted by source and then awake, with false first, so searching with false
        // lands on the first entry of that source.
        auto found = std::lower_bound(kept_.begin(), kept_.end(), std::pair<const void*, bool>(pair.source, false));
        if (found == kept_.end() || found->first != pair.source) continue;
        pair.step = step_;
        pair.awake = found->second;
    }
    kept_.clear();
}

// Queues the events of the pairs collected this step (seen) or of those that ended.
void ContactTracker::Collect(bool seen) {
    for (auto& [key, pair] : pairs_) {
        // One function serves both passes: Finish calls it with true for the pairs of this step,
        // then with false for the rest.
        if ((pair.step == step_) != seen) continue;
        if (!seen) {
            if (pair.present) events_.push_back({key, Phase::Exit, pair.sentTrigger});
            continue;
        }
        // A pair that switches between trigger and collision gets an exit of the old kind and then
        // an enter of the new one, so each enter is matched by an exit of its own kind.
        if (!pair.present || pair.sentTrigger != pair.trigger) {
            if (pair.present) events_.push_back({key, Phase::Exit, pair.sentTrigger});
            events_.push_back({key, Phase::Enter, pair.trigger});
        } else if (pair.awake && pair.stay) {
            events_.push_back({key, Phase::Stay, pair.trigger});
            ++stays_;
        }
        pair.present = true;
        pair.sentTrigger = pair.trigger;
    }
}

void ContactTracker::Finish() {
    if (keptAll_) {
        // The pairs stand as the last step collected them; if it queued no event, neither does this one.
        keptAll_ = false;
        kept_.clear();
        // Empty events mean that nothing entered, ended or was due a stay last time, so the same
        // pairs have nothing to report now. After a step with an enter the work must go on, as a
        // stay may be due.
        if (events_.empty()) return;
        // If the pairs were collected in step 7, step_ is now 8; going back to 7 makes them match,
        // and the increment at the end restores 8.
        --step_; // the last step's pairs count as collected in this one
    }
    events_.clear();
    stays_ = 0;
    CollectKept();
    Collect(true);
    Collect(false);
    SendEvents();
    // Comes after sending, because exit events still look up their pair in the map.
    std::erase_if(pairs_, [this](const auto& entry) { return entry.second.step != step_; });
    ++step_;
}

void ContactTracker::SendEvents() {
    for (const Event& event : events_) {
        // A callback may have taken one side out of the world, which already sent its exit.
        auto found = pairs_.find(event.key);
        if (found == pairs_.end()) continue;
        const Pair& pair = found->second;
        // Copied into a member because a callback may erase the map entry; reusing the member also
        // reuses its point storage.
        sending_.a = pair.a;
        sending_.b = pair.b;
        sending_.trigger = event.trigger;
        if (!event.trigger) { // a collision's callbacks read its points too
            sending_.points = pair.points;
            sending_.relativeVelocity = pair.relativeVelocity;
            sending_.impulse = pair.impulse;
        }
        Send(sending_, event.phase);
    }
}

void ContactTracker::Remove(Collider& collider) {
    const int id = collider.GetInstanceID();
    std::vector<Pair> leaving;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.first == id || it->first.second == id) {
            // Entries are moved out and erased before any callback runs, so user code that calls
            // Remove again does not disturb this loop.
            if (it->second.present) leaving.push_back(std::move(it->second));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pair& pair : leaving) {
        // The exit must match the kind of the last enter, even if the pair has since been
        // collected as the other kind.
        pair.trigger = pair.sentTrigger;
        Send(pair, Phase::Exit);
    }
}

// Forgets the pairs without sending exits.
void ContactTracker::Clear() {
    pairs_.clear();
    kept_.clear();
    keptAll_ = false;
}

void ContactTracker::Send(const Pair& pair, Phase phase) {
    if (!pair.a || !pair.b) return;
    SendTo(*pair.a, *pair.b, pair, true, phase);
    // The references are tested again because the first side's callbacks have run in between.
    if (pair.a && pair.b) SendTo(*pair.b, *pair.a, pair, false, phase);
}

// Points are stored as side a sees them. For side b the normal, velocity and impulse change sign
// and the two colliders swap: a normal of (0, 1, 0) becomes (0, -1, 0).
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
    const Receivers receivers = ReceiversOf(self);
    Ref<Collider> otherRef(&other);
    const bool stay = phase == Phase::Stay;
    if (pair.trigger) {
        const unsigned kind = stay ? MonoBehaviour::kTriggerStay : MonoBehaviour::kTriggerMessages;
        ForEachBehaviour(receivers, kind, [&](MonoBehaviour& behaviour) {
            // Fetched anew for each behaviour, since the one before may have ended the other
            // collider.
            Collider* live = otherRef.get();
            if (phase == Phase::Enter) behaviour.OnTriggerEnter(live);
            if (phase == Phase::Stay) behaviour.OnTriggerStay(live);
            if (phase == Phase::Exit) behaviour.OnTriggerExit(live);
        });
        return;
    }
    // Built once and shared by all behaviours of this side.
    const Collision collision = Describe(other, pair, fromA);
    const unsigned kind = stay ? MonoBehaviour::kCollisionStay : MonoBehaviour::kCollisionMessages;
    ForEachBehaviour(receivers, kind, [&](MonoBehaviour& behaviour) {
        if (phase == Phase::Enter) behaviour.OnCollisionEnter(collision);
        if (phase == Phase::Stay) behaviour.OnCollisionStay(collision);
        if (phase == Phase::Exit) behaviour.OnCollisionExit(collision);
    });
}

} // namespace engine
