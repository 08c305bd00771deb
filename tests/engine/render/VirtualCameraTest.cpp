/*
 * Checks how a camera with a brain takes its position, direction and field of view from virtual
 * camera rigs. Each test creates a real camera, adds the brain and then one or more rigs; a step
 * of the harness lets the brain apply the live rig. Changes to rigs or targets therefore show on
 * the camera after the next step.
 */
#include "RenderFixture.h"

#include <glm/geometric.hpp>

#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

namespace rendertest {
namespace {

class VirtualCameraTest : public RenderFixture {
protected:
    static VirtualCamera* Rig(const std::string& name, const Vector3& at, int priority, float fieldOfView) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        auto* rig = object->AddComponent<VirtualCamera>();
        rig->priority = priority;
        rig->fieldOfView = fieldOfView;
        return rig;
    }
};

TEST_F(VirtualCameraTest, TheBrainsCameraTakesTheLiveRigOfTheHighestPriority) {
    Camera* camera = MakeCamera("Main Camera", {0, 0, -10});
    camera->gameObject()->AddComponent<CameraBrain>();
    VirtualCamera* low = Rig("Low", {1, 2, 3}, 5, 30.0f);
    VirtualCamera* high = Rig("High", {4, 5, 6}, 20, 45.0f);
    // Priority 20 beats 5, although the other rig was created first.
    harness.Step();
    EXPECT_EQ(VirtualCamera::Live(), high);
    EXPECT_EQ(camera->transform()->position(), Vector3(4, 5, 6));
    EXPECT_EQ(camera->fieldOfView, 45.0f);

    // This rig drops out because its object is inactive; the next one drops out because its
    // component is disabled. Both ways must remove a rig from the choice.
    high->gameObject()->SetActive(false);
    harness.Step();
    EXPECT_EQ(camera->transform()->position(), Vector3(1, 2, 3)) << "the other rig takes over";
    EXPECT_EQ(camera->fieldOfView, 30.0f);

    low->SetEnabled(false);
    harness.Step();
    EXPECT_EQ(VirtualCamera::Live(), nullptr);
    EXPECT_EQ(camera->transform()->position(), Vector3(1, 2, 3)) << "no live rig: the camera stays";
}

TEST_F(VirtualCameraTest, ARigFollowsItsTargetAtItsOffsetAndLooksAtAnother) {
    Camera* camera = MakeCamera("Main Camera", {0, 0, 0});
    camera->gameObject()->AddComponent<CameraBrain>();
    VirtualCamera* rig = Rig("Rig", {0, 0, 0}, 10, 60.0f);
    GameObject* walker = GameObject::Create("Walker");
    GameObject* sight = GameObject::Create("Sight");
    rig->follow = walker->transform();
    rig->followOffset = {0, 3, -5};
    rig->lookAt = sight->transform();
    walker->transform()->SetPosition({2, 0, 2});
    // Same x and y as the rig's resulting position (2, 3, -3), so the direction to look in is
    // exactly +z.
    sight->transform()->SetPosition({2, 3, 10});
    harness.Step();
    // The walker at (2, 0, 2) plus the offset (0, 3, -5). The rig's own starting position plays no
    // part.
    EXPECT_EQ(camera->transform()->position(), Vector3(2, 3, -3));
    // Compared by distance, since a direction that has gone through a rotation carries small
    // rounding errors.
    EXPECT_LT(glm::distance(camera->transform()->forward(), Vector3(0, 0, 1)), 1e-4f);
}

} // namespace
} // namespace rendertest
