#pragma once

namespace engine {
class Camera;
}

namespace Game {

// A scene root whose main camera draws overlay cameras stacked on it (a window's 3D show); the
// home and theme scene roots implement it.
class SceneCameraStack {
public:
    // Stacks the overlay camera on the main camera.
    virtual void AddToCameraStackList(engine::Camera* camera) = 0;
    // Removes the first stacked camera whose object has the camera's object name.
    virtual void RemoveCameraStackList(engine::Camera* camera) = 0;

protected:
    SceneCameraStack() = default;
    SceneCameraStack(const SceneCameraStack&) = default;
    SceneCameraStack& operator=(const SceneCameraStack&) = default;
    virtual ~SceneCameraStack() = default;
};

} // namespace Game
