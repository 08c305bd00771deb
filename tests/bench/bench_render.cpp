// Off-screen frames of lit bricks (2x4 studs, 300 triangles each) in four colours seen by a
// perspective camera, at growing counts, each timed to glFinish: all in front of the camera, all
// behind it (goal: under 5 % of the visible frame), and the baseline: an independent minimal loop
// with its own context, shader and buffers drawing the same picture with one instanced draw per
// colour from 12-byte offsets (goal at 2,000: the engine's frame within 1.2x of it). The baseline's
// setup checks that both cover the same pixels.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestEngine.h"
#include "game/content/BrickMeshCache.h"

namespace {

using namespace engine;

// Bricks per row, shared by BrickPosition and BrickColour so both split an index the same way.
// 8,000 bricks make 160 rows, the last at z = 159 * 3.4 = 540.6.
constexpr int kColumns = 50;

// Brick i: 50 a row, rows 3.4 units apart, the four colours in turn along rows and columns.
Vector3 BrickPosition(int i) { return {(i % kColumns - kColumns / 2) * 1.8f, 0.0f, (i / kColumns) * 3.4f}; }
// Brick 137 is column 37 of row 2: it stands at x = (37 - 25) * 1.8 = 21.6, z = 6.8, and takes
// colour (2 + 37) % 4 = 3. The engine's field and the plain scene both use this function, so their
// colour groups agree.
int BrickColour(int i) { return (i / kColumns + i % kColumns) % 4; }

// The bricks of one run, lit by one sun.
class BrickField {
public:
    // Builds the whole scene through the engine. Without an off-screen context it marks the run as
    // skipped and returns early, leaving every pointer null, so callers must test gl() before they
    // use anything else.
    BrickField(benchmark::State& state, bool behindCamera) {
        Screen::SetResolution(1280, 720, false);
        std::string error;
        auto backend = gl::GlRenderBackend::CreateOffscreen(&error);
        if (!backend) {
            state.SkipWithError(("no EGL device: " + error).c_str());
            return;
        }
        // The raw pointer is taken before the move, which empties the unique_ptr. From then on
        // RenderSystem owns the backend.
        gl_ = backend.get();
        RenderSystem::SetBackend(std::move(backend));
        // The order fixes what BrickColour's results mean: 0 red, 1 blue, 2 yellow, 3 white.
        const Color tints[4] = {Color::red(), Color::blue(), Color::yellow(), Color::white()};
        for (int i = 0; i < 4; ++i) colours_[i].color = tints[i];
        mesh_ = Game::BrickMeshCache::Get("3001", {2, 4, 3, true});
        const int count = static_cast<int>(state.range(0));
        for (int i = 0; i < count; ++i) {
            GameObject* object = GameObject::Create("Brick");
            object->transform()->SetPosition(BrickPosition(i));
            object->AddComponent<MeshFilter>()->sharedMesh = mesh_;
            // Bricks of one colour point at the same Material inside this object, so the field
            // must stay in place while they are drawn; copying is deleted below.
            object->AddComponent<MeshRenderer>()->SetSharedMaterial(&colours_[BrickColour(i)]);
        }
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->SetPosition({0, 30, -25});
        // The two targets lie in exactly opposite directions from the eye, (0, 30, -85) and (0,
        // -30, 85). The field starts at z = 0 and the eye is at z = -25, so the first looks away
        // from every brick.
        eye->transform()->LookAt(behindCamera ? Vector3(0, 60, -110) : Vector3(0, 0, 60));
        camera_ = eye->AddComponent<Camera>();
        // Far enough for the largest run, whose last row is about 566 units beyond the eye along
        // z.
        camera_->farClipPlane = 1000.0f;
        sun_ = GameObject::Create("Sun")->AddComponent<Light>();
        sun_->transform()->SetEulerAngles({50, -30, 0});
        // Keeps the one-time upload out of the timed loop. This frame is also the picture that
        // BM_PlainInstancedLoop reads back for its comparison.
        Engine::Frame(1.0f / 60.0f); // uploads the mesh
        state.counters["bricks"] = count;
    }
    // Runs before any member is destroyed, so the backend and the cached mesh go while the test
    // engine still exists. It also runs after a skipped setup.
    ~BrickField() {
        RenderSystem::SetBackend(nullptr);
        Game::BrickMeshCache::Clear();
    }
    BrickField(const BrickField&) = delete;
    BrickField& operator=(const BrickField&) = delete;

