#pragma once

namespace engine::ui {

// The saved fields of the canvas, its scaler, images, texts and buttons, so that template files
// hold drawn screens (a button's click listeners are runtime wiring and are not saved).
class UISavedTypes {
public:
    // Registers Canvas, CanvasScaler, Image, Text and Button (again is harmless).
    static bool Register();
};

} // namespace engine::ui
