#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace Game {

// Outline picture tool: draws a model's bricks in one mask material with the tool scene's
// highlight ring around them and writes the shot camera's 512 x 512 picture as
// "<data>/Screenshot/Outline/<id>_Outline.png", for the model in the scene or every model.
class LoadOutline : public engine::MonoBehaviour {
public:
    static constexpr int kPictureSize = 512;
    static constexpr int kSamples = 8;

    engine::Ref<engine::Transform> modelRoot;
    engine::Ref<engine::Material> outlineMaskMaterial;
    engine::Ref<engine::Material> outlineFillMaterial; // set in the tool scene, never applied
    engine::Ref<engine::Camera> shotCamera;
    engine::Ref<engine::HighlightEffect> highlightEffect;
    std::string pictureName; // "<id>_Outline", then the full path of the last picture written
    engine::Ref<engine::GameObject> modelInstance;

    // Sets up the tool modules when none exist, then dresses the model already below modelRoot.
    void Load();
    // Sets up the tool modules when none exist, then places and photographs every model of the
    // Model table in turn, leaving the last one in the scene.
    void AllDrawing();
    // Does nothing.
    void Drawing() {}
    // True while a routine of the tool runs.
    bool busy() const { return busy_; }

    // The file a picture of that name goes to.
    static std::string PicturePath(const std::string& name);
    // A 512 x 512 copy of `source` with every opaque white pixel turned transparent black.
    static std::unique_ptr<engine::Texture2D> WhiteToTransparent(const engine::Texture2D& source);
    // True when the red, green and blue differences add up to less than 0.1.
    static bool IsNear(const engine::Color& a, const engine::Color& b);
    // The tool scene: a model root ringed by a black highlight, a white mask material and an
    // orthographic shot camera that frames each prepared model from the front and above.
    static LoadOutline* CreateToolScene();

protected:
    void Start() override;

private:
    engine::Routine Prepare();
    engine::Routine Picture();
    engine::Routine EveryModel();
    engine::Routine Run(engine::Routine work);

    bool busy_ = false;
    std::unique_ptr<engine::Material> ownedMask_;
    std::unique_ptr<engine::Material> ownedFill_;
};

} // namespace Game
