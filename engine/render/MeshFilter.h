#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SavedField.h"
#include "engine/render/Mesh.h"

namespace engine {

// The mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) = default;

    Ref<Mesh> sharedMesh;

    static void DeclareSavedFields(SavedFieldList<MeshFilter>& fields) {
        fields.Add("sharedMesh", &MeshFilter::sharedMesh);
    }
};

} // namespace engine
