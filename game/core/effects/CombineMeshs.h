#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

#include <memory>

// When it starts, merges the meshes of its active descendants into one mesh on its own
// object, drawn with one material whose main texture is an atlas of their main textures;
// the merged objects are switched off.
class CombineMeshs : public engine::MonoBehaviour {
public:
    static constexpr int kAtlasSize = 1024;
    static constexpr int kPadding = 10;

    engine::Mesh* combinedMesh() const { return mesh_.get(); }
    engine::Material* combinedMaterial() const { return material_.get(); }
    engine::Texture2D* atlas() const { return atlas_.get(); }

protected:
    void Start() override;

private:
    std::shared_ptr<engine::Mesh> mesh_;
    std::shared_ptr<engine::Material> material_;
    std::shared_ptr<engine::Texture2D> atlas_;
};
