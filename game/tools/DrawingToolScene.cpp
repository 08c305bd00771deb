/*
 * Sets up the objects the drawing generator works with and drives it by running engine frames.
 * Create wires the model, camera, light, probe and side colliders into the generator, Load starts
 * it, and RunUntilDone advances the engine until it stops generating. The generator must still
 * exist when Load is called, while RunUntilDone copes with it being gone.
 */
#include "game/tools/DrawingToolScene.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "game/tools/CheckBox.h"

namespace Game {

namespace {

// The camera looks along +x: the generator puts each step's centre on the x axis of its view.
constexpr engine::Vector3 kCameraOffset{-18.0f, 14.0f, 0.0f};
constexpr engine::Vector3 kLightAngles{50.0f, 60.0f, 0.0f};
// Four places 20 units out along the x and z axes, and a fifth one unit below the last of them.
// The generator's sideList gets its colliders in this order.
constexpr engine::Vector3 kSides[] = {{-20, 0, 0}, {20, 0, 0}, {0, 0, 20}, {0, 0, -20}, {0, -1, -20}};
constexpr int kContactFrames = 6;

} // namespace

DrawingToolScene DrawingToolScene::Create(engine::GameObject& model) {
    DrawingToolScene scene;
    engine::GameObject* tool = engine::GameObject::Create("GenerateDrawings");
    scene.generator = tool->AddComponent<GenerateDrawings>();
    scene.model = &model;
    engine::GameObject* rig = engine::GameObject::Create("CameraRoot");
    engine::GameObject* eye = engine::GameObject::Create("Camera", rig->transform());
    eye->transform()->SetLocalPosition(kCameraOffset);
    // From (-18, 14, 0) the camera looks at the rig's origin, about 38 degrees downwards and 22.8
    // units away.
    eye->transform()->LookAt(engine::Vector3(0.0f));
    scene.camera = eye->AddComponent<engine::Camera>();
    scene.camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // Zero alpha leaves the areas no brick covers transparent.
    scene.camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    scene.camera->fieldOfView = 40.0f;
    engine::GameObject* sun = engine::GameObject::Create("Light", tool->transform());
    sun->transform()->SetLocalEulerAngles(kLightAngles);
    sun->AddComponent<engine::Light>();
    GenerateDrawings& generator = *scene.generator;
    generator.modelRoot = model.transform();
    generator.cameraRoot = rig->transform();
    generator.camera = eye->transform();
    generator.checkBox = CheckBox::Create();
    for (const engine::Vector3& at : kSides) {
        engine::GameObject* side = engine::GameObject::Create("Side", tool->transform());
        side->transform()->SetPosition(at);
        auto* box = side->AddComponent<engine::BoxCollider>();
        // The side colliders start switched off and take part in no contact until they are
        // enabled.
        box->SetEnabled(false);
        generator.sideList.push_back(box);
    }
    return scene;
}

void DrawingToolScene::Load() {
    generator->Load();
    // Runs some frames before returning, so that trigger contacts have time to be reported.
    engine::Engine::Step(kContactFrames);
}

void DrawingToolScene::HideLaterSteps() const {
    const auto steps = model->GetComponentsInChildren<BE::BuildStage>(true);
    // Starts at 1 to keep the first step as it is; with no steps or just one, nothing is hidden.
    for (std::size_t i = 1; i < steps.size(); ++i) steps[i]->gameObject()->SetActive(false);
}

bool DrawingToolScene::RunUntilDone(int maxFrames) const {
    // The generator is tested before each frame because a frame may destroy it. The result is true
    // only if it still exists, has stopped and did not fail.
    for (int frame = 0; frame < maxFrames && generator && generator->generating(); ++frame)
        engine::Engine::Frame(kFrame);
    if (generator && generator->generating()) {
        engine::Debug::LogError("GenerateDrawings: still grouping after " + std::to_string(maxFrames) + " frames");
        return false;
    }
    return generator && !generator->failed();
}

} // namespace Game
