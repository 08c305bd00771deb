/*
 * Checks that a message resolved to a plain function reaches the same override as a virtual call
 * would, with the right object address. Each Shape supplies a class to add and the calls expected
 * per frame; the overrides record their name and `this` in a global list. The same shapes run
 * through the engine's frame loop and through MessageCall::Resolve directly.
 */
#include "engine/core/MessageCall.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::MessageCall;
using engine::MonoBehaviour;

struct Call {
    std::string who;
    // Untyped, so comparing it is a bare address check and a wrongly adjusted `this` would show.
    const void* self;
};
std::vector<Call> calls;

class Base : public MonoBehaviour {
protected:
    void Update() override { calls.push_back({"Base.Update", this}); }
};

class InheritsBase : public Base {};

class OverridesBase : public Base {
protected:
    void Update() override { calls.push_back({"OverridesBase.Update", this}); }
};

struct Interface {
    virtual ~Interface() = default;
    virtual void Other() {}
    int padding = 0;
};

// The behaviour is not the first base, so its vtable entry adjusts `this`.
class SecondBase : public Interface, public MonoBehaviour {
protected:
    // Interface comes first in the object, so a SecondBase pointer and its MonoBehaviour part have
    // different addresses. The cast records the one that the tests compare with.
    void Update() override { calls.push_back({"SecondBase.Update", static_cast<MonoBehaviour*>(this)}); }
};

class OnlyLate : public MonoBehaviour {
protected:
    void LateUpdate() override { calls.push_back({"OnlyLate.LateUpdate", this}); }
};

struct Shape {
    const char* name;
    std::function<MonoBehaviour*(GameObject*)> add;
    std::vector<std::string> expected; // per frame, in order
};

class MessageCallTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override { calls.clear(); }
    engine::testing::TestEngine engine_;
};

TEST_P(MessageCallTest, ResolvedMessagesRunTheFinalOverriderOnTheBehaviour) {
    MonoBehaviour* behaviour = GetParam().add(GameObject::Create("o"));
    // The second frame checks that an override keeps being called once the engine has stopped
    // sending messages that only have a base version.
    for (int frame = 0; frame < 2; ++frame) {
        calls.clear();
        engine_.Step();
        std::vector<std::string> who;
        for (const Call& call : calls) {
            who.push_back(call.who);
            EXPECT_EQ(call.self, behaviour) << call.who;
        }
        EXPECT_EQ(who, GetParam().expected) << "frame " << frame;
    }
}

TEST_P(MessageCallTest, ResolvedFunctionCalledDirectlyReachesTheSameOverrider) {
    MonoBehaviour* behaviour = GetParam().add(GameObject::Create("o"));
    engine_.Step();
    calls.clear();
    // Resolve yields a function that takes the behaviour as its argument, hence the second pair of
    // parentheses. Both messages are called for every shape; the one without an override adds
    // nothing to the list.
    MessageCall::Resolve<&MonoBehaviour::Update> (*behaviour)(behaviour);
    MessageCall::Resolve<&MonoBehaviour::LateUpdate> (*behaviour)(behaviour);
    std::vector<std::string> who;
    for (const Call& call : calls) who.push_back(call.who);
    EXPECT_EQ(who, GetParam().expected);
}

template <class T>
MonoBehaviour* Add(GameObject* object) {
    // The conversion to MonoBehaviour* adjusts the address where that base isn't the first.
    return object->AddComponent<T>();
}

// The last argument names each case after its Shape; GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Shapes, MessageCallTest,
                         ::testing::Values(Shape{"Own", &Add<Base>, {"Base.Update"}},
                                           Shape{"Inherited", &Add<InheritsBase>, {"Base.Update"}},
                                           Shape{"Overridden", &Add<OverridesBase>, {"OverridesBase.Update"}},
                                           Shape{"NotFirstBase", &Add<SecondBase>, {"SecondBase.Update"}},
                                           Shape{"OnlyLate", &Add<OnlyLate>, {"OnlyLate.LateUpdate"}}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

} // namespace
