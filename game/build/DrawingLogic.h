#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/build/BookFlipView.h"

namespace Game {
class BuildingUI;
}

namespace Game::UI {

// The instruction book skin: the step counter, a page turn per finished step, and the two
// views of the model picture (which of the HUD's picture cameras renders it).
class DrawingLogic : public engine::MonoBehaviour {
public:
    static constexpr const char* kBackImagePath = "BackImage/BackImage/RawImage";
    static constexpr const char* kFrontImagePath = "BackImage (1)/BG/mask/RawImage/RawImage (1)";

    engine::Ref<engine::GameObject> modelRoot1;
    engine::Ref<engine::GameObject> modelRoot2;
    engine::Ref<engine::Animator> pageAnim;
    engine::Ref<engine::ui::Text> stageTxt;
    engine::Ref<engine::ui::Text> stageTxt2;
    engine::Ref<BookFlipView> bookPro;
    float PageFlipTime = 1.0f;
    engine::Ref<engine::ui::RawImage> rawImage;
    engine::Ref<engine::ui::RawImage> rawImage1;
    // The buttons of the two views, bound to this book when it wakes (a copied book binds its own).
    engine::Ref<engine::ui::Button> camera1Btn;
    engine::Ref<engine::ui::Button> camera2Btn;

    // Keeps the HUD; with a texture, both pictures of the book show it.
    void Init(BuildingUI* hud, engine::Texture2D* texture);
    // "shown/count" in both counters.
    void SetStage(int shown, int count);
    // Turns a page with its sound; the book shows its first paper again afterwards.
    void FlipBook();
    // The second view at once (camera 2 renders).
    void OnCamera1Click();
    // Closes the map and returns to the first view after half a second.
    void OnCamera2Click();

    BuildingUI* hud() const;

protected:
    void Awake() override;

private:
    engine::Routine ReturnToFirstView();

    engine::Ref<engine::MonoBehaviour> hud_;
};

} // namespace Game::UI
