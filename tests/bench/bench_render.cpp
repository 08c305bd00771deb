#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/BrickMeshCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"

namespace {

using namespace engine;

constexpr int kColumns = 50;
constexpr int kRows = 40;  // 2,000 bricks of 2x4 studs, 300 triangles each

// One off-screen frame of 2,000 lit bricks in four colours seen by a perspective camera.
void Bricks2000(benchmark::State& state) {
    engine::testing::TestEngine harness;
    Screen::SetResolution(1280, 720, false);
    std::string error;
    auto backend = gl::GlRenderBackend::CreateOffscreen(&error);
    if (!backend) {
        state.SkipWithError(("no EGL device: " + error).c_str());
        return;
    }
    gl::GlRenderBackend* gl = backend.get();
    RenderSystem::SetBackend(std::move(backend));

    Material colours[4] = {Material("Standard"), Material("Standard"), Material("Standard"), Material("Standard")};
    colours[0].color = Color::red();
    colours[1].color = Color::blue();
    colours[2].color = Color::yellow();
    colours[3].color = Color::white();
    Mesh* brick = BrickMeshCache::Get("3001", {2, 4, 3, true});
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            GameObject* object = GameObject::Create("Brick");
            object->transform()->SetPosition({(column - kColumns / 2) * 1.8f, 0.0f, row * 3.4f});
            object->AddComponent<MeshFilter>()->sharedMesh = brick;
            object->AddComponent<MeshRenderer>()->SetSharedMaterial(&colours[(row + column) % 4]);
        }
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 30, -25});
    eye->transform()->LookAt({0, 0, 60});
    eye->AddComponent<Camera>()->farClipPlane = 500.0f;
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});

    Engine::Frame(1.0f / 60.0f);  // uploads the mesh
    for (auto _ : state) {
        Engine::Frame(1.0f / 60.0f);
        gl->Finish();
    }
    state.counters["triangles"] = static_cast<double>(gl->lastFrameTriangles());
    state.counters["bricks"] = kRows * kColumns;
    RenderSystem::SetBackend(nullptr);
    BrickMeshCache::Clear();
}

} // namespace

BENCHMARK(Bricks2000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
