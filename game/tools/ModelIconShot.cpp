/*
 * Renders a picture of each model in the model table and writes it to a folder as a PNG named
 * after the model's id. CreateToolScene sets up the root, lights and camera; AllModels starts the
 * EveryModel coroutine, which handles one model at a time: instantiate, build bricks, frame, take
 * the picture, destroy. The steps are spread over frames, and busy_ stays true until the last
 * model is done.
 */
#include "game/tools/ModelIconShot.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/build/Bricks.h"
#include "game/build/ModelInfo.h"
#include "game/content/ResourceMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tools/BrickPlaceholders.h"
#include "game/tools/PictureFile.h"
#include "game/tools/ToolModules.h"

#include <memory>
#include <utility>
#include <vector>

namespace Game {

namespace {

constexpr engine::Vector3 kShotDirection{0.55f, -0.7f, 1.0f}; // from the front left and above
// The tool scene's camera is orthographic, so this sets where it stands, not how large the model
// appears.
constexpr float kShotDistance = 60.0f;
constexpr float kShotMargin = 0.95f;

// Places the model as its ModelInfo says and builds every placeholder's brick in its table material.
void BuildBricks(engine::GameObject& model) {
    if (auto* info = model.GetComponentInChildren<ModelInfo>(true)) {
        engine::Transform* placed = info->transform();
        placed->SetLocalEulerAngles(info->eulerAngles);
        placed->SetLocalScale(info->scale);
        placed->SetLocalPosition(info->position);
    }
    for (Bricks* placeholder : model.GetComponentsInChildren<Bricks>(true))
        if (BE::Building* brick = BrickPlaceholders::BrickFor(*placeholder))
            BrickPlaceholders::DressWithTableMaterial(*brick, *placeholder);
}

// Points the camera at the middle of what the model draws, wide enough to hold all of it.
void FrameModel(engine::Camera& camera, const engine::GameObject& model) {
    // With nothing to draw the camera keeps its previous position and size.
    const auto renderers = model.GetComponentsInChildren<engine::MeshRenderer>();
    if (renderers.empty()) return;
    // Starts from a real renderer's box; an empty box at the origin would pull the origin into the
    // frame.
    engine::Bounds bounds = renderers.front()->bounds();
    for (const engine::MeshRenderer* renderer : renderers) {
        bounds.Encapsulate(renderer->bounds().min());
        bounds.Encapsulate(renderer->bounds().max());
    }
    const engine::Vector3 direction = glm::normalize(kShotDirection);
    // The direction points from camera to model, so subtracting it puts the camera at lower x,
    // higher y and lower z than the centre.
    camera.transform()->SetPosition(bounds.center - direction * kShotDistance);
    camera.transform()->LookAt(bounds.center);
    // The diagonal of the extents is used, so the size does not depend on the viewing angle:
    // extents of (3, 4, 12) have length 13 and give 12.35.
    camera.orthographicSize = glm::length(bounds.extents) * kShotMargin;
}

// A warm key light from the upper left, a cool fill from the right and an ambient floor, as at home.
void AddLights() {
    struct Lamp {
        const char* name;
        engine::Vector3 position;
        engine::Color colour;
        float intensity;
    };
    for (const Lamp& lamp : {Lamp{"Light", {-6.0f, 20.0f, -12.0f}, engine::Color(1.0f, 0.97f, 0.9f, 1.0f), 0.85f},
                             Lamp{"FillLight", {14.0f, 6.0f, -4.0f}, engine::Color(0.85f, 0.9f, 1.0f, 1.0f), 0.4f}}) {
        engine::GameObject* light = engine::GameObject::Create(lamp.name);
        light->transform()->SetPosition(lamp.position);
        light->transform()->LookAt({0.0f, 0.0f, 2.0f});
        auto* source = light->AddComponent<engine::Light>();
        source->color = lamp.colour;
        source->intensity = lamp.intensity;
    }
    // The ambient light is a global render setting, so it affects the whole scene and not just
    // these lamps.
    engine::RenderSettings::SetAmbientLight(engine::Color(0.42f, 0.42f, 0.45f, 1.0f));
}

} // namespace

void ModelIconShot::AllModels(const std::string& folder) {
    ToolModules::EnsureBooted();
    // Set before the coroutine starts, so the tool counts as busy from this call on.
    busy_ = true;
    StartCoroutine(EveryModel(folder));
}

// The folder is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first wait.
engine::Routine ModelIconShot::EveryModel(std::string folder) {
    // Ids and paths are copied out first, so the table is not being iterated while the coroutine
    // is suspended.
    std::vector<std::pair<int, std::string>> models;
    for (const Model_TableItem* row : TableMgr::Instance()->modelTable.Items())
        if (!row->model.empty()) models.emplace_back(row->id, row->model);
    for (const auto& [id, path] : models) {
        engine::GameObject* model = ResourceMgr::InstantiateShared(path, modelRoot.get());
        if (!model) continue;
        BuildBricks(*model);
        co_await engine::WaitForEndOfFrame();
        if (shotCamera) FrameModel(*shotCamera, *model);
        co_await Picture(folder + "/" + std::to_string(id) + ".png");
        // Removed at once, so that this model is gone before the next one is instantiated under
        // the same root.
        engine::Object::DestroyImmediate(model);
        co_await engine::WaitForEndOfFrame();
    }
    busy_ = false;
}

// The path is a reference, which holds because EveryModel awaits this routine in the same
// expression that creates the string. Outside play mode or without a camera, no picture is made.
engine::Routine ModelIconShot::Picture(const std::string& path) {
    if (!engine::Application::isPlaying() || !shotCamera) co_return;
    auto target = std::make_unique<engine::RenderTexture>(kPictureSize, kPictureSize, 24);
    target->wrapMode = engine::TextureWrapMode::Clamp;
    target->antiAliasing = kSamples;
    shotCamera->targetTexture = target.get();
    engine::RenderSystem::backend().RenderCamera(*shotCamera);
    co_await engine::WaitForEndOfFrame();

    engine::Texture2D picture(kPictureSize, kPictureSize);
    engine::RenderTexture* previous = engine::RenderTexture::active();
    // ReadPixels copies from the active render texture, so the target is made active for the read
    // and the previous one is put back afterwards.
    engine::RenderTexture::SetActive(target.get());
    picture.ReadPixels(engine::Rect(0, 0, kPictureSize, kPictureSize), 0, 0);
    engine::RenderTexture::SetActive(previous);
    picture.Apply();
    // Cleared before the routine ends, since target is freed then and the camera would keep a
    // pointer to it.
    shotCamera->targetTexture = nullptr;
    if (PictureFile::Write(path, picture)) ++written_;
}

ModelIconShot* ModelIconShot::CreateToolScene() {
    auto* shot = engine::GameObject::Create("ModelIconShot")->AddComponent<ModelIconShot>();
    shot->modelRoot = engine::GameObject::Create("ModelRoot")->transform();
    AddLights();
    auto* camera = engine::GameObject::Create("ShotCamera")->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // Alpha is 0, so pixels the model does not cover are cleared to transparent.
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    camera->orthographic = true;
    shot->shotCamera = camera;
    return shot;
}

} // namespace Game
