#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

// The UI's frame work: at the input step the event system handles the frame's
// pointer events; before rendering every root canvas is fitted to the screen and
// laid out (camera canvases onto their camera's plane). Also answers drawing order and hit tests.
class UISystem {
public:
    static void EnsureRegistered();
    static void RegisterCanvas(Canvas* canvas);
    static void UnregisterCanvas(Canvas* canvas);
    static const std::vector<Canvas*>& canvases();

    // Fits root canvases to the screen and runs layout on every canvas tree.
    static void UpdateLayout();
    // Active graphics of every canvas in drawing order (first drawn first); kept until the
    // hierarchy, a canvas's sorting or the set of canvases changes.
    static const std::vector<Graphic*>& DrawOrder();
    // The topmost raycast-target graphic's object under a screen point, or none.
    static GameObject* Raycast(const Vector2& screenPoint);
    // Every object whose raycast-target graphic is under the point, topmost first.
    static std::vector<GameObject*> RaycastAll(const Vector2& screenPoint);

private:
    static void FitRootCanvas(Canvas& canvas);
    static void PlaceOnCameraPlane(RectTransform& rect, const Camera& camera, float distance, float scale);
};

} // namespace engine::ui
