/*
 * Taps the screen centre and checks which colliders' handlers receive the pointer events. Cameras
 * carry a PhysicsRaycaster that turns the tap into a ray, and ClickLog components record what
 * arrives.
 */
#include "PhysicsFixture.h"

#include "engine/physics/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

namespace engine::physics_test {

namespace {

// Entries carry the object's name, so the log shows the order of events as well as who received
// them.
struct ClickLog : MonoBehaviour, ui::IPointerDownHandler, ui::IPointerClickHandler {
    std::vector<std::string> events;
    void OnPointerDown(ui::PointerEventData&) override { events.push_back("down:" + gameObject()->name); }
    void OnPointerClick(ui::PointerEventData&) override { events.push_back("click:" + gameObject()->name); }
};

} // namespace

class PhysicsRaycasterTest : public PhysicsTest {
protected:
    // A camera at z = -10 looking along +z with a physics ray-caster.
    Camera* MakeCamera(const std::string& name, float depth) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = object->AddComponent<Camera>();
        camera->depth = depth;
        object->AddComponent<PhysicsRaycaster>();
        return camera;
    }
    // Down and up are both queued at the same point before a single frame, so that frame delivers
    // a press and a click. The centre of the view lies on the camera's axis, so the tap meets
    // whatever stands straight ahead.
    void Tap(Camera& camera) {
        const Vector2 center = camera.pixelRect().center();
        Input::PointerDown(-1, center);
        Input::PointerUp(-1, center);
        engine.Step();
    }
};

TEST_F(PhysicsRaycasterTest, TapOnAColliderSendsPointerEventsToItsHandlers) {
    Camera* camera = MakeCamera("camera", 0.0f);
    GameObject* model = Box("model", {0.0f, 0.0f, 0.0f});
    auto* log = model->AddComponent<ClickLog>();
    Tap(*camera);
    EXPECT_EQ(log->events, (std::vector<std::string>{"down:model", "click:model"}));
    // Hitting a collider sends events but doesn't count as the pointer being over a game object.
    EXPECT_FALSE(ui::EventSystem::current().IsPointerOverGameObject());
}

TEST_F(PhysicsRaycasterTest, CollidersOutsideTheCullingMaskOrBehindANearerOneAreNotTargets) {
    Camera* camera = MakeCamera("camera", 0.0f);
    GameObject* hidden = Box("hidden", {0.0f, 0.0f, -2.0f});
    hidden->layer = 9;
    // This clears bit 9 only. The hidden box is nearest to the camera, so it would block the tap
    // if the mask were ignored; instead the front box gets both events and shields the back one.
    camera->cullingMask = ~(1 << 9);
    GameObject* front = Box("front", {0.0f, 0.0f, 0.0f});
    GameObject* back = Box("back", {0.0f, 0.0f, 3.0f});
    auto* frontLog = front->AddComponent<ClickLog>();
    auto* backLog = back->AddComponent<ClickLog>();
    Tap(*camera);
    EXPECT_EQ(frontLog->events.size(), 2u);
    EXPECT_TRUE(backLog->events.empty());
    EXPECT_EQ(hidden->GetComponent<ClickLog>(), nullptr);
}

TEST_F(PhysicsRaycasterTest, DeeperCameraIsAskedFirstAndADisabledCasterIsNot) {
    Camera* low = MakeCamera("low", 0.0f);
    Camera* high = MakeCamera("high", 5.0f);
    high->transform()->SetPosition({100.0f, 0.0f, -10.0f});
    GameObject* near = Box("nearLow", {0.0f, 0.0f, 0.0f});
    GameObject* seenByHigh = Box("nearHigh", {100.0f, 0.0f, 0.0f});
    auto* lowLog = near->AddComponent<ClickLog>();
    auto* highLog = seenByHigh->AddComponent<ClickLog>();
    // Both cameras are tapped at the same screen point although they stand 100 units apart. Depth
    // 5 beats depth 0, so only the box in front of the high camera reacts, until its caster is
    // disabled.
    Tap(*low);
    EXPECT_TRUE(lowLog->events.empty());
    EXPECT_EQ(highLog->events.size(), 2u);
    high->GetComponent<PhysicsRaycaster>()->SetEnabled(false);
    Tap(*low);
    EXPECT_EQ(lowLog->events.size(), 2u);
}

} // namespace engine::physics_test
