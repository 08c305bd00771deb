#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Game {

class UITransformUtil {
public:
    // World position and rotation, and local scale, of source onto target.
    static void CopyWorldTransform(const engine::Transform& source, engine::Transform& target);
    // Both need a canvas group on the object; without one they throw std::invalid_argument.
    static void ShowGroup(engine::GameObject& object);
    // Hidden, lets pointer hits through, and moves behind its siblings.
    static void HideGroup(engine::GameObject& object);
};

} // namespace Game
