#pragma once

namespace engine {

// The saved fields of the cameras, lights and mesh bakers, so that template files hold them.
class RenderSavedTypes {
public:
    // Registers Camera, Light and MeshBaker (again is harmless).
    static bool Register();
};

} // namespace engine
