#pragma once

namespace Game::UI {

// The small widgets and text effects that window and prefab template files may hold.
class UIWidgetTypes {
public:
    // Registers them with their saved fields under their type names (again is harmless).
    static void Register();
};

} // namespace Game::UI
