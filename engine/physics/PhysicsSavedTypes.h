#pragma once

namespace engine {

// The saved fields of the physics components, so that template files hold colliders and bodies.
class PhysicsSavedTypes {
public:
    // Registers Rigidbody, BoxCollider, SphereCollider and MeshCollider (again is harmless).
    static bool Register();
};

} // namespace engine
