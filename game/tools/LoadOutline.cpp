/*
 * Renders a model as a flat masked shape with a ring around it and saves the shot under a .png
 * path. Both entry points boot the tool modules, then start a coroutine through Run, which holds
 * the busy flag around the work. Load goes through Prepare alone: pose, mask material and camera
 * framing, with no picture taken. AllDrawing puts one table model after another below modelRoot
 * and runs Prepare, then Picture, for each, since Picture shoots from wherever the camera was last
 * aimed. pictureName carries the bare name into Picture and the written path back out.
 */
#include "game/tools/LoadOutline.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "game/build/ModelInfo.h"
#include "game/build/StageRoot.h"
#include "game/content/ResourceMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tools/BrickPlaceholders.h"
#include "game/tools/PictureFile.h"
#include "game/tools/ToolModules.h"

#include <cmath>

namespace Game {

namespace {

constexpr double kSettle = 0.1;
constexpr float kNearColour = 0.1f;
// Bound on a squared distance, so the colours themselves must lie within 1e-5 of each other. A
// single channel at 254/255 already gives about 1.5e-5 and no longer counts as white.
constexpr float kSameWhite = 1e-10f;
constexpr float kRingWidth = 0.6f;
// Not unit length (about 1.17), so FrameModel normalizes it before scaling by the distance; the
// camera then sits about 20.6 above the model's middle and 34.3 back along z.
constexpr engine::Vector3 kShotDirection{0.0f, -0.6f, 1.0f}; // from the front and above
constexpr float kShotDistance = 40.0f;
constexpr float kShotMargin = 1.1f;

// Replaces the whole material list of each renderer with the one mask; a placeholder that has no
// brick is left as it is.
void DressInMask(Bricks& placeholder, engine::Material* mask) {
    BE::Building* brick = BrickPlaceholders::BrickFor(placeholder);
    if (!brick) return;
    for (engine::MeshRenderer* renderer : brick->GetComponentsInChildren<engine::MeshRenderer>(true))
        renderer->sharedMaterials = {mask};
}

// Points the camera at the middle of what the model draws, wide enough to hold all of it.
void FrameModel(engine::Camera& camera, const engine::Transform& model) {
    const auto renderers = model.gameObject()->GetComponentsInChildren<engine::MeshRenderer>();
    if (renderers.empty()) return;
    // Starts from a real renderer's box, because growing a default one could pull an unrelated
    // point into the frame. The empty check above keeps front() valid.
    engine::Bounds bounds = renderers.front()->bounds();
    for (const engine::MeshRenderer* renderer : renderers) {
        bounds.Encapsulate(renderer->bounds().min());
        bounds.Encapsulate(renderer->bounds().max());
    }
    const engine::Vector3 direction = glm::normalize(kShotDirection);
    camera.transform()->SetPosition(bounds.center - direction * kShotDistance);
    camera.transform()->LookAt(bounds.center);
    // Half the box's diagonal is the radius of a sphere around it, so the size holds from any view
    // direction. Extents of 3, 4 and 12 give 13, then 14.3 with the margin.
    camera.orthographicSize = glm::length(bounds.extents) * kShotMargin;
}

} // namespace

void LoadOutline::Start() { ToolModules::EnsureBooted(); }

void LoadOutline::Load() {
    ToolModules::EnsureBooted();
    StartCoroutine(Run(Prepare()));
}

void LoadOutline::AllDrawing() {
    ToolModules::EnsureBooted();
    StartCoroutine(Run(EveryModel()));
}

// Owns the routine by value, so it stays alive across its waits, and clears the flag only once the
// nested work has run to its end.
engine::Routine LoadOutline::Run(engine::Routine work) {
    busy_ = true;
    co_await std::move(work);
    busy_ = false;
}

// Applies the pose stored in the model's ModelInfo before anything is measured, as FrameModel
// reads world bounds that depend on it. A model without a ModelInfo keeps its present pose.
engine::Routine LoadOutline::Prepare() {
    if (!modelRoot) co_return;
    if (auto* info = modelRoot->gameObject()->GetComponentInChildren<ModelInfo>(true)) {
        engine::Transform* placed = info->transform();
        placed->SetLocalEulerAngles(info->eulerAngles);
        placed->SetLocalScale(info->scale);
        placed->SetLocalPosition(info->position);
    }
    co_await engine::WaitForEndOfFrame();
    for (StageRoot* stage : modelRoot->gameObject()->GetComponentsInChildren<StageRoot>(true))
        for (Bricks* placeholder : stage->GetComponentsInChildren<Bricks>(true))
            DressInMask(*placeholder, outlineMaskMaterial.get());
    if (shotCamera) FrameModel(*shotCamera, *modelRoot);
    co_await engine::WaitForEndOfFrame();
}

// Expects a bare name in pictureName and replaces it with the full path, so the name must be set
// afresh before each call. Outside play mode or without a camera it ends early and leaves the name
// alone.
engine::Routine LoadOutline::Picture() {
    if (!engine::Application::isPlaying() || !shotCamera) co_return;
    if (highlightEffect) highlightEffect->highlighted = true;
    co_await engine::WaitForSeconds(kSettle);
    auto target = std::make_unique<engine::RenderTexture>(kPictureSize, kPictureSize, 24);
    target->wrapMode = engine::TextureWrapMode::Clamp;
    target->antiAliasing = kSamples;
    shotCamera->targetTexture = target.get();
    engine::RenderSystem::backend().RenderCamera(*shotCamera);
    co_await engine::WaitForSeconds(kSettle);

    engine::Texture2D picture(kPictureSize, kPictureSize);
    picture.wrapMode = engine::TextureWrapMode::Clamp;
    // ReadPixels copies from the active render texture, so the target is made active just for the
    // read and the earlier one is put back.
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(target.get());
    picture.ReadPixels(engine::Rect(0, 0, kPictureSize, kPictureSize), 0, 0);
    engine::RenderTexture::SetActive(previous);
    picture.Apply();
    pictureName = PicturePath(pictureName);
    engine::Debug::Log("[GetModePicture] fileName = " + pictureName);
    engine::Debug::Log("[GetModePicture] fileName = " + pictureName);
    PictureFile::Write(pictureName, picture);
    // The target dies with this routine, so the camera must let go of it first. The camera is
    // checked again because the wait above gave the scene time to change.
    if (shotCamera) shotCamera->targetTexture = nullptr;
}

engine::Routine LoadOutline::EveryModel() {
    // Ids and paths are copied out first, so the loop, which spans many frames, keeps no pointers
    // to table rows.
    std::vector<std::pair<int, std::string>> models;
    for (const Model_TableItem* row : TableMgr::Instance()->modelTable.Items())
        if (!row->model.empty()) models.emplace_back(row->id, row->model);
    for (const auto& [id, path] : models) {
        // Removed at once rather than later, so the old model's renderers and ModelInfo are gone
        // before Prepare searches below modelRoot.
        if (modelInstance) engine::Object::DestroyImmediate(modelInstance.get());
        modelInstance = ResourceMgr::InstantiateShared(path, modelRoot.get());
        co_await engine::WaitForEndOfFrame();
        pictureName = std::to_string(id) + "_Outline";
        co_await engine::WaitForEndOfFrame();
        co_await Prepare();
        co_await engine::WaitForSeconds(kSettle);
        co_await Picture();
        co_await engine::WaitForEndOfFrame();
    }
}

std::string LoadOutline::PicturePath(const std::string& name) {
    return engine::Application::persistentDataPath() + "/Screenshot/Outline/" + name + ".png";
}

// Pixels are copied one to one, without scaling: a larger source is cropped to its low x and y
// corner.
std::unique_ptr<engine::Texture2D> LoadOutline::WhiteToTransparent(const engine::Texture2D& source) {
    auto copy = std::make_unique<engine::Texture2D>(kPictureSize, kPictureSize);
    copy->wrapMode = engine::TextureWrapMode::Clamp;
    const engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    for (int y = 0; y < kPictureSize && y < source.height(); ++y) {
        for (int x = 0; x < kPictureSize && x < source.width(); ++x) {
            const engine::Color pixel = source.GetPixel(x, y);
            // Alpha counts as well: white at half alpha is 0.25 off and is kept.
            const engine::Vector4 off(pixel.r - white.r, pixel.g - white.g, pixel.b - white.b, pixel.a - white.a);
            copy->SetPixel(x, y, glm::dot(off, off) < kSameWhite ? engine::Color(0.0f, 0.0f, 0.0f, 0.0f) : pixel);
        }
    }
    copy->Apply();
    return copy;
}

// Alpha is ignored and the bound is strict. Differences of 0.03 in each channel add up to 0.09 and
// are near; 0.04 in each gives 0.12 and is not.
bool LoadOutline::IsNear(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < kNearColour;
}

LoadOutline* LoadOutline::CreateToolScene() {
    engine::GameObject* tool = engine::GameObject::Create("LoadOutline");
    auto* outline = tool->AddComponent<LoadOutline>();
    engine::GameObject* root = engine::GameObject::Create("ModelRoot");
    outline->modelRoot = root->transform();
    // Sits on the root, not on a model, so the ring setup outlives each model that EveryModel
    // swaps in.
    auto* ring = root->AddComponent<engine::HighlightEffect>();
    ring->outlineChildren = true;
    ring->outlineColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    ring->outlineWidth = kRingWidth;
    outline->highlightEffect = ring;
    // The component owns both materials; the public references set below only point at them.
    outline->ownedMask_ = std::make_unique<engine::Material>("Unlit/Color");
    outline->ownedMask_->color = engine::Color::white();
    outline->ownedFill_ = std::make_unique<engine::Material>("Unlit/Color");
    outline->ownedFill_->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    outline->outlineMaskMaterial = outline->ownedMask_.get();
    outline->outlineFillMaterial = outline->ownedFill_.get();
    engine::GameObject* eye = engine::GameObject::Create("ShotCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // Has the same black as the ring but zero alpha, so only alpha tells the ring from the
    // background.
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    camera->orthographic = true;
    outline->shotCamera = camera;
    return outline;
}

} // namespace Game
