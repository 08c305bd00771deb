/*
 * Builds a small private scene for a check screen and films it into a texture that the screen
 * shows as a picture. Open creates the root, the tilt pivot, the model root under it and the
 * camera, hands them to the screen, then calls Frame. Frame measures whatever hangs under the
 * model root at that moment, so it has to run again once models are added or replaced.
 */
#include "game/collection/CheckStage.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/render/Renderer.h"
#include "game/collection/CheckUI.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game::UI {

namespace {

// Below the scenes and beyond the far plane of their cameras.
const engine::Vector3 kStagePosition(0.0f, -3000.0f, 0.0f);
const engine::Vector3 kViewDirection = glm::normalize(engine::Vector3(0.0f, 0.35f, -1.0f));

engine::Transform* Node(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->transform();
}

} // namespace

int CheckStage::Layer() { return engine::LayerMask::Register(kLayer); }

CheckStage* CheckStage::Open(CheckUI& screen, const std::string& cameraName) {
    engine::GameObject* root = engine::GameObject::Create(cameraName + "Stage");
    root->transform()->SetPosition(kStagePosition);
    auto* stage = root->AddComponent<CheckStage>();
    stage->target = Node("target", root->transform());
    stage->modelRoot = Node("modelRoot", stage->target.get());
    auto* camera = Node(cameraName, root->transform())->gameObject()->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // Layer returns an index, while the mask holds one bit for each layer, hence the shift.
    camera->cullingMask = 1 << Layer();
    camera->fieldOfView = kFieldOfView;
    stage->picture = std::make_shared<engine::RenderTexture>(kPictureSize, kPictureSize, 24);
    camera->targetTexture = stage->picture.get();
    stage->camera = camera;
    screen.target = stage->target;
    screen.modelRoot = stage->modelRoot;
    if (screen.targetImage) {
        screen.targetImage->texture = stage->picture.get();
        screen.targetImage->color = engine::Color::white();
    }
    // Nothing hangs under the new model root yet, so this first call frames an empty box at the
    // pivot.
    stage->Frame();
    return stage;
}

void CheckStage::Frame() {
    if (!camera || !target || !modelRoot) return;
    const auto renderers = modelRoot->gameObject()->GetComponentsInChildren<engine::Renderer>(true);
    engine::Bounds bounds(target->position(), engine::Vector3(0.0f));
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const engine::Bounds each = renderers[i]->bounds();
        if (i == 0)
            bounds = each;
        else
            bounds.SetMinMax(glm::min(bounds.min(), each.min()), glm::max(bounds.max(), each.max()));
    }
    // Moves the children, not the model root, so the root stays on the pivot and drags turn the
    // models about their common centre.
    for (int child = 0; child < modelRoot->childCount(); ++child) {
        engine::Transform* held = modelRoot->GetChild(child);
        held->SetPosition(held->position() + target->position() - bounds.center);
    }
    // The half diagonal is the radius of a sphere around the box, so the models stay in view at
    // any turn. The 0.5 floor keeps the distance above zero when nothing is held.
    const float radius = std::max(glm::length(bounds.extents), 0.5f);
    const float halfView = kFieldOfView / 2.0f * std::numbers::pi_v<float> / 180.0f;
    // The sphere touches the view cone at radius / sin(half angle). For radius 0.5 and 15 degrees
    // that is 1.93, and the margin makes it 2.22, with clip planes at about 1.22 and 3.22.
    const float distance = kMargin * radius / std::sin(halfView);
    engine::Transform* view = camera->transform();
    view->SetPosition(target->position() + kViewDirection * distance);
    view->LookAt(target->position());
    camera->nearClipPlane = std::max(0.05f, distance - 2.0f * radius);
    camera->farClipPlane = distance + 2.0f * radius;
}

} // namespace Game::UI
