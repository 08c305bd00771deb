#pragma once

namespace engine::ui {

class VertexHelper;

// A component that rewrites its graphic's mesh before it is drawn. The modifiers on a
// graphic's object run in component order, each on the result of the one before.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    // Changes the mesh in place.
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

} // namespace engine::ui
