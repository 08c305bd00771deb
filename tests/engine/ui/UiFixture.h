/*
 * Gives UI tests a ready canvas and short helpers for building rects and images, reading screen
 * positions and sending taps. The constructor sets the resolution, builds the canvas object and
 * runs one layout pass, so derived constructors and test bodies can parent objects to `root` at
 * once. Later changes that depend on layout need another UpdateLayout call before sizes are read.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/UISystem.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

// A fresh engine with a 1080x1920 screen and one scaled root canvas.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Screen::SetResolution(1080, 1920, false);
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
        scaler = canvasObject->AddComponent<CanvasScaler>();
        // The cast is unchecked and relies on the RectTransform added above being the object's
        // transform.
        root = static_cast<RectTransform*>(canvasObject->transform());
        UISystem::UpdateLayout();
    }

    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                                   Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* object = GameObject::Create(name, parent);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        rect->SetAnchoredPosition(anchoredPosition);
        rect->SetSizeDelta(sizeDelta);
        return rect;
    }
    // A centred raycast-target image.
    static Image* MakeImage(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        auto* rect = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return rect->gameObject()->AddComponent<Image>();
    }
    static Rect ScreenRectOf(const Component* c) {
        // The component must sit on an object whose transform is a RectTransform, since the cast
        // does not check it.
        return RectGeometry::ScreenRect(*static_cast<RectTransform*>(c->transform()));
    }
    // Press and release happen at the same point with no frame stepped between them.
    static void Tap(const Vector2& at, int pointer = -1) {
        Input::PointerDown(pointer, at);
        Input::PointerUp(pointer, at);
    }

    // Declared first so the engine exists before the constructor body creates objects, and
    // outlives the members of derived fixtures. The raw pointers below own nothing.
    engine::testing::TestEngine harness;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    RectTransform* root = nullptr;
};

} // namespace uitest
