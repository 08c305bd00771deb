/*
 * Puts up an overlay canvas with a centred caption and, once enough frame time has passed, takes
 * it down and runs the caller's callback. Show builds the objects and hands the callback to the
 * component it adds last; from then on Update alone counts the time and ends the window.
 */
#include "platform/ads/AdPlaceholderWindow.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {

engine::RectTransform* FullScreen(engine::GameObject& object) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    object.layer = 5;
    return rect;
}

} // namespace

void AdPlaceholderWindow::Show(const std::string& label, std::function<void()> closed) {
    engine::Debug::Log("ad on screen: " + label);
    engine::GameObject* root = engine::GameObject::Create("AdPlaceholderWindow");
    // Without this a scene change would take the overlay away and closed would never run.
    engine::DontDestroyOnLoad(root);
    FullScreen(*root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    canvas->overrideSorting = true;
    canvas->sortingOrder = 32000;
    root->AddComponent<engine::ui::Image>()->color = engine::Color(0.05f, 0.05f, 0.1f, 0.95f);
    engine::GameObject* caption = engine::GameObject::Create("Label", root->transform());
    FullScreen(*caption);
    auto* text = caption->AddComponent<engine::ui::Text>();
    text->fontSize = 72;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->color = engine::Color(1, 1, 1, 1);
    text->SetText(label);
    root->AddComponent<AdPlaceholderWindow>()->closed_ = std::move(closed);
}

void AdPlaceholderWindow::Update() {
    // Unscaled time keeps the countdown running while the game is paused with a time scale of 0.
    shownFor_ += engine::Time::unscaledDeltaTime();
    if (shownFor_ < kShownSeconds) return;
    // Moved to a local so that the callback does not depend on the component's lifetime and runs
    // at most once.
    auto closed = std::move(closed_);
    closed_ = nullptr;
    engine::Debug::Log("ad closed");
    engine::Object::Destroy(gameObject());
    if (closed) closed();
}

} // namespace platform