    // Null when the setup was skipped.
    gl::GlRenderBackend* gl() const { return gl_; }
    Mesh* mesh() const { return mesh_; }
    const Material& colour(int index) const { return colours_[index]; }
    // This and sun() dereference pointers that are set only after the backend was created.
    const Camera& camera() const { return *camera_; }
    const Light& sun() const { return *sun_; }

private:
    // Declared first, so the test engine is up before the materials are built and is torn down
    // after them.
    engine::testing::TestEngine harness_;
    gl::GlRenderBackend* gl_ = nullptr;
    Material colours_[4] = {Material("Standard"), Material("Standard"), Material("Standard"), Material("Standard")};
    Mesh* mesh_ = nullptr;
    Camera* camera_ = nullptr;
    Light* sun_ = nullptr;
};

// The benchmark library may call this several times while it settles on an iteration count; each
// call builds a new field, outside the timing.
void RunEngineFrames(benchmark::State& state, bool behindCamera, bool instancing = true) {
    BrickField field(state, behindCamera);
    if (!field.gl()) return;
    field.gl()->SetInstancing(instancing);
    for (auto _ : state) {
        Engine::Frame(1.0f / 60.0f);
        // Waits for the GPU inside the timed loop; otherwise an iteration could end with its
        // drawing still queued.
        field.gl()->Finish();
    }
    // The count of the last frame alone, not a sum over the iterations.
    state.counters["triangles"] = static_cast<double>(field.gl()->lastFrameTriangles());
}

void BM_BricksInView(benchmark::State& state) { RunEngineFrames(state, false); }
void BM_BricksBehindTheCamera(benchmark::State& state) { RunEngineFrames(state, true); }
void BM_BricksInViewOneDrawEach(benchmark::State& state) { RunEngineFrames(state, false, false); }

// The surfaceless EGL display the engine's off-screen context also uses; the loop only adds its
// own context to it (terminating it would end the engine's).
EGLContext CreatePlainContext(EGLDisplay display) {
    // Initializing a display that is already initialized does no harm in EGL. The API must be
    // bound before the context is created, because EGL's default is OpenGL ES.
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API))
        return EGL_NO_CONTEXT;
    // A surface type of 0 asks for no kind of surface. Left out, it would default to window
    // support, which a surfaceless display need not offer.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // With no matching config the context is requested without one, which works where the driver
    // supports configless contexts.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs == 0) config = nullptr;
    const EGLint attributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    // The third argument names no context to share with, so buffers, shaders and framebuffers stay
    // separate from the engine's.
    return eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
}

// The per-instance offset is simply added: the field's bricks are moved but never turned or
// scaled, so the normals pass through unchanged.
const char* const kPlainVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aOffset;
uniform mat4 uViewProjection;
out vec3 vNormal;
void main() {
    vNormal = aNormal;
    gl_Position = uViewProjection * vec4(aPosition + aOffset, 1.0);
}
)";

// Ambient light plus one diffuse term that is 0 on faces turned from the sun. Shades need not
// match the engine's, since Compare looks only at which pixels are covered.
const char* const kPlainFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uAmbient;
uniform vec3 uToLight;
uniform vec3 uLightColor;
out vec4 fragColor;
void main() {
    vec3 light = uAmbient + uLightColor * max(dot(normalize(vNormal), uToLight), 0.0);
    fragColor = vec4(uColor.rgb * light, uColor.a);
}
)";

