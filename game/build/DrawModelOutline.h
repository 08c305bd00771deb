#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"

namespace Game {

// Layout aid: the wire frame of its mesh, in yellow, drawn as a gizmo (only while gizmos are shown).
class DrawModelOutline : public engine::MonoBehaviour {
public:
    static constexpr engine::Color kColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

protected:
    void LateUpdate() override;
};

} // namespace Game
