#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game::UI {

// The layout shared by the hint dialogs: a panel with a message text and one or two
// buttons ("OkButton", and "CancelButton" when asked for).
class HintDialog {
public:
    struct Parts {
        engine::ui::Text* tipsTxt = nullptr;
        engine::ui::Button* okButton = nullptr;
        engine::ui::Button* cancelButton = nullptr;
        engine::Transform* panel = nullptr;
    };
    static Parts Build(engine::GameObject& root, bool withCancel);
    // Wires a button of a live window to a member call.
    template <class Window>
    static void Wire(const engine::Ref<engine::ui::Button>& button, Window* window, void (Window::*call)()) {
        if (button) button->onClick.AddListener([window, call] { (window->*call)(); });
    }
    // Wires the button at `path` below a live window to a member call; nothing when there is none.
    template <class Window>
    static void WireAt(Window* window, const char* path, void (Window::*call)()) {
        engine::Transform* child = window->transform()->Find(path);
        engine::ui::Button* button = child ? child->gameObject()->template GetComponent<engine::ui::Button>() : nullptr;
        if (button) Wire(engine::Ref<engine::ui::Button>(button), window, call);
    }
};

} // namespace Game::UI
