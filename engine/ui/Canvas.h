#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

// Vertex channels beyond position, colour and uv0 that a canvas passes to its shaders.
namespace AdditionalCanvasShaderChannels {
enum : int {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16
};
} // namespace AdditionalCanvasShaderChannels

enum class RenderMode {
    ScreenSpaceOverlay,
    ScreenSpaceCamera,
    WorldSpace
};

// A surface of UI. A root canvas (no canvas above it) covers the screen: as an overlay its
// space is screen pixels; with a rendering camera it lies on the plane planeDistance in front
// of that camera, in world units, its rect still the screen size divided by its scale
// factor. A nested canvas
// lies inside its parent's rect; with overrideSorting it is drawn (and hit) as its own
// layer at its sortingOrder. Canvases draw in sortingOrder, then in the order they were
// enabled; inside one canvas, children draw after their parents, later siblings last.
class Canvas : public UIBehaviour {
public:
    Canvas() = default;
    Canvas(const Canvas& other);

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera rendering a ScreenSpaceCamera canvas; without one it draws as an overlay.
    Ref<Camera> worldCamera;
    // The live, enabled camera this canvas is rendered by (ScreenSpaceCamera only), or none.
    const Camera* renderCamera() const;
    // The camera a pointer sees this canvas through: the rendering camera of a camera canvas,
    // the world camera (else the main camera) of a world canvas, none for an overlay.
    const Camera* eventCamera() const;
    float planeDistance = 100.0f;
    bool overrideSorting = false;
    int additionalShaderChannels = AdditionalCanvasShaderChannels::None;
    int sortingOrder = 0;

    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    bool isRootCanvas() const;
    // The root canvas this one belongs to (itself when root).
    Canvas* rootCanvas() const;
    // Draws as its own layer: a root canvas or a nested one with overrideSorting.
    bool isSortingLayer() const { return isRootCanvas() || overrideSorting; }
    // Position in the order canvases were enabled; breaks sortingOrder ties.
    long long enableSerial() const { return enableSerial_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1.0f;
    long long enableSerial_ = 0;
};

} // namespace engine::ui
