#pragma once

namespace engine {
class Material;
}
namespace engine::ui {
class Graphic;
class Text;
} // namespace engine::ui

namespace Game {

// Greys graphics out with one shared "Custom/UI-Gray" material.
class UIGrayUtil {
public:
    // The shared grey material, made on first use; none (and "null" logged) without the shader.
    static engine::Material* GrayMaterial();
    // Greys the graphic and makes its colour white with `alpha`.
    static void SetGray(engine::ui::Graphic* graphic, float alpha);
    // Greys the graphic; its colour stays.
    static void SetGray(engine::ui::Graphic* graphic);
    // Greys the text and makes its colour white with `alpha`.
    static void SetGrayText(engine::ui::Text* text, float alpha);
    // Takes the grey material off; the colour stays.
    static void ClearGray(engine::ui::Graphic* graphic);
};

} // namespace Game