// A source that does not compile surfaces later as a failed link in MakeProgram.
GLuint CompilePlain(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// What the independent loop draws: the brick mesh, the bricks' offsets by colour, the view and the light.
struct PlainScene {
    // Borrowed from the field and read only while the loop's buffers are built.
    const Mesh* mesh = nullptr;
    // Indexed by BrickColour, like the tints below.
    std::vector<Vector3> offsets[4];
    Color tints[4];
    Matrix4x4 viewProjection{1.0f};
    Color background;
    Color ambient;
    // Unit vector towards the sun, the reverse of the way its light travels.
    Vector3 toLight{0.0f};
    Vector3 lightColor{0.0f};
    Vector2Int size{0, 0};
};

// The baseline: an independent minimal loop with its own surfaceless EGL context, framebuffer,
// GL 3.3 shader, one vertex buffer of the brick mesh and one buffer of 12-byte instance offsets;
// a frame clears and draws each colour with one glDrawElementsInstanced.
class PlainInstancedLoop {
public:
    // The initializers run in member order, so display_ is ready when the context is created from
    // it. Making that context current replaces whichever one this thread had, and the three Make
    // calls depend on it.
    explicit PlainInstancedLoop(const PlainScene& scene)
        : scene_(scene),
          display_(eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)),
          context_(CreatePlainContext(display_)) {
        if (context_ == EGL_NO_CONTEXT) return;
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
        MakeFramebuffer();
        MakeProgram();
        MakeBuffers();
    }
    // The context is released first because EGL puts off destroying one that is still current. Its
    // GL objects are shared with no other context and go with it, so none are deleted singly.
    ~PlainInstancedLoop() {
        if (context_ == EGL_NO_CONTEXT) return;
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    PlainInstancedLoop(const PlainInstancedLoop&) = delete;
    PlainInstancedLoop& operator=(const PlainInstancedLoop&) = delete;

    // False when either the context could not be created or the shaders did not link.
    bool ready() const { return context_ != EGL_NO_CONTEXT && program_ != 0; }

    // Sets all the state it needs on each call, then draws the four groups and waits for the GPU,
    // so timing one call covers the whole frame.
    void Frame() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glViewport(0, 0, scene_.size.x, scene_.size.y);
        glClearColor(scene_.background.r, scene_.background.g, scene_.background.b, scene_.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        // The mesh's outer faces are taken as clockwise. With GL's counter-clockwise default,
        // culling would drop the faces towards the camera and keep the far ones.
        glFrontFace(GL_CW);
        glUseProgram(program_);
        glUniformMatrix4fv(glGetUniformLocation(program_, "uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(scene_.viewProjection));
        glUniform3f(glGetUniformLocation(program_, "uAmbient"), scene_.ambient.r, scene_.ambient.g, scene_.ambient.b);
        glUniform3fv(glGetUniformLocation(program_, "uToLight"), 1, glm::value_ptr(scene_.toLight));
        glUniform3fv(glGetUniformLocation(program_, "uLightColor"), 1, glm::value_ptr(scene_.lightColor));
        const GLint color = glGetUniformLocation(program_, "uColor");
        glBindVertexArray(vertexArray_);
        // glVertexAttribPointer in the loop below records whichever array buffer is bound, and
        // binding the vertex array does not restore that binding.
        glBindBuffer(GL_ARRAY_BUFFER, offsets_);
        std::size_t first = 0;
        for (int group = 0; group < 4; ++group) {
            const Color& tint = scene_.tints[group];
            glUniform4f(color, tint.r, tint.g, tint.b, tint.a);
            // OpenGL 3.3 has no base-instance draw, so the attribute is pointed at the group's
            // first offset instead. With 2,000 bricks each colour has 500, so group 2 starts at
            // offset 1000, byte 12,000.
            glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(first * sizeof(Vector3)));
            const auto count = static_cast<GLsizei>(scene_.offsets[group].size());
            // The null pointer means byte 0 of the index buffer recorded in the vertex array. A
            // colour without bricks gives a count of 0 and draws nothing.
            glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
            first += scene_.offsets[group].size();
        }
        glBindVertexArray(0);
        glFinish();
    }
    // The frame's pixels, bottom row first.
    std::vector<Color32> Pixels() const {
        // Holds the result of the latest Frame(). Compare pairs pixels by index, so the row order
        // has to match that of the engine's picture.
        std::vector<Color32> pixels(static_cast<std::size_t>(scene_.size.x) * static_cast<std::size_t>(scene_.size.y));
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, scene_.size.x, scene_.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

private:
    // The renderbuffer names are not kept: the framebuffer refers to them, and they last as long
    // as the context.
    void MakeFramebuffer() {
        GLuint surfaces[2];
        glGenRenderbuffers(2, surfaces);
        glBindRenderbuffer(GL_RENDERBUFFER, surfaces[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, scene_.size.x, scene_.size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, surfaces[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, scene_.size.x, scene_.size.y);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, surfaces[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, surfaces[1]);
    }
    void MakeProgram() {
        const GLuint vertex = CompilePlain(GL_VERTEX_SHADER, kPlainVertex);
        const GLuint fragment = CompilePlain(GL_FRAGMENT_SHADER, kPlainFragment);
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
        GLint linked = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &linked);
        // Zero is what ready() tests for, so a failed link ends in a skipped benchmark.
        if (!linked) program_ = 0;
    }
    // Positions and normals side by side, the indices, and every brick's offset grouped by colour.
    void MakeBuffers() {
        // Fills the buffers once; frames afterwards only move the offset attribute's start.
        const Mesh& mesh = *scene_.mesh;
        std::vector<Vector3> vertices;
        for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
            vertices.push_back(mesh.vertices()[i]);
            // A vertex without a normal gets a zero one, which keeps every position-normal pair 24
            // bytes long.
            vertices.push_back(i < mesh.normals().size() ? mesh.normals()[i] : Vector3(0.0f));
        }
        const std::vector<std::uint32_t> indices = mesh.triangles();
        indexCount_ = static_cast<GLsizei>(indices.size());
        std::vector<Vector3> offsets;
        // Groups are joined in colour order, the order in which Frame() adds up its starting
        // offsets.
        for (const auto& group : scene_.offsets) offsets.insert(offsets.end(), group.begin(), group.end());
        GLuint buffers[3];
        glGenBuffers(3, buffers);
        glGenVertexArrays(1, &vertexArray_);
        // Bound before the attributes and the index buffer are set, because the vertex array
        // records both.
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vector3)), vertices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 2 * sizeof(Vector3), nullptr);
        glEnableVertexAttribArray(1);
        // Normals start 12 bytes in, after the position, with the same 24-byte stride.
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 2 * sizeof(Vector3),
                              reinterpret_cast<const void*>(sizeof(Vector3)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        offsets_ = buffers[2];
        glBindBuffer(GL_ARRAY_BUFFER, offsets_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(offsets.size() * sizeof(Vector3)), offsets.data(),
                     GL_STATIC_DRAW);
        // Only enabled here; Frame() sets its pointer for each colour.
        glEnableVertexAttribArray(2);
        // Advances the offset once per brick instead of once per vertex.
        glVertexAttribDivisor(2, 1);
        glBindVertexArray(0);
    }

    PlainScene scene_;
    EGLDisplay display_;
    EGLContext context_;
    GLuint framebuffer_ = 0;
    GLuint program_ = 0;
    GLuint vertexArray_ = 0;
    GLuint offsets_ = 0;
    GLsizei indexCount_ = 0;
};

// The field's bricks, view and light as the plain loop takes them.
PlainScene PlainSceneOf(const BrickField& field, int count) {
    // Uses the same position and colour functions as the field, so count must be the number of
    // bricks the field was built with.
    PlainScene scene;
    scene.mesh = field.mesh();
    for (int i = 0; i < count; ++i) scene.offsets[BrickColour(i)].push_back(BrickPosition(i));
    for (int i = 0; i < 4; ++i) scene.tints[i] = field.colour(i).color;
    const Camera& camera = field.camera();
    // Vectors are multiplied on the right in the shader, so the camera matrix applies first and
    // the projection second.
    scene.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    scene.background = camera.backgroundColor;
    scene.ambient = RenderSettings::ambientLight();
    const Light& sun = field.sun();
    scene.toLight = -glm::normalize(sun.transform()->forward());
    scene.lightColor = Vector3(sun.color.r, sun.color.g, sun.color.b) * sun.intensity;
    // The same size as the engine's screen, so equal indices mean the same pixel.
    scene.size = {Screen::width(), Screen::height()};
    return scene;
}

// The pixels that differ from the background.
std::vector<bool> Covered(const std::vector<Color32>& pixels, const Color& background) {
    // The background is rounded to bytes like the pixels. Alpha is ignored, and a brick pixel that
    // happens to have exactly the background's colour counts as uncovered.
    const Color32 clear = Color32::From(background);
    std::vector<bool> covered;
    covered.reserve(pixels.size());
    for (const Color32& pixel : pixels)
        covered.push_back(pixel.r != clear.r || pixel.g != clear.g || pixel.b != clear.b);
    return covered;
}

// The pixels either frame covers, and those only one of them covers.
struct Coverage {
    // The limit is tested by multiplying, without rounding: with 100,000 covered pixels, 500
    // differing ones pass (100,000) and 501 fail (100,200).
    std::size_t either = 0;
    std::size_t differ = 0;
    // Some bricks show, and at most one in 200 of their pixels differs.
    bool Same() const { return either > 0 && differ * 200 <= either; }
};

// Both pictures must have the same number of pixels, since the loop runs over the first and
// indexes the second alike.
Coverage Compare(const std::vector<Color32>& engine, const std::vector<Color32>& plain, const Color& background) {
    const std::vector<bool> a = Covered(engine, background), b = Covered(plain, background);
    Coverage coverage;
    for (std::size_t i = 0; i < a.size(); ++i) {
        coverage.either += a[i] || b[i];
        coverage.differ += a[i] != b[i];
    }
    return coverage;
}

// Reads back the last frame the engine drew, so a frame must have been rendered before.
std::vector<Color32> EngineScreen(gl::GlRenderBackend& backend) {
    Texture2D screen(Screen::width(), Screen::height());
    backend.ReadPixels(nullptr, Rect(0, 0, static_cast<float>(screen.width()), static_cast<float>(screen.height())),
                       screen, 0, 0);
    return screen.GetPixels32();
}

// The order matters: the field's constructor draws the engine's frame, that picture is read, and
// only then does the plain loop take over the current context. The loop is declared after the
// field and so is destroyed before it.
void BM_PlainInstancedLoop(benchmark::State& state) {
    BrickField field(state, false);
    if (!field.gl()) return;
    const std::vector<Color32> engine = EngineScreen(*field.gl());
    const PlainScene scene = PlainSceneOf(field, static_cast<int>(state.range(0)));
    PlainInstancedLoop loop(scene);
    if (!loop.ready()) {
        state.SkipWithError("the plain loop has no OpenGL 3.3 context or shader");
        return;
    }
    // Drawn untimed, both for the comparison and to get first-use costs out of the way.
    loop.Frame();
    const Coverage coverage = Compare(engine, loop.Pixels(), scene.background);
    // Both counts are stored before the check, so they are set even when the run is skipped.
    state.counters["covered"] = static_cast<double>(coverage.either);
    state.counters["differing"] = static_cast<double>(coverage.differ);
    if (!coverage.Same()) {
        state.SkipWithError("the plain loop's bricks cover other pixels than the engine's");
        return;
    }
    // No separate wait is needed, as Frame() ends with glFinish.
    for (auto _ : state) loop.Frame();
}

} // namespace

// 500, 2,000 and 8,000 bricks.
BENCHMARK(BM_BricksInView)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// The same view as BM_BricksInView with instancing switched off, so the gap between the two is
// what instancing saves.
BENCHMARK(BM_BricksInViewOneDrawEach)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BricksBehindTheCamera)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainInstancedLoop)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Defines main, which has to stand outside the unnamed namespace to be the program's entry point.
BENCHMARK_MAIN();
