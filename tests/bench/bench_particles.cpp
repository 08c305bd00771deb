// Off-screen frames of live particles (camera-facing quads, additive, soft dot texture) from one
// emitter, at growing counts, beside the baseline of a bare loop that builds the same quads on the
// CPU, uploads them and draws them in one call (goal at 10,000: the engine's frame within 1.5x of it).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlParticleRenderer.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/gl/GlShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"

namespace {

using namespace engine;

// One emitter holding `count` still particles in a box in front of a perspective camera.
class ParticleField {
public:
    // If no off-screen device can be made, the constructor returns early with gl_, system_ and
    // camera_ still null. The benchmark is then already marked as skipped, and callers must check
    // gl() before touching the rest.
    explicit ParticleField(benchmark::State& state) {
        Screen::SetResolution(1280, 720, false);
        std::string error;
        auto backend = gl::GlRenderBackend::CreateOffscreen(&error);
        if (!backend) {
            state.SkipWithError(("no EGL device: " + error).c_str());
            return;
        }
        // The raw pointer is taken first because the next line hands ownership to RenderSystem; it
        // stays good until the destructor replaces the backend.
        gl_ = backend.get();
        RenderSystem::SetBackend(std::move(backend));
        const int count = static_cast<int>(state.range(0));
        GameObject* object = GameObject::Create("Particles");
        // Kept inactive while the emitter is set up, so the component is switched on with its
        // final settings.
        object->SetActive(false);
        system_ = object->AddComponent<ParticleSystem>();
        // With no emission over time, the particles come only from the Emit call below. Zero speed
        // and a lifetime of a million seconds keep them in place and alive, so each frame draws
        // the same set.
        system_->rateOverTime = 0.0f;
        system_->startSpeed = 0.0f;
        system_->startLifetime = 1e6f;
        system_->startSize = 0.3f;
        system_->shape = ParticleSystemShapeType::Box;
        system_->shapeBox = Vector3(20.0f, 10.0f, 10.0f);
        // Set before Emit, so that the cap leaves room for the full count.
        system_->maxParticles = count;
        system_->SetSharedMaterial(&material_);
        object->SetActive(true);
        system_->Emit(count);
        camera_ = GameObject::Create("Camera")->AddComponent<Camera>();
        camera_->transform()->SetPosition({0, 0, -20});
        // One frame runs before any timing, which keeps first-frame work out of the measured loop.
        Engine::Frame(1.0f / 60.0f);
        state.counters["particles"] = system_->particleCount();
    }
    // Runs before the members are destroyed, so the backend is dropped while the harness still
    // exists.
    ~ParticleField() { RenderSystem::SetBackend(nullptr); }
    // The destructor clears the global backend, so a copy going out of scope would take it from
    // the original.
    ParticleField(const ParticleField&) = delete;
    ParticleField& operator=(const ParticleField&) = delete;

