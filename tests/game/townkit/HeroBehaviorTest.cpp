/*
 * Checks a hero that alternates between walking to a marker and playing talk entries. When
 * actionTime runs out, a random draw picks the next action: high draws walk, low ones talk.
 * Touching a marker replaces the list of points to walk to next, and talk started from outside
 * locks the choice until it ends or is reset. The fixture feeds the draws from two queues, so a
 * test has to fill them in the order in which the behaviour takes them.
 */
#include "game/townkit/HeroBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace Game {
namespace {

using engine::Vector3;

class HeroBehaviorTest : public ::testing::Test {
protected:
    HeroBehaviorTest() {
        // Collider and body let the hero enter the trigger boxes of the markers; gravity is off
        // because the scene has no floor.
        hero->AddComponent<engine::SphereCollider>();
        auto* body = hero->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        behaviour = hero->AddComponent<HeroBehavior>();
        behaviour->talkRoot = engine::GameObject::Create("Bubble");
        behaviour->talkTxt = behaviour->talkRoot->AddComponent<engine::ui::Text>();
        // An empty queue yields 0.99, which chooses a walk and shows no talk line, so tests script
        // just the draws they care about.
        engine::Random::SetValueSource([this] {
            if (values.empty()) return 0.99f;
            const float next = values.front();
            values.pop_front();
            return next;
        });
        engine::Random::SetIntSource([this](int min, int) {
            if (ints.empty()) return min;
            const int next = ints.front();
            ints.pop_front();
            return next;
        });
    }
    ~HeroBehaviorTest() override {
        // Both sources capture this, so they have to go before the fixture does; a later draw
        // would otherwise use a destroyed object.
        engine::Random::SetValueSource({});
        engine::Random::SetIntSource({});
    }
    BE::HeroPathPoint* Marker(const std::string& name, const Vector3& at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<engine::BoxCollider>()->isTrigger = true;
        return object->AddComponent<BE::HeroPathPoint>();
    }
    // The rows are held through unique_ptr, so pointers handed out stay valid while the vector
    // grows. Both lines are the same, which makes the shown text independent of which one is
    // picked.
    const AnimTalk_TableItem* Entry(const std::string& anim, const std::string& line) {
        auto& entry = rows.emplace_back(std::make_unique<AnimTalk_TableItem>());
        entry->anim = anim;
        entry->talkList = {line, line};
        return entry.get();
    }

