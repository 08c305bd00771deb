#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventInterfaces.h"
#include "game/collection/ModelClickScene.h"

namespace Game {

// Turns a tap on its model's collider into the model's screen: a press and a release at most
// `kClickDistance` pixels apart open the theme scene's check view or, on the home scene, enter
// the model's theme; a longer move was a drag and does nothing.
class ModelEventClick : public engine::MonoBehaviour,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler {
public:
    static constexpr float kClickDistance = 2.0f;

    int modelId = 0;
    ModelClickScene modelClickScene = ModelClickScene::MainScene;

    // Keeps the press position.
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    // Opens the model's screen when the pointer stayed within the click distance.
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

private:
    void OpenInThemeScene() const;
    void EnterTheme() const;

    engine::Vector2 pressPosition_{0.0f};
};

} // namespace Game
