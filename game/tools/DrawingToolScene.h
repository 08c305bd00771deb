#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/tools/GenerateDrawings.h"

namespace Game {

// The step drawing tool's scene: a camera rig with its camera looking along +x, a light, the
// probe object, five side colliders (the fifth is the reference point of the distance orders)
// and the generator, all around one model (a model template root).
class DrawingToolScene {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    engine::Ref<GenerateDrawings> generator;
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::Camera> camera;

    // Builds the scene around `model`, which becomes the generator's model root.
    static DrawingToolScene Create(engine::GameObject& model);
    // Makes the model's bricks and lets the physics collect their contacts.
    void Load();
    // Hides every step after the first, so a rebuild regroups all their bricks on top of it.
    void HideLaterSteps() const;
    // Steps frames until the generator is done; false when it failed or ran past `maxFrames`.
    bool RunUntilDone(int maxFrames) const;
};

} // namespace Game
