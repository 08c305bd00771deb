#pragma once

namespace Game {

// The component types of brick assets and model templates that template files hold.
class ModelTemplateTypes {
public:
    // Registers them with the engine's saved component types (again is harmless).
    static void Register();
};

} // namespace Game
