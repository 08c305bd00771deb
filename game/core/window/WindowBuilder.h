#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
struct AnimatorState;
}

namespace Game::UI {

// Pieces of code-built window templates: a full-screen root with its own canvas,
// panels, texts and buttons with labels.
class WindowBuilder {
public:
    // The name of a window's frame panel, drawn with the rounded panel skin.
    static constexpr const char* kFrameName = "Panel";
    // The resource path of the nine-sliced skin `name` ("Button", "Panel").
    static std::string SkinPath(const std::string& name) { return "Textures/UI/Skin_" + name; }
    // Lays the nine-sliced skin `name` under the image's colour (nothing when the skin is missing).
    static void Skin(engine::ui::Image& image, const std::string& name);

    // Makes `root` a full-screen window: RectTransform, sorting canvas scaled from the
    // 1080x1920 reference screen and, when dim is set, a darkening backdrop that catches
    // every tap behind the window.
    static void MakeWindowRoot(engine::GameObject& root, int sortingOrder, bool dim);
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                       engine::Vector2 size);
    // A plain coloured rect; the frame (named kFrameName) gets the rounded panel skin.
    static engine::ui::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                    engine::Vector2 size, engine::Color color);
    // The pointing hand of guides and reward windows: a picture that catches no taps.
    static engine::ui::Image* Hand(engine::Transform* parent, engine::Vector2 position, engine::Vector2 size);
    static engine::ui::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                   engine::Vector2 size, int fontSize, const std::string& text = "");
    // A button with the rounded button skin in the buttons' yellow and a white label.
    static engine::ui::Button* TextButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                          engine::Vector2 size, const std::string& label);
    // A button covering its whole parent that draws nothing and catches every tap on it
    // (a "tap anywhere to go on" area).
    static engine::ui::Button* TapCatcher(const std::string& name, engine::Transform* parent);
    // Makes `object` a sorting layer of its own inside its window, drawn at `sortingOrder`.
    static void OwnLayer(engine::GameObject& object, int sortingOrder);
    // A camera that draws only objects of `layer`, over the camera it is stacked on (clearing
    // depth only); it draws nothing until a scene root stacks it.
    static engine::Camera* OverlayCamera(const std::string& name, engine::Transform* parent, const std::string& layer);
    // An animator state fading the object's canvas group from one alpha to another, raising `endEvent` at its end.
    static engine::AnimatorState FadeState(const std::string& name, float from, float to, float length,
                                           const char* endEvent);
};

} // namespace Game::UI
