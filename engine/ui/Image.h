#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {

enum class ImageType {
    Simple,
    Sliced,
    Tiled,
    Filled
};
enum class FillMethod {
    Horizontal,
    Vertical,
    Radial90,
    Radial180,
    Radial360
};

// A sprite drawn in the rect: stretched (Simple), nine-sliced by the sprite's border
// (Sliced), tiled, or partly shown by fillAmount (Filled).
class Image : public Graphic, public ILayoutElement {
public:
    Ref<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 1.0f;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // Rect size to the sprite's pixel size at the canvas reference density; the anchors
    // collapse onto anchorMin.
    void SetNativeSize();
    // The sprite's size in canvas units (zero without a sprite).
    Vector2 nativeSize() const;

    Vector2 mainTextureSize() const override;
    float minSize(int axis) const override;
    float preferredSize(int axis) const override;

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine::ui
