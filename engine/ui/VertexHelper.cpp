/*
 * Builds a graphic's triangle list and, beside it, one character index per quad. AddQuad appends
 * six vertices and one index, so quad 2 starts at vertex 12 as long as no AddTriangle call came
 * before it.
 */
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

void VertexHelper::Clear() {
    vertices_.clear();
    quadCharacters_.clear();
}

void VertexHelper::AddQuad(const UIVertex (&c)[4], int character) {
    vertices_.insert(vertices_.end(), {c[0], c[1], c[2], c[2], c[3], c[0]});
    quadCharacters_.push_back(character);
}

void VertexHelper::AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
}

void VertexHelper::SetUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    vertices_ = stream;
    quadCharacters_.clear();
}

int VertexHelper::QuadCharacter(int quad) const {
    return quad >= 0 && quad < static_cast<int>(quadCharacters_.size()) ? quadCharacters_[quad] : -1;
}

} // namespace engine::ui
