/*
 * Drives coroutines and timed invokes frame by frame to pin down when they resume, what stops them
 * and how they fail. StartCoroutine runs a routine at once up to its first wait; after that each
 * engine Step may resume it. The small routines at the top report through pointers to the test's
 * locals, such as a journal of strings, a step counter or the frame number seen on resuming. The
 * fixture supplies the engine and one host object on which most of the routines run.
 */
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Routine;
using Journal = std::vector<std::string>;

class Host : public engine::MonoBehaviour {
public:
    // Stays null unless a test wants frame phases recorded; the journal must outlive the frames
    // stepped while it is set.
    Journal* journal = nullptr;

protected:
    void LateUpdate() override {
        if (journal) journal->push_back("LateUpdate");
    }
};

// Lives as a local inside a coroutine, so its destructor reports the moment when the coroutine's
// frame is destroyed, even if the body never reaches its end.
struct Marker {
    bool* flag;
    ~Marker() { *flag = true; }
};

// Takes the wait by value so that it is kept in the coroutine frame, then records the frame in
// which it resumed.
Routine AwaitThenMark(engine::RoutineWait wait, int* frameSeen) {
    co_await std::move(wait);
    *frameSeen = engine::Time::frameCount();
}

Routine AwaitOperation(std::shared_ptr<engine::AsyncOperation> operation, int* frameSeen) {
    co_await operation;
    *frameSeen = engine::Time::frameCount();
}

Routine Child(Journal* journal) {
    journal->push_back("child begins");
    co_await engine::NextFrame();
    journal->push_back("child ends");
}

Routine Parent(Journal* journal) {
    journal->push_back("parent begins");
    co_await Child(journal);
    journal->push_back("parent resumes");
}

Routine EndOfFrame(Journal* journal) {
    co_await engine::WaitForEndOfFrame();
    journal->push_back("end of frame");
}

// Never finishes by itself. The step count includes the run up to the first yield, which happens
// inside StartCoroutine, so it is 1 before any frame has passed.
Routine Forever(bool* destroyed, int* steps) {
    Marker marker{destroyed};
    while (true) {
        ++*steps;
        co_yield nullptr;
    }
}

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() : object_(GameObject::Create("host")), host_(object_->AddComponent<Host>()) {}
    // Must stay declared before object_ and host_: members are initialised in declaration order,
    // and the other two need a running engine.
    engine::testing::TestEngine engine_;
    GameObject* object_;
    Host* host_;
};

struct WaitCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; the flag they watch is
    // handed in as an argument instead.
    engine::RoutineWait (*make)(bool* condition);
    float timeScale;
    int framesUntilDone; // frames of 0.1 s; -1: still waiting after 30 frames
};

// At 0.1 s a frame, 0.45 s is passed on the fifth frame. Scale 2 counts 0.2 s a frame and passes
// it on the third, at 0.6 s. Scale 0 stops the scaled wait altogether but leaves the realtime one
// at five frames.
TEST_F(RoutineTest, EachWaitResumesAtItsFrame) {
    const WaitCase cases[] = {
        {"next frame", [](bool*) { return engine::NextFrame(); }, 1.0f, 1},
        {"seconds", [](bool*) { return engine::WaitForSeconds(0.45); }, 1.0f, 5},
        {"seconds at scale 0", [](bool*) { return engine::WaitForSeconds(0.45); }, 0.0f, -1},
        {"seconds at scale 2", [](bool*) { return engine::WaitForSeconds(0.45); }, 2.0f, 3},
        {"realtime at scale 0", [](bool*) { return engine::WaitForSecondsRealtime(0.45); }, 0.0f, 5},
        {"until", [](bool* c) { return engine::WaitUntil([c] { return *c; }); }, 1.0f, 3},
        {"while", [](bool* c) { return engine::WaitWhile([c] { return !*c; }); }, 1.0f, 3},
    };
    for (const WaitCase& test : cases) {
        SCOPED_TRACE(test.name);
        engine::Time::SetTimeScale(test.timeScale);
        bool condition = false;
        int seen = 0;
        const int startFrame = engine::Time::frameCount();
        host_->StartCoroutine(AwaitThenMark(test.make(&condition), &seen));
        // A zero in seen means not resumed yet, so the loop ends on the frame that resumes the
        // routine or after 30 frames.
        for (int i = 1; i <= 30 && seen == 0; ++i) {
            // Set just before the third step, which is why both predicate cases expect 3.
            if (i == 3) condition = true;
            engine_.Step(1, 0.1f);
        }
        EXPECT_EQ(seen == 0 ? -1 : seen - startFrame, test.framesUntilDone);
    }
}

