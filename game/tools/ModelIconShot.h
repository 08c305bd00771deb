#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Camera.h"

#include <string>

namespace Game {

// Set icon tool: builds each model of the Model table in its bricks' table materials under a key
// light, a fill and ambient light, and writes the shot camera's picture on a clear background as
// "<folder>/<model id>.png".
class ModelIconShot : public engine::MonoBehaviour {
public:
    static constexpr int kPictureSize = 256;
    static constexpr int kSamples = 8;

    engine::Ref<engine::Transform> modelRoot;
    engine::Ref<engine::Camera> shotCamera;

    // Sets up the tool modules when none exist, then builds and photographs every model in turn
    // into `folder`, counting the pictures written.
    void AllModels(const std::string& folder);
    // True while the pictures are being taken.
    bool busy() const { return busy_; }
    // Pictures written by AllModels.
    int written() const { return written_; }

    // The tool scene: a model root, the two lights, the ambient light and an orthographic shot
    // camera that frames each model from the front left and above.
    static ModelIconShot* CreateToolScene();

private:
    engine::Routine EveryModel(std::string folder);
    engine::Routine Picture(const std::string& path);

    bool busy_ = false;
    int written_ = 0;
};

} // namespace Game
