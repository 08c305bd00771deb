/*
 * Checks which enter, stay and exit messages colliders send, to which objects and in which step.
 * Recorder components write messages as strings such as "Enter:mover", while small counting
 * behaviours override single messages to test who is listening. Most tests move a kinematic body
 * by its transform, call StepFixed so that the contacts are worked out, and compare the recorded
 * lists. TriggerTest supplies a ready pair of objects, which exists only after SetUpPair has been
 * called. The layer matrix is shared state, so the tests that ignore a pair of layers allow it
 * again before they end.
 */
#include "PhysicsFixture.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics_test {

using Events = std::vector<std::string>;

class TriggerTest : public PhysicsTest {
protected:
    // A static trigger zone at the origin and a kinematic box with a recorder on each.
    void SetUpPair() {
        // The zone has edge 2 and so spans -1 to 1 on each axis.
        zone = Box("zone", {0.0f, 0.0f, 0.0f}, Vector3(2.0f), true);
        zoneLog = zone->AddComponent<Recorder>();
        mover = Box("mover", {10.0f, 0.0f, 0.0f});
        // Without a body on one side the pair would stay silent, as TwoStaticCollidersNeverTrigger
        // shows.
        AddBody(mover, true);
        moverLog = mover->AddComponent<Recorder>();
    }
    // At x = 0.5 the box spans 0 to 1 and lies within the zone's -1 to 1; at x = 10 it is well
    // clear. The overlap is noticed in the next fixed step, not here.
    void MoveIn() { mover->transform()->SetPosition({0.5f, 0.0f, 0.0f}); }
    void MoveOut() { mover->transform()->SetPosition({10.0f, 0.0f, 0.0f}); }

    // Null until SetUpPair runs; tests that build their own scene use locals instead.
    GameObject* zone = nullptr;
    GameObject* mover = nullptr;
    Recorder* zoneLog = nullptr;
    Recorder* moverLog = nullptr;
};

TEST_F(TriggerTest, KinematicBodyEnteringAStaticTriggerRaisesEnterThenExitOnBothSides) {
    SetUpPair();
    // One step while apart, so that the Enter below comes from the move and not from how the scene
    // began.
    StepFixed();
    MoveIn();
    // The overlap lasts three steps, yet the lists hold just Enter: Recorder leaves Stay out
    // unless keepStay is set.
    StepFixed(3);
    EXPECT_EQ(zoneLog->events, Events{"Enter:mover"});
    EXPECT_EQ(moverLog->events, Events{"Enter:zone"});
    MoveOut();
    StepFixed(2);
    EXPECT_EQ(zoneLog->events, (Events{"Enter:mover", "Exit:mover"}));
    EXPECT_EQ(moverLog->events, (Events{"Enter:zone", "Exit:zone"}));
}

TEST_F(TriggerTest, StayIsSentEachFixedStepWhileOverlapping) {
    SetUpPair();
    zoneLog->keepStay = true;
    MoveIn();
    StepFixed(3);
    // The first step sends Enter alone, and Stay follows from the second, so three steps give one
    // Enter and two Stays.
    EXPECT_EQ(zoneLog->events, (Events{"Enter:mover", "Stay:mover", "Stay:mover"}));
}

