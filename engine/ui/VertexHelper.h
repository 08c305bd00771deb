#pragma once

#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine::ui {

// The mesh of one graphic while it is built and rewritten: a triangle list (three vertices
// per triangle, two triangles per quad) in the graphic's local space. For text, each quad
// also knows the character of the laid-out text it draws, until the list is replaced.
class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<UIVertex>& vertices() const { return vertices_; }

    // Empties the mesh.
    void Clear();
    // Appends one quad given by its corners in order (lower left, upper left, upper right, lower
    // right) as the triangles (0, 1, 2) and (2, 3, 0), whose first two edges run along the quad's
    // sides; `character` is the text position it draws (-1: none).
    void AddQuad(const UIVertex (&corners)[4], int character = -1);
    void AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c);
    // Copies the triangle list into `stream`.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const { stream = vertices_; }
    // Replaces the mesh with a triangle list; the quads forget their characters.
    void SetUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    // The text position drawn by quad `quad` (-1 when unknown).
    int QuadCharacter(int quad) const;

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> quadCharacters_;
};

} // namespace engine::ui