TEST_F(RoutineTest, OperationWaitResumesAfterCompletionAndStoppingLeavesTheOperationAlone) {
    auto operation = std::make_shared<engine::AsyncOperation>();
    int seen = 0;
    host_->StartCoroutine(AwaitOperation(operation, &seen));
    auto other = std::make_shared<engine::AsyncOperation>();
    int otherSeen = 0;
    engine::Coroutine stopped = host_->StartCoroutine(AwaitOperation(other, &otherSeen));
    engine_.Step(3);
    EXPECT_EQ(seen, 0);
    // Completing happens between frames; the waiting routine resumes only in the next Step, and
    // the frame number below confirms it was that one.
    operation->Complete();
    host_->StopCoroutine(stopped);
    engine_.Step();
    EXPECT_EQ(seen, engine::Time::frameCount());
    // Stopping the routine neither completed nor cancelled the operation: it can still finish, but
    // nobody is left to resume.
    other->Complete();
    engine_.Step();
    EXPECT_TRUE(other->isDone());
    EXPECT_EQ(otherSeen, 0);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndInsideTheCaller) {
    Journal journal;
    host_->StartCoroutine(Parent(&journal));
    // Starting the parent runs straight into the child without waiting for a frame, up to the
    // child's NextFrame.
    EXPECT_EQ(journal, (Journal{"parent begins", "child begins"}));
    engine_.Step();
    // A single step finishes both, since the parent continues in the same frame in which its child
    // ends.
    EXPECT_EQ(journal, (Journal{"parent begins", "child begins", "child ends", "parent resumes"}));
}

TEST_F(RoutineTest, EndOfFrameWaitRunsAfterLateUpdateOfTheSameFrame) {
    Journal journal;
    host_->journal = &journal;
    engine_.Step();
    // Drops what the warm-up frame recorded, so the journal holds the entries of one frame only.
    journal.clear();
    host_->StartCoroutine(EndOfFrame(&journal));
    engine_.Step();
    EXPECT_EQ(journal, (Journal{"LateUpdate", "end of frame"}));
}

// One way of interfering with a running routine, and whether it should end the routine.
struct StopCase {
    const char* name;
    void (*stop)(Host& host, engine::Coroutine routine);
    bool stops;
};

TEST_F(RoutineTest, StopRules) {
    const StopCase cases[] = {
        {"StopCoroutine", [](Host& h, engine::Coroutine r) { h.StopCoroutine(r); }, true},
        {"StopAllCoroutines", [](Host& h, engine::Coroutine) { h.StopAllCoroutines(); }, true},
        {"object deactivated", [](Host& h, engine::Coroutine) { h.gameObject()->SetActive(false); }, true},
        {"host destroyed", [](Host& h, engine::Coroutine) { engine::Object::DestroyImmediate(&h); }, true},
        {"host disabled", [](Host& h, engine::Coroutine) { h.SetEnabled(false); }, false},
    };
    for (const StopCase& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject* object = GameObject::Create("stop host");
        Host* host = object->AddComponent<Host>();
        bool destroyed = false;
        int steps = 0;
        engine::Coroutine routine = host->StartCoroutine(Forever(&destroyed, &steps));
        EXPECT_TRUE(routine.running());
        engine_.Step(2);
        test.stop(*host, routine);
        engine_.Step(2);
        EXPECT_EQ(destroyed, test.stops);
        // One run at the start plus two frames makes 3. A routine that survives the stop action
        // gets two more frames and reaches 5.
        EXPECT_EQ(steps, test.stops ? 3 : 5);
        EXPECT_EQ(routine.running(), !test.stops);
        // Disabling the host lets its routine go on, so for that case it is this call that
        // destroys the coroutine frame.
        engine::Object::DestroyImmediate(object);
        EXPECT_TRUE(destroyed);
    }
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndStartsNothing) {
    object_->SetActive(false);
    bool destroyed = false;
    int steps = 0;
    // The returned handle tests false, and the zero step count shows that the body did not run
    // even to its first yield.
    EXPECT_FALSE(host_->StartCoroutine(Forever(&destroyed, &steps)));
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(engine_.log().Contains(engine::LogType::Error, "is inactive"));
}