TEST_F(TriggerTest, TwoStaticCollidersNeverTrigger) {
    GameObject* zone = Box("zone", {0.0f, 0.0f, 0.0f}, Vector3(2.0f), true);
    auto* log = zone->AddComponent<Recorder>();
    // The wall spans x from 0 to 1, inside the zone, so it is the lack of a body and not distance
    // that keeps this pair silent.
    Box("wall", {0.5f, 0.0f, 0.0f});
    StepFixed(3);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(TriggerTest, DisabledComponentsStillReceiveTriggerCallbacks) {
    SetUpPair();
    zoneLog->SetEnabled(false);
    MoveIn();
    StepFixed(2);
    EXPECT_EQ(zoneLog->events, Events{"Enter:mover"});
}

TEST_F(TriggerTest, BodyObjectHearsTheTriggersOfItsChildColliders) {
    GameObject* zone = Box("zone", {0.0f, 0.0f, 0.0f}, Vector3(2.0f), true);
    GameObject* root = GameObject::Create("brick");
    root->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    AddBody(root, true);
    auto* rootLog = root->AddComponent<Recorder>();
    GameObject* box = GameObject::Create("box", root->transform());
    // The trigger sits on the child, while the body sits on the root.
    box->AddComponent<BoxCollider>()->isTrigger = true;
    auto* boxLog = box->AddComponent<Recorder>();
    root->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    StepFixed(2);
    // Both the collider's own object and the object holding its body get the message, once each.
    EXPECT_EQ(boxLog->events, Events{"Enter:zone"});
    EXPECT_EQ(rootLog->events, Events{"Enter:zone"});
    (void)zone;
}

TEST_F(TriggerTest, DeactivatingRaisesExitAndReactivatingRaisesEnterAgain) {
    SetUpPair();
    MoveIn();
    StepFixed(2);
    // Off and on again in the same frame, as the build does with contact boxes.
    mover->SetActive(false);
    // No step runs between off and on, so the exit must come from the deactivation itself; a check
    // made only in the steps would see an unbroken overlap.
    mover->SetActive(true);
    StepFixed(2);
    EXPECT_EQ(zoneLog->events, (Events{"Enter:mover", "Exit:mover", "Enter:mover"}));
    // The mover was inactive when the exit was raised, so it hears two Enters with no Exit between
    // them.
    EXPECT_EQ(moverLog->events, (Events{"Enter:zone", "Enter:zone"}));
}

TEST_F(TriggerTest, DisablingTheColliderRaisesExitOnBothActiveSides) {
    SetUpPair();
    MoveIn();
    StepFixed(2);
    mover->GetComponent<BoxCollider>()->SetEnabled(false);
    // Checked before any step: disabling the collider raises the exit at once. The mover's object
    // is still active, so unlike in the test above it hears the exit too.
    EXPECT_EQ(zoneLog->events, (Events{"Enter:mover", "Exit:mover"}));
    EXPECT_EQ(moverLog->events, (Events{"Enter:zone", "Exit:zone"}));
    StepFixed(2);
    // The steps that follow must not report the same exit a second time.
    EXPECT_EQ(zoneLog->events.size(), 2u);
}

TEST_F(TriggerTest, DestroyingTheColliderRaisesExitOnTheOtherSide) {
    SetUpPair();
    MoveIn();
    StepFixed(2);
    // The mover's recorder goes with it, so moverLog must not be read after this.
    Object::Destroy(mover);
    StepFixed(2);
    EXPECT_EQ(zoneLog->events, (Events{"Enter:mover", "Exit:mover"}));
}

TEST_F(TriggerTest, IgnoredLayerPairsDoNotTrigger) {
    SetUpPair();
    mover->layer = 8;
    Physics::IgnoreLayerCollision(0, 8);
    // Asked with the layers swapped, since ignoring a pair holds in both directions.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 0));
    MoveIn();
    StepFixed(2);
    EXPECT_TRUE(zoneLog->events.empty());
    // The boxes have overlapped all along, so allowing the pair again is enough to raise Enter
    // without any movement.
    Physics::IgnoreLayerCollision(0, 8, false);
    StepFixed(2);
    EXPECT_EQ(zoneLog->events, Events{"Enter:mover"});
}

TEST_F(TriggerTest, TwoKinematicTriggersOverlap) {
    GameObject* a = Box("a", {0.0f, 0.0f, 0.0f}, Vector3(1.0f), true);
    AddBody(a, true);
    auto* log = a->AddComponent<Recorder>();
    // The two boxes overlap from x = 0 to 0.5, and both are triggers with kinematic bodies.
    GameObject* b = Box("b", {0.5f, 0.0f, 0.0f}, Vector3(1.0f), true);
    AddBody(b, true);
    StepFixed(2);
    EXPECT_EQ(log->events, Events{"Enter:b"});
}

// Behaviours overriding one message each, through a class between them and MonoBehaviour.
class CountsExits : public MonoBehaviour {
public:
    int exits = 0;
    void OnTriggerExit(Collider*) override { ++exits; }
};
// Overrides nothing itself, so a listener check has to look further up than the component's own
// class.
class CountsExitsToo : public CountsExits {};
// Overrides a message that has nothing to do with contacts, so an object carrying only this must
// not count as a listener.
class Silent : public MonoBehaviour {
public:
    void Update() override {}
};

TEST_F(TriggerTest, ABehaviourOverridingOnlyExitHearsItThroughADerivedClass) {
    GameObject* zone = Box("zone", {0.0f, 0.0f, 0.0f}, Vector3(2.0f), true);
    auto* exits = zone->AddComponent<CountsExitsToo>();
    GameObject* mover = Box("mover", {10.0f, 0.0f, 0.0f});
    AddBody(mover, true)->gameObject()->AddComponent<Silent>();
    // Overriding the exit message alone marks the object for the trigger messages as a group, and
    // not for collisions.
    EXPECT_EQ(zone->contactMessages(), unsigned{MonoBehaviour::kTriggerMessages});
    mover->transform()->SetPosition({0.5f, 0.0f, 0.0f});
    StepFixed(2);
    mover->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    StepFixed(2);
    EXPECT_EQ(exits->exits, 1);
}

TEST_F(TriggerTest, OnlyTheSidesWithListenersHearAndClonesKeepListening) {
    GameObject* zone = Box("zone", {0.0f, 0.0f, 0.0f}, Vector3(2.0f), true);
    zone->AddComponent<Silent>();
    GameObject* mover = Box("mover", {10.0f, 0.0f, 0.0f});
    AddBody(mover, true);
    mover->AddComponent<Silent>();
    EXPECT_EQ(zone->contactMessages(), 0u);
    // Added before cloning, so that the copy has to arrive with its listener already registered.
    mover->AddComponent<CountsExits>();
    GameObject* copy = Object::Instantiate(mover);
    copy->name = "copy";
    mover->transform()->SetPosition({0.5f, 0.0f, 0.0f});
    // The copy spans -1 to 0 and the original 0 to 1, both inside the zone. Neither is a trigger,
    // so each counts only its exit from the zone.
    copy->transform()->SetPosition({-0.5f, 0.0f, 0.0f});
    StepFixed(2);
    mover->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    copy->transform()->SetPosition({-10.0f, 0.0f, 0.0f});
    StepFixed(2);
    EXPECT_EQ(mover->GetComponent<CountsExits>()->exits, 1);
    EXPECT_EQ(copy->GetComponent<CountsExits>()->exits, 1);
    // Removing the last listener must clear the object's mask again.
    Object::DestroyImmediate(copy->GetComponent<CountsExits>());
    EXPECT_EQ(copy->contactMessages(), 0u);
}

// Behaviours overriding only the enter or only the stay message of triggers and collisions.
class CountsEnters : public MonoBehaviour {
public:
    int enters = 0;
    void OnTriggerEnter(Collider*) override { ++enters; }
    void OnCollisionEnter(const Collision&) override { ++enters; }
};
class CountsStays : public MonoBehaviour {
public:
    int stays = 0;
    void OnTriggerStay(Collider*) override { ++stays; }
    void OnCollisionStay(const Collision&) override { ++stays; }
};

// Reads how many stay messages the world's contacts hold. One listening pair still gives 1 after
// three steps, so this is the count for the latest step and not a running total.
std::size_t QueuedStays() { return PhysicsWorld::Get().contacts().stays(); }

// A pair whose sides hear enter only costs no stay; a stay listener added later hears it every step.
TEST_F(TriggerTest, StayIsQueuedOnlyForPairsWithAStayListener) {
    struct Case {
        const char* name;
        bool trigger;
    };
    for (const Case& each : {Case{"trigger", true}, Case{"collision", false}}) {
        SCOPED_TRACE(each.name);
        GameObject* ground = Box("ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, each.trigger);
        auto* enters = ground->AddComponent<CountsEnters>();
        GameObject* box = Box("box", {0.0f, 0.5f, 0.0f});
        // In the trigger case the ground would not hold the box up, so the body is kinematic
        // there; in the collision case it is dynamic and rests on the ground.
        AddBody(box, each.trigger);
        StepFixed(3);
        // The box starts with its bottom at y = 0, level with the ground's top, and the contact is
        // reported once.
        EXPECT_EQ(enters->enters, 1);
        EXPECT_EQ(QueuedStays(), 0u);
        auto* stays = box->AddComponent<CountsStays>();
        StepFixed(3);
        // The listener joined between steps and misses none of the three that follow.
        EXPECT_EQ(stays->stays, 3);
        EXPECT_EQ(QueuedStays(), 1u);
        // A new stay listener must not make the existing contact look like a new one.
        EXPECT_EQ(enters->enters, 1);
        Object::DestroyImmediate(ground);
        Object::DestroyImmediate(box);
    }
}

// A box asleep on the ground and on a trigger zone: its contacts stay while nothing moves, a
// listener added meanwhile hears them, and a layer the matrix ignores ends them.
TEST_F(TriggerTest, ASleepingBodyKeepsItsContactsAndAnswersListenersAndLayers) {
    GameObject* ground = Box("ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    // The zone spans y from -1 to 2 and encloses the resting box, which therefore touches the
    // ground and the zone at once.
    GameObject* zone = Box("zone", {0.0f, 0.5f, 0.0f}, Vector3(3.0f), true);
    auto* zoneLog = zone->AddComponent<Recorder>();
    GameObject* box = Box("box", {0.0f, 0.5f, 0.0f});
    Rigidbody* body = AddBody(box);
    // No effect yet, as the box moves to layer 8 only further down.
    Physics::IgnoreLayerCollision(0, 8);
    // 300 steps are 6 s, enough for the body to settle and fall asleep.
    StepFixed(300);
    ASSERT_TRUE(body->IsSleeping());
    EXPECT_EQ(zoneLog->events, Events{"Enter:box"});
    auto* groundLog = ground->AddComponent<Recorder>();
    StepFixed(60);
    EXPECT_TRUE(body->IsSleeping());
    // The late listener gets an Enter for a contact that began before it was added, while the
    // zone's recorder, there from the start, gets no repeat.
    EXPECT_EQ(groundLog->events, Events{"CollisionEnter:box"});
    EXPECT_EQ(zoneLog->events, Events{"Enter:box"});
    // Changing the layer must end both contacts even though the body sleeps and nothing moves.
    box->layer = 8;
    StepFixed(2);
    EXPECT_EQ(groundLog->events, (Events{"CollisionEnter:box", "CollisionExit:box"}));
    EXPECT_EQ(zoneLog->events, (Events{"Enter:box", "Exit:box"}));
    Physics::IgnoreLayerCollision(0, 8, false);
    StepFixed(2);
    EXPECT_EQ(zoneLog->events, (Events{"Enter:box", "Exit:box", "Enter:box"}));
}

TEST_F(PhysicsTest, DynamicBodyLandingOnGroundRaisesCollisionEnterWithContacts) {
    GameObject* ground = Box("ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    auto* groundLog = ground->AddComponent<Recorder>();
    GameObject* box = Box("box", {0.0f, 1.0f, 0.0f});
    AddBody(box);
    // Keeps a copy of the first collision so that it can be examined after the steps; later ones,
    // such as a bounce, must not replace it.
    struct Keeper : MonoBehaviour {
        Collision first;
        bool seen = false;
        void OnCollisionEnter(const Collision& collision) override {
            if (seen) return;
            seen = true;
            first = collision;
        }
    };
    auto* keeper = box->AddComponent<Keeper>();
    StepFixed(60);
    ASSERT_TRUE(keeper->seen);
    EXPECT_EQ(keeper->first.gameObject(), ground);
    ASSERT_GT(keeper->first.contactCount(), 0);
    // Seen from the box, the normal points up, away from the ground.
    EXPECT_GT(keeper->first.GetContact(0).normal.y, 0.9f);
    // Positive although the box is falling: the velocity is that of the ground relative to the
    // box.
    EXPECT_GT(keeper->first.relativeVelocity.y, 1.0f);
    EXPECT_EQ(groundLog->events, Events{"CollisionEnter:box"});
    // Lifting the box clear of the ground breaks the contact, which must show up as an exit.
    box->transform()->SetPosition({0.0f, 10.0f, 0.0f});
    StepFixed(2);
    EXPECT_EQ(groundLog->events, (Events{"CollisionEnter:box", "CollisionExit:box"}));
}

} // namespace engine::physics_test
