/*
 * Orbits a camera around a target by drag and saves a cropped picture from a second camera. Init
 * reads the angles, side offset and distance from the placed transform and has to run before the
 * first drag; after that LateUpdate changes the angles and Place rebuilds the whole pose from
 * them. SaveImage works apart from this state: it wakes shotCamera and starts a coroutine that
 * renders, crops, writes the file and switches that camera off.
 */
#include "game/build/FinishCamera.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Input.h"
#include "game/build/AlphaPictureCropper.h"
#include "game/build/ViewInputRule.h"

#include <filesystem>
#include <fstream>

namespace Game {

namespace {

constexpr float kDragScale = 0.02f;
constexpr int kCropMinimum = 10;
constexpr int kCropMaxHeight = 1000;

// Writes the bytes over the file, making its folder; false when it cannot be written.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Errors from making the folder or removing the old file are not examined; the stream's state
    // alone decides the result.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::filesystem::remove(path, error);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace

void FinishCamera::Init() {
    engine::Transform* self = transform();
    sideOffset_ = self->position().x;
    yaw_ = self->localEulerAngles().y;
    pitch_ = self->localEulerAngles().x;
    if (target) distance = glm::length(self->position() - target->position());
    Place();
}

void FinishCamera::Place() {
    const engine::Quaternion rotation = engine::QuaternionUtil::Euler(pitch_, yaw_, 0.0f);
    const engine::Vector3 centre = target ? target->position() : engine::Vector3(0.0f);
    transform()->SetRotation(rotation);
    // With pitch 0, no side offset and distance 10, yaw 0 puts the camera at (0, 0, -10) from the
    // target and yaw 90 at (-10, 0, 0).
    transform()->SetPosition(rotation * engine::Vector3(sideOffset_, 0.0f, -distance) + centre);
}

float FinishCamera::ClampAngle(float angle, float min, float max) {
    // Takes off one turn at most, so 370 becomes 10 before the limits apply.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void FinishCamera::LateUpdate() {
    if (!ViewInputRule::AcceptsPointer()) return;
    if (engine::Input::GetMouseButtonDown(0)) dragging_ = true;
    if (engine::Input::GetMouseButtonUp(0)) dragging_ = false;
    // A release missed while the pointer was refused leaves dragging_ set; the held-button test
    // still stops the orbit.
    if (!dragging_ || !engine::Input::GetMouseButton(0)) return;
    yaw_ += engine::Input::GetAxis("Mouse X") * xSpeed * kDragScale;
    pitch_ -= engine::Input::GetAxis("Mouse Y") * ySpeed * kDragScale;
    pitch_ = ClampAngle(pitch_, yMinLimit, yMaxLimit);
    Place();
}

std::string FinishCamera::PicturePath(const std::string& fileName) {
    return engine::Application::persistentDataPath() + "/Screenshot/" + fileName + ".png";
}

void FinishCamera::SaveImage(const std::string& fileName) {
    if (!shotCamera) return;
    shotCamera->gameObject()->SetActive(true);
    StartCoroutine(CaptureRoutine(shotCamera, fileName));
}

// Both parameters are taken by value because the routine runs on after SaveImage has returned.
engine::Routine FinishCamera::CaptureRoutine(engine::Ref<engine::Camera> camera, std::string fileName) {
    if (!engine::Application::isPlaying()) co_return;
    co_await engine::WaitForEndOfFrame();
    if (!camera) co_return;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // An alpha of 0 leaves the background transparent, so the crop can tell the model from it.
    camera->backgroundColor.a = 0.0f;
    // The coroutine owns the texture, which therefore outlives the wait below and is freed when
    // the routine ends.
    auto shot = std::make_unique<engine::RenderTexture>(kShotSize, kShotSize, 24);
    shot->wrapMode = engine::TextureWrapMode::Clamp;
    camera->targetTexture = shot.get();
    engine::RenderSystem::backend().RenderCamera(*camera);
    co_await engine::WaitForEndOfFrame();

    engine::RenderTexture* previous = engine::RenderTexture::active();
    // ReadPixels reads from the active render texture, so shot is made active for the copy and the
    // previous one is put back.
    engine::RenderTexture::SetActive(shot.get());
    engine::Texture2D picture(kShotSize, kShotSize);
    picture.wrapMode = engine::TextureWrapMode::Clamp;
    picture.ReadPixels(engine::Rect(0, 0, kShotSize, kShotSize), 0, 0);
    picture.Apply();
    engine::RenderTexture::SetActive(previous);
    auto cropped = AlphaPictureCropper::CropToOpaque(kCropMinimum, kCropMinimum, picture, true, kCropMaxHeight);

    const std::string path = PicturePath(fileName);
    engine::Debug::Log("[GetModePicture] fileName = " + path);
    // An empty crop result writes no file and logs no error.
    if (cropped && !WriteFile(path, cropped->EncodeToPNG())) engine::Debug::LogError("cannot write " + path);
    if (camera) {
        // The camera has to let go of the texture before the routine ends and frees it.
        camera->targetTexture = nullptr;
        camera->clearFlags = engine::CameraClearFlags::Skybox;
        camera->gameObject()->SetActive(false);
    }
}

} // namespace Game
