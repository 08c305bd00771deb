// Off-screen frames of lit bricks (2x4 studs, 300 triangles each) in four colours seen by a
// perspective camera, at growing counts: all in front of the camera, all behind it (goal: under
// 5 % of the visible frame), and the baseline of a minimal loop drawing the same meshes with one
// instanced draw per colour (goal at 2,000: the engine's frame within 1.5x of it).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/gl/GlShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"
#include "game/content/BrickMeshCache.h"

namespace {

using namespace engine;

constexpr int kColumns = 50;

// The bricks of one run: 50 a row, rows 3.4 units apart, lit by one sun.
class BrickField {
public:
    BrickField(benchmark::State& state, bool behindCamera) {
        Screen::SetResolution(1280, 720, false);
        std::string error;
        auto backend = gl::GlRenderBackend::CreateOffscreen(&error);
        if (!backend) {
            state.SkipWithError(("no EGL device: " + error).c_str());
            return;
        }
        gl_ = backend.get();
        RenderSystem::SetBackend(std::move(backend));
        const Color tints[4] = {Color::red(), Color::blue(), Color::yellow(), Color::white()};
        for (int i = 0; i < 4; ++i) colours_[i].color = tints[i];
        mesh_ = Game::BrickMeshCache::Get("3001", {2, 4, 3, true});
        const int count = static_cast<int>(state.range(0));
        for (int i = 0; i < count; ++i) {
            const int row = i / kColumns, column = i % kColumns;
            GameObject* object = GameObject::Create("Brick");
            object->transform()->SetPosition({(column - kColumns / 2) * 1.8f, 0.0f, row * 3.4f});
            object->AddComponent<MeshFilter>()->sharedMesh = mesh_;
            object->AddComponent<MeshRenderer>()->SetSharedMaterial(&colours_[(row + column) % 4]);
        }
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->SetPosition({0, 30, -25});
        eye->transform()->LookAt(behindCamera ? Vector3(0, 60, -110) : Vector3(0, 0, 60));
        camera_ = eye->AddComponent<Camera>();
        camera_->farClipPlane = 1000.0f;
        sun_ = GameObject::Create("Sun")->AddComponent<Light>();
        sun_->transform()->SetEulerAngles({50, -30, 0});
        Engine::Frame(1.0f / 60.0f); // uploads the mesh
        state.counters["bricks"] = count;
    }
    ~BrickField() {
        RenderSystem::SetBackend(nullptr);
        Game::BrickMeshCache::Clear();
    }
    BrickField(const BrickField&) = delete;
    BrickField& operator=(const BrickField&) = delete;

    gl::GlRenderBackend* gl() const { return gl_; }
    Mesh* mesh() const { return mesh_; }
    const Material& colour(int index) const { return colours_[index]; }
    const Camera& camera() const { return *camera_; }
    const Light& sun() const { return *sun_; }

private:
    engine::testing::TestEngine harness_;
    gl::GlRenderBackend* gl_ = nullptr;
    Material colours_[4] = {Material("Standard"), Material("Standard"), Material("Standard"), Material("Standard")};
    Mesh* mesh_ = nullptr;
    Camera* camera_ = nullptr;
    Light* sun_ = nullptr;
};

void RunEngineFrames(benchmark::State& state, bool behindCamera, bool instancing = true) {
    BrickField field(state, behindCamera);
    if (!field.gl()) return;
    field.gl()->SetInstancing(instancing);
    for (auto _ : state) {
        Engine::Frame(1.0f / 60.0f);
        field.gl()->Finish();
    }
    state.counters["triangles"] = static_cast<double>(field.gl()->lastFrameTriangles());
}

void BM_BricksInView(benchmark::State& state) { RunEngineFrames(state, false); }
void BM_BricksBehindTheCamera(benchmark::State& state) { RunEngineFrames(state, true); }
void BM_BricksInViewOneDrawEach(benchmark::State& state) { RunEngineFrames(state, false, false); }

// The baseline: the same bricks, camera and light drawn by a bare loop: clear, then per colour
// one upload of the instance records and one instanced draw.
void BM_PlainInstancedLoop(benchmark::State& state) {
    BrickField field(state, false);
    if (!field.gl()) return;
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    gl::GlMeshCache meshes;
    const gl::GlMesh& buffers = meshes.Get(*field.mesh());
    gl::GlProgram program(gl::GlShaders::kMeshInstancedVertex, gl::GlShaders::kMeshFragment);
    const Matrix4x4 viewProjection = field.camera().projectionMatrix() * field.camera().worldToCameraMatrix();
    const Vector4 sun(field.sun().transform()->forward(), 0.0f);
    const int count = static_cast<int>(state.range(0));
    std::vector<gl::GlInstance> groups[4];
    for (int i = 0; i < count; ++i) {
        const int row = i / kColumns, column = i % kColumns;
        const Matrix4x4 model =
            glm::translate(Matrix4x4(1.0f), Vector3((column - kColumns / 2) * 1.8f, 0.0f, row * 3.4f));
        const Color& tint = field.colour((row + column) % 4).color;
        groups[(row + column) % 4].push_back({model, glm::mat3(1.0f), Vector4(tint.r, tint.g, tint.b, tint.a)});
    }
    for (auto _ : state) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
        glViewport(0, 0, 1280, 720);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        program.Use();
        glUniformMatrix4fv(program.Location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform4f(program.Location("uColor"), 1, 1, 1, 1);
        glUniform1i(program.Location("uLit"), 1);
        glUniform1i(program.Location("uLightCount"), 1);
        glUniform4fv(program.Location("uLightVector"), 1, glm::value_ptr(sun));
        glUniform3f(program.Location("uLightColor"), 1, 1, 1);
        glBindVertexArray(buffers.instancedVertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, meshes.instanceBuffer());
        for (const auto& group : groups) {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(group.size() * sizeof(gl::GlInstance)), group.data(),
                         GL_STREAM_DRAW);
            glDrawElementsInstanced(GL_TRIANGLES, buffers.subMeshes.front().count, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(group.size()));
        }
        glBindVertexArray(0);
        field.gl()->Finish();
    }
}

} // namespace

// 500, 2,000 and 8,000 bricks.
BENCHMARK(BM_BricksInView)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BricksInViewOneDrawEach)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BricksBehindTheCamera)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainInstancedLoop)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
