/*
 * Assembles window templates in code from a few nested helpers. Rect makes the placed object,
 * Panel and Label add a graphic to it, and TextButton and Hand build on those. MakeWindowRoot and
 * OwnLayer supply the canvases that decide drawing order, while the camera and fade helpers stand
 * apart from the layout. The helpers keep no state; each hands its result to the caller or changes
 * the object it was given.
 */
#include "game/core/window/WindowBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

#include <memory>

namespace Game::UI {

using namespace engine;

void WindowBuilder::Skin(ui::Image& image, const std::string& name) {
    image.sprite = Resources::Load<Sprite>(SkinPath(name));
    // Without the sprite the image keeps its type and shows as a plain coloured rect.
    if (image.sprite) image.type = ui::ImageType::Sliced;
}

void WindowBuilder::MakeWindowRoot(GameObject& root, int sortingOrder, bool dim) {
    auto* rect = root.AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero size delta make the rect exactly as large as its
    // parent, whatever the screen size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    root.layer = 5;
    auto* canvas = root.AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::ScreenSpaceCamera; // UIObject gives it the UI camera
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    // Templates are laid out for the 1080x1920 reference screen. Matching its height keeps
    // the whole design on screen; a wider screen shows more at the sides.
    root.AddComponent<ui::CanvasScaler>()->matchWidthOrHeight = 1.0f;
    if (dim) {
        auto* backdrop = root.AddComponent<ui::Image>();
        backdrop->color = Color(0, 0, 0, 0.6f);
    }
}

RectTransform* WindowBuilder::Rect(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    object->layer = 5;
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

ui::Image* WindowBuilder::Panel(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                                Color color) {
    auto* image = Rect(name, parent, position, size)->gameObject()->AddComponent<ui::Image>();
    image->color = color;
    // The name alone selects the frame skin, so renaming a frame panel loses it, and any other
    // panel called "Panel" gains it.
    if (name == kFrameName) Skin(*image, "Panel");
    return image;
}

ui::Image* WindowBuilder::Hand(Transform* parent, Vector2 position, Vector2 size) {
    ui::Image* hand = Panel("Hand", parent, position, size, Color::white());
    hand->sprite = Resources::Load<Sprite>("Textures/UI/Hand");
    hand->raycastTarget = false;
    return hand;
}

ui::Text* WindowBuilder::Label(const std::string& name, Transform* parent, Vector2 position, Vector2 size, int fontSize,
                               const std::string& text) {
    auto* label = Rect(name, parent, position, size)->gameObject()->AddComponent<ui::Text>();
    label->fontSize = fontSize;
    label->alignment = ui::TextAnchor::MiddleCenter;
    label->color = Color(0.15f, 0.15f, 0.2f, 1.0f);
    // Text lets taps through, so a label lying on a button does not take the press from it.
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

ui::Button* WindowBuilder::TextButton(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                                      const std::string& label) {
    ui::Image* face = Panel(name, parent, position, size, Color(0.98f, 0.76f, 0.18f, 1.0f));
    // Laid after Panel, so the button skin wins even if the button carries the frame's name.
    Skin(*face, "Button");
    auto* button = face->gameObject()->AddComponent<ui::Button>();
    button->targetGraphic = face;
    // The normal tint repeats the face colour, so the button at rest keeps its yellow.
    button->normalColor = face->color;
    Label("Text", face->transform(), {0, 0}, size, 44, label)->color = Color::white();
    return button;
}

ui::Button* WindowBuilder::TapCatcher(const std::string& name, Transform* parent) {
    RectTransform* rect = Rect(name, parent, {0, 0}, {0, 0});
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    auto* area = rect->gameObject()->AddComponent<ui::Image>();
    // Alpha 0 keeps the area unseen, yet the image has to be there as the graphic that taps hit.
    area->color = Color(0, 0, 0, 0);
    // No target graphic: a pressed tint would flash the invisible area grey.
    return rect->gameObject()->AddComponent<ui::Button>();
}

void WindowBuilder::OwnLayer(GameObject& object, int sortingOrder) {
    auto* layer = object.AddComponent<ui::Canvas>();
    // Without the override the nested canvas would follow its parent's order and ignore the number
    // set below.
    layer->overrideSorting = true;
    layer->sortingOrder = sortingOrder;
}

Camera* WindowBuilder::OverlayCamera(const std::string& name, Transform* parent, const std::string& layer) {
    auto* camera = GameObject::Create(name, parent)->AddComponent<Camera>();
    camera->renderType = CameraRenderType::Overlay;
    camera->clearFlags = CameraClearFlags::Depth;
    // Register yields a layer index and the mask wants a bit: index 8 would give 256, which
    // selects that layer alone.
    camera->cullingMask = 1 << LayerMask::Register(layer);
    return camera;
}

AnimatorState WindowBuilder::FadeState(const std::string& name, float from, float to, float length,
                                       const char* endEvent) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    // The curve runs in a straight line from the first alpha at time 0 to the second at length.
    // Fading 1 to 0 over 0.5 s passes 0.5 at 0.25 s.
    clip->curves.push_back({"", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0.0f, from, length, to)});
    AnimationEvent end;
    // Placed on the last moment of the clip, so the handler runs when the fade has reached its
    // final alpha.
    end.time = length;
    end.functionName = endEvent;
    clip->events.push_back(end);
    AnimatorState state;
    state.name = name;
    state.clip = std::move(clip);
    return state;
}

} // namespace Game::UI