TEST_F(RoutineTest, InvokeCancelByNameLeavesOtherNames) {
    int a = 0;
    int b = 0;
    host_->Invoke("A", 0.25f, [&] { ++a; });
    host_->InvokeRepeating("B", 0.1f, 0.2f, [&] { ++b; });
    EXPECT_TRUE(host_->IsInvoking("A"));
    // Cancelled before any frame passes, so A never fires, while B keeps its own schedule under
    // the same host.
    host_->CancelInvoke("A");
    EXPECT_FALSE(host_->IsInvoking("A"));
    EXPECT_TRUE(host_->IsInvoking("B"));
    engine_.Step(10, 0.1f); // B at 0.1, 0.3, 0.5, 0.7, 0.9
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 5);
    host_->CancelInvoke();
    EXPECT_FALSE(host_->IsInvoking());
}

TEST_F(RoutineTest, InvokeFiresOnceAfterItsScaledDelay) {
    int calls = 0;
    host_->Invoke("Later", 0.3f, [&] { ++calls; });
    engine::Time::SetTimeScale(0.0f);
    // A full second of frames at scale 0 adds nothing to the delay.
    engine_.Step(10, 0.1f);
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(1.0f);
    // Two frames bring 0.2 s of the 0.3 s; the third one below reaches it. The invoke then drops
    // out of IsInvoking and does not fire again.
    engine_.Step(2, 0.1f);
    EXPECT_EQ(calls, 0);
    engine_.Step(1, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host_->IsInvoking("Later"));
    engine_.Step(5, 0.1f);
    EXPECT_EQ(calls, 1);
}

} // namespace

namespace {

class Download : public engine::AsyncOperation {
public:
    std::string text;
};

// Holding the derived pointer by value keeps the download alive across the wait and lets the
// routine read its result afterwards.
Routine AwaitDownload(std::shared_ptr<Download> download, std::string* seen) {
    co_await download;
    *seen = download->text;
}

Routine Throws(int* after) {
    co_await engine::NextFrame();
    // Thrown on resuming, not while starting, so the exception surfaces inside Step and has to be
    // caught there; the test's counter proves that nothing after it runs.
    throw std::runtime_error("broken routine");
    ++*after;
}

TEST_F(RoutineTest, DerivedOperationsAreAwaitable) {
    auto download = std::make_shared<Download>();
    std::string seen;
    host_->StartCoroutine(AwaitDownload(download, &seen));
    // The result is stored before Complete, so that it is ready whenever the waiting routine
    // resumes.
    download->text = "payload";
    download->Complete();
    engine_.Step();
    EXPECT_EQ(seen, "payload");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAnErrorInTheLog) {
    int after = 0;
    engine::Coroutine routine = host_->StartCoroutine(Throws(&after));
    engine_.Step(2);
    EXPECT_FALSE(routine.running());
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(engine_.log().Contains(engine::LogType::Error, "broken routine"));
}

} // namespace

namespace {

// Waits on a routine that was started separately, through its handle, instead of running a nested
// one as Parent does.
Routine WaitsForStarted(engine::Coroutine other, Journal* journal) {
    co_await other;
    journal->push_back("other finished");
}

TEST_F(RoutineTest, AwaitingAStartedRoutineEndsWhenItIsStopped) {
    Journal journal;
    bool destroyed = false;
    int steps = 0;
    engine::Coroutine forever = host_->StartCoroutine(Forever(&destroyed, &steps));
    host_->StartCoroutine(WaitsForStarted(forever, &journal));
    engine_.Step(3);
    EXPECT_TRUE(journal.empty());
    // Forever cannot return, so stopping it is the only thing that can release the waiter: a
    // stopped routine counts as finished for those awaiting it.
    host_->StopCoroutine(forever);
    engine_.Step();
    EXPECT_EQ(journal, (Journal{"other finished"}));
}

} // namespace