    gl::GlRenderBackend* gl() const { return gl_; }
    // Valid only when gl() is not null, as is camera().
    const ParticleSystem& system() const { return *system_; }
    const Camera& camera() const { return *camera_; }

private:
    // Declared first, so the engine is up before the other members are made and goes down after
    // them.
    engine::testing::TestEngine harness_;
    gl::GlRenderBackend* gl_ = nullptr;
    Material material_{"Particles/Additive"};
    ParticleSystem* system_ = nullptr;
    Camera* camera_ = nullptr;
};

void BM_ParticlesFrame(benchmark::State& state) {
    ParticleField field(state);
    if (!field.gl()) return;
    for (auto _ : state) {
        Engine::Frame(1.0f / 60.0f);
        // Both benchmarks end an iteration with this same call, so their frames are measured to
        // the same point.
        field.gl()->Finish();
    }
    state.counters["triangles"] = static_cast<double>(field.gl()->lastFrameTriangles());
}

// The baseline: clear, build the same camera-facing quads, upload them, one indexed draw.
void BM_PlainQuadLoop(benchmark::State& state) {
    // The same fixture as the engine's benchmark, which gives the baseline an equal number of
    // particles, the same camera and a current GL context.
    ParticleField field(state);
    if (!field.gl()) return;
    GLint screen = 0;
    // The framebuffer left bound after the fixture's frame is remembered and bound again in each
    // iteration, rather than assuming it is 0.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    gl::GlProgram program(gl::GlShaders::kParticleVertex, gl::GlShaders::kParticleFragment);
    const Matrix4x4 viewProjection = field.camera().projectionMatrix() * field.camera().worldToCameraMatrix();
    // Halved because the corners lie on both sides of the centre: at size 0.3 each edge is 0.15
    // away, making a quad 0.3 wide.
    const Vector3 right = field.camera().transform()->right() * 0.5f, up = field.camera().transform()->up() * 0.5f;
    const std::size_t count = field.system().particles().size();
    std::vector<std::uint32_t> indices;
    // Four corners and two triangles per quad; q = 1 gives 4, 5, 6 and 4, 6, 7. The count never
    // changes, so the indices are uploaded once.
    for (std::uint32_t q = 0; q < count; ++q)
        indices.insert(indices.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
    GLuint array = 0, vertices = 0, elements = 0;
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &elements);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // The vertex array records this binding, so it has to be bound after the array; the draw call
    // then finds the indices without binding them again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elements);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    using Vertex = gl::GlParticleRenderer::Vertex;
    for (auto [slot, size, offset] :
         {std::tuple{gl::kPosition, 3, offsetof(Vertex, position)}, std::tuple{gl::kUv, 2, offsetof(Vertex, uv)},
          std::tuple{gl::kColor, 4, offsetof(Vertex, color)}}) {
        glEnableVertexAttribArray(slot);
        // Each pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment, so
        // `vertices` must be bound already. Later uploads to the same buffer need no new pointers.
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    }
    // Lives outside the loop so that clear() keeps its capacity and later iterations do not
    // allocate again.
    std::vector<Vertex> quads;
    for (auto _ : state) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
        glViewport(0, 0, 1280, 720);
        glClearColor(0, 0, 0, 1);
        // Clearing depth obeys the depth mask, so this relies on the mask being turned back on at
        // the end of the previous iteration.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_BLEND);
        // Additive blending gives a sum that does not depend on draw order, so the quads need no
        // sorting.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDepthMask(GL_FALSE);
        quads.clear();
        for (const Particle& particle : field.system().particles()) {
            const Vector3 c = particle.position;
            const float size = particle.startSize;
            const Vector3 r = right * size, u = up * size;
            const Vector4 white(1.0f);
            // The corners go round the quad from lower left, matching the index pattern, in which
            // the first and third corners share the diagonal.
            quads.push_back({c - u - r, {0, 0}, white});
            quads.push_back({c - u + r, {1, 0}, white});
            quads.push_back({c + u + r, {1, 1}, white});
            quads.push_back({c + u - r, {0, 1}, white});
        }
        program.Use();
        // Uniforms go to the program in use, so Use() has to come first.
        glUniformMatrix4fv(program.Location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform4f(program.Location("uTint"), 1, 1, 1, 1);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        // Gives the buffer a whole new store each time, so the driver need not wait for a draw
        // still reading the old one.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Vertex)), quads.data(),
                     GL_STREAM_DRAW);
        // The null pointer means offset 0 in the bound index buffer. For 10,000 particles this
        // draws 60,000 indices, or 20,000 triangles.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT, nullptr);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        field.gl()->Finish();
    }
    glBindVertexArray(0);
    // Deleted here while `field` still holds the backend; it is destroyed only after this
    // function's later locals.
    glDeleteVertexArrays(1, &array);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &elements);
}

} // namespace

// 1,000, 10,000 and 40,000 particles.
BENCHMARK(BM_ParticlesFrame)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// The same counts and minimum time as the engine's benchmark, so the rows can be compared pair by
// pair.
BENCHMARK(BM_PlainQuadLoop)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
