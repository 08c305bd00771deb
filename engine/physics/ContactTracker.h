#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine {

class Collider;

// The pairs of colliders that touch or overlap, from one fixed step to the next. Each step
// collects the current pairs, then sends OnTriggerEnter/Stay/Exit or OnCollisionEnter/Stay/Exit
// to every behaviour (enabled or not) overriding that kind of message on the active objects of
// both sides: the collider's object and, when another, its rigid body's object. Stay goes only to
// behaviours overriding that Stay message, and pairs where none does get no Stay work. Pairs are
// sent in a fixed order. Pairs that persist keep their entries, so a steady scene allocates nothing.
// A source whose points did not change since the last step is kept whole instead of collected again.
class ContactTracker {
public:
    // One point of a touching pair, seen from collider `a`.
    struct Touch {
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        bool awake = true;
        bool stay = true;             // some behaviour of either side overrides this kind's Stay message
        const void* source = nullptr; // what the point was read from (a manifold of the world)
        ContactPoint point;
        Vector3 relativeVelocity{0.0f}; // b's velocity minus a's at the point
        float impulse = 0.0f;
    };

    void Add(const Touch& touch);
    // Collects again, unchanged, the pairs the last step took from `source`; `awake` as Touch::awake.
    void Keep(const void* source, bool awake);
    // Collects again, unchanged, every pair of the last step.
    void KeepAll() { keptAll_ = true; }
    // Compares the collected pairs with the last step's and sends the callbacks.
    void Finish();
    // Sends exit for every pair of the collider (it leaves the world) and forgets them.
    void Remove(Collider& collider);
    void Clear();
    // The Stay messages the last step queued, one a pair.
    std::size_t stays() const { return stays_; }

private:
    using Key = std::pair<int, int>;
    enum class Phase {
        Enter,
        Stay,
        Exit
    };
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        bool awake = false;
        bool stay = false;
        const void* source = nullptr;
        std::vector<ContactPoint> points; // seen from a; collisions only
        Vector3 relativeVelocity{0.0f};
        Vector3 impulse{0.0f};
        std::uint64_t step = 0; // the step that last collected it
        bool present = false;   // sent as touching in an earlier step
        bool sentTrigger = false;
    };
    struct Event {
        Key key;
        Phase phase;
        bool trigger;
    };

    static void Send(const Pair& pair, Phase phase);
    static void SendTo(Collider& self, Collider& other, const Pair& pair, bool fromA, Phase phase);
    static Collision Describe(Collider& other, const Pair& pair, bool fromA);

    void CollectKept();
    void Collect(bool seen);
    void SendEvents();

    std::map<Key, Pair> pairs_;
    std::vector<Event> events_;
    std::vector<std::pair<const void*, bool>> kept_; // sources kept this step, and their awake
    bool keptAll_ = false;

    Pair sending_;
    std::uint64_t step_ = 1;
    std::size_t stays_ = 0;
};

} // namespace engine
