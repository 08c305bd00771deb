/*
 * Merges meshes in two phases: it gathers all entries into local arrays, then writes them to the
 * target. The target is untouched until every entry has been read, so it may itself be one of the
 * sources. An attribute is written when at least one entry has it, and each entry with a mesh then
 * supplies a value per vertex, which keeps the arrays parallel.
 */
#include "engine/render/MeshCombiner.h"

#include <algorithm>

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

namespace {

template <class F>
bool AnyHas(const std::vector<CombineInstance>& entries, F attribute) {
    for (const CombineInstance& entry : entries)
        if (entry.mesh && !attribute(*entry.mesh).empty()) return true;
    return false;
}

// Appends the mesh's values, or `fill` for each vertex when it has none.
template <class T>
void AppendOrFill(std::vector<T>& to, const std::vector<T>& from, int vertexCount, const T& fill) {
    if (from.empty())
        to.insert(to.end(), static_cast<std::size_t>(vertexCount), fill);
    else
        to.insert(to.end(), from.begin(), from.end());
}

} // namespace

void MeshCombiner::Combine(Mesh& target, const std::vector<CombineInstance>& entries) {
    // The explicit reference return type stops the lambda from copying the whole array just to
    // test whether it is empty.
    const bool withNormals = AnyHas(
        entries, [](const Mesh& m) -> const auto& { return m.normals(); });
    const bool withUVs = AnyHas(
        entries, [](const Mesh& m) -> const auto& { return m.uv(); });
    const bool withColors = AnyHas(
        entries, [](const Mesh& m) -> const auto& { return m.colors32(); });
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color32> colors;
    // Starts with one sub-mesh, so an empty entry list still gives a valid empty mesh.
    std::vector<std::vector<std::uint32_t>> subMeshes(1);
    for (const CombineInstance& entry : entries) {
        if (!entry.mesh) continue;
        const Mesh& mesh = *entry.mesh;
        // Taken before this mesh's vertices are appended: after a first mesh of 4 vertices, index
        // 2 of the second becomes 6.
        const auto offset = static_cast<std::uint32_t>(vertices.size());
        // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2
        // turns (1, 1, 0) into (0.5, 1, 0) before normalising.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(entry.transform));
        // An entry brings all its mesh's vertices even when it takes one sub-mesh, so a mesh
        // listed once per sub-mesh has its vertices repeated. The w of 1 lets the matrix's
        // translation apply.
        for (const Vector3& vertex : mesh.vertices())
            vertices.push_back(Vector3(entry.transform * glm::vec4(vertex, 1.0f)));
        if (withNormals) {
            const std::size_t first = normals.size();
            AppendOrFill(normals, mesh.normals(), mesh.vertexCount(), Vector3(0.0f));
            for (std::size_t i = first; i < normals.size(); ++i) {
                const Vector3 turned = normalMatrix * normals[i];
                // Zero normals, such as the filler, stay zero, since normalising them would divide
                // by zero.
                normals[i] = glm::length(turned) > 0.0f ? glm::normalize(turned) : turned;
            }
        }
        if (withUVs) AppendOrFill(uv, mesh.uv(), mesh.vertexCount(), Vector2(0.0f));
        if (withColors) AppendOrFill(colors, mesh.colors32(), mesh.vertexCount(), Color32{255, 255, 255, 255});
        // Inside the loop this name hides the mesh parameter. Negative slots go to 0.
        const auto target = static_cast<std::size_t>(std::max(0, entry.targetSubMesh));
        // Unused slots stay as empty sub-meshes: targets 0 and 2 give three, with 1 empty.
        if (subMeshes.size() <= target) subMeshes.resize(target + 1);
        const bool whole = entry.subMeshIndex < 0;
        if (!whole && entry.subMeshIndex >= mesh.subMeshCount()) continue;
        for (std::uint32_t index : whole ? mesh.triangles() : mesh.GetTriangles(entry.subMeshIndex))
            subMeshes[target].push_back(offset + index);
    }
    // Drops old attributes that the new data may not replace, such as uvs when no entry has them.
    target.Clear();
    target.SetVertices(std::move(vertices));
    if (withNormals) target.SetNormals(std::move(normals));
    if (withUVs) target.SetUVs(std::move(uv));
    if (withColors) target.SetColors32(std::move(colors));
    // Vertices and the sub-mesh count must both be in place by now, because SetTriangles refuses
    // indices or slots outside them.
    target.SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (std::size_t i = 0; i < subMeshes.size(); ++i)
        target.SetTriangles(std::move(subMeshes[i]), static_cast<int>(i));
    target.RecalculateBounds();
}

} // namespace engine
