/*
 * Base fixture for render tests that need cameras and mesh renderers but no real graphics device.
 * The engine member is built before the constructor body runs, so the screen size and the backend
 * are set on a running engine. Derived tests place objects with the helpers, step the harness and
 * read the results from the objects or the backend.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"

namespace rendertest {

using namespace engine;

// A fresh engine with a 200x100 screen and a null backend the test can inspect.
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() {
        Screen::SetResolution(200, 100, false);
        auto owned = std::make_unique<NullRenderBackend>();
        // Keeps a plain pointer for inspection before ownership moves to RenderSystem; afterwards
        // the fixture must not delete it.
        backend = owned.get();
        RenderSystem::SetBackend(std::move(owned));
    }
    // Runs before the members are destroyed, so the backend is released while the engine still
    // exists. The plain pointer is not valid after this.
    ~RenderFixture() override { RenderSystem::SetBackend(nullptr); }

    static Camera* MakeCamera(const std::string& name, const Vector3& position, float depth = 0.0f) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->depth = depth;
        camera->clearFlags = CameraClearFlags::SolidColor;
        return camera;
    }
    MeshRenderer* MakeRenderer(const std::string& name, const Vector3& position, Material* material, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->layer = layer;
        object->transform()->SetPosition(position);
        // The filter refers to the fixture's own quad, which is why this helper is not static
        // while MakeCamera is.
        object->AddComponent<MeshFilter>()->sharedMesh = &quad;
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    engine::testing::TestEngine harness;
    NullRenderBackend* backend = nullptr;
    Mesh quad = MakeQuad();

private:
    static Mesh MakeQuad() {
        Mesh mesh;
        mesh.SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
        // Two triangles share the diagonal from corner 0 to corner 2 and form a unit square
        // centred on the origin in the z = 0 plane.
        mesh.SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }
};

} // namespace rendertest
