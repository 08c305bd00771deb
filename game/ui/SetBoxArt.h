#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace Game::UI {

// The set-box pictures of a model: the 3D boxes "Buildings/BoxUI/UIPexoBox{id}" (for windows) and
// "Buildings/Box/PexoBox{id}" (for the reveal), a brick-shaped box in one of the table's colours
// made in code, and the flat picture "Textures/Box/UI_Box{id}".
class SetBoxArt {
public:
    static constexpr int kUiLayer = 5;

    static std::string UiBoxPath(int modelId);
    static std::string BoxPath(int modelId);
    static std::string UiBoxTexturePath(int modelId);
    // Registers the model's two box templates once; false without a Model row.
    static bool EnsureUiBox(int modelId);
    // The layer on the object and everything below it.
    static void SetLayerRecursively(engine::GameObject& object, int layer);
};

} // namespace Game::UI