    engine::testing::TestEngine harness;
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    HeroBehavior* behaviour = nullptr;
    std::deque<float> values;
    std::deque<int> ints;
    std::vector<std::unique_ptr<AnimTalk_TableItem>> rows;
};

TEST_F(HeroBehaviorTest, WithoutTalkEntriesItDrawsEachFrameUntilAWalkIsChosen) {
    BE::HeroPathPoint* target = Marker("Target", Vector3(10, 0, 0));
    behaviour->nextPoints = {target};
    values = {0.5f, 0.3f, 0.61f}; // two talks that find no entry, then a walk
    // Replaces the fixture's queue: a range ending at 5 is the length of the walk, and other
    // ranges give their minimum, here target index 0.
    engine::Random::SetIntSource([](int min, int max) { return max == 5 ? 3 : min; }); // walks of 3 s
    harness.Step(1, 0.02f);
    harness.Step(1, 0.02f);
    EXPECT_EQ(behaviour->moveFactor, 0.0f);
    harness.Step(1, 0.02f);
    EXPECT_EQ(behaviour->moveFactor, 1.0f);
    EXPECT_FLOAT_EQ(behaviour->actionTime, 3.0f);
    EXPECT_EQ(behaviour->targetIndex, 0);
    EXPECT_NEAR(behaviour->velocity.x, 1.0f, 1e-5f);
}

TEST_F(HeroBehaviorTest, ActionsLastAtLeastTheShortestActionTime) {
    behaviour->nextPoints = {Marker("Target", Vector3(0, 0, 10))};
    behaviour->talkEntries = {Entry("Wave", "")};
    // Lengths under 2 are raised to 2, as in the talk with a drawn length of 1; longer ones are
    // kept.
    struct Case {
        float draw;
        int length;
        float expected;
    } cases[] = {{0.9f, 2, 2.0f}, {0.9f, 4, 4.0f}, {0.1f, 1, 2.0f}, {0.1f, 4, 4.0f}};
    for (const Case& c : cases) {
        behaviour->targetIndex = -1;
        values = {c.draw};
        // A talk draws its entry first and then the length, whereas a walk draws the length first
        // and then the target, hence the swapped queue.
        ints = {0, c.length};
        if (c.draw > 0.6f) ints = {c.length, 0};
        // A negative time counts as run out and forces a new choice; the step of zero length keeps
        // the fresh actionTime from being counted down before the check.
        behaviour->actionTime = -1.0f;
        harness.Step(1, 0.0f);
        EXPECT_FLOAT_EQ(behaviour->actionTime, c.expected) << c.draw << " " << c.length;
    }
}

TEST_F(HeroBehaviorTest, TalkEntryShowsItsLocalisedLineHalfTheTime) {
    behaviour->talkEntries = {Entry("Wave", "hero_hello")};
    behaviour->talkRoot->SetActive(false);
    // The line is shown for draws in the lower half: 0.51 is just above it, 0.4 below.
    values = {0.51f};
    behaviour->PlayTalkEntry(0);
    EXPECT_FALSE(behaviour->talkRoot->activeSelf());
    values = {0.4f};
    behaviour->PlayTalkEntry(0);
    EXPECT_TRUE(behaviour->talkRoot->activeSelf());
    // The key has no translation here, so the text is the key itself behind a prefix.
    EXPECT_EQ(behaviour->talkTxt->text(), "[NoDefine]hero_hello");
    behaviour->PlayTalkEntry(1); // outside the list: nothing
    EXPECT_EQ(behaviour->moveFactor, 0.0f);
}

TEST_F(HeroBehaviorTest, OutsideTalkLocksTheChoiceUntilItEndsOrIsReset) {
    behaviour->nextPoints = {Marker("Target", Vector3(0, 0, 10))};
    behaviour->talkRoot->SetActive(false);
    behaviour->SetAnimTalk("Cheer", "Hello!", false, 0.5f);
    EXPECT_TRUE(behaviour->talkRoot->activeSelf());
    // The requested 0.5 s is raised to the shortest action time of 2 s, which is why the talk
    // still runs after the one second below.
    EXPECT_FLOAT_EQ(behaviour->actionTime, 2.0f);
    harness.Step(50, 0.02f); // one second: still talking
    EXPECT_TRUE(behaviour->talkLocked);
    EXPECT_EQ(behaviour->moveFactor, 0.0f);
    behaviour->ResetAnim();
    EXPECT_FALSE(behaviour->talkLocked);
    EXPECT_EQ(behaviour->moveFactor, 1.0f); // the draw of 0.99 walks
    EXPECT_FALSE(behaviour->talkRoot->activeSelf());
}

TEST_F(HeroBehaviorTest, EnteringAMarkerTakesItsNextPointsAndWalksThere) {
    BE::HeroPathPoint* start = Marker("Start", Vector3(0, 0, 0));
    BE::HeroPathPoint* next = Marker("Next", Vector3(0, 0, 4));
    start->pointList = {next};
    behaviour->pathList = {start, next};
    // The list holds two points, so index 7 is out of range and the hero stays where it is.
    behaviour->SetPathPoint(7, 0.0f); // ignored
    EXPECT_EQ(hero->transform()->position(), Vector3(0));
    behaviour->SetPathPoint(0, 90.0f);
    // Keeps the timer from causing a new choice, so the walk seen below has to come from entering
    // the start marker.
    behaviour->actionTime = 100.0f;
    harness.Step(2, 0.02f);
    ASSERT_EQ(behaviour->nextPoints.size(), 1u);
    EXPECT_EQ(behaviour->nextPoints[0].get(), next);
    EXPECT_EQ(behaviour->moveFactor, 1.0f);
    harness.Step(100, 0.02f);
    EXPECT_GT(hero->transform()->position().z, 1.0f);
    EXPECT_NEAR(hero->transform()->forward().z, 1.0f, 0.05f); // turned from facing +x toward the marker
}

} // namespace
} // namespace Game
