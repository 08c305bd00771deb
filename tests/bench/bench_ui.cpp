// A window of widgets (panels, labels, buttons in rows of a vertical layout) laid out,
// hit-tested and turned into a draw list once per frame, at growing sizes (5 widgets a row),
// beside a plain loop over as many rectangles. Goal at 500 widgets: layout + hit test + draw
// list under 0.3 ms when nothing changed (cached poses and meshes), under 2 ms when every text changed; drawn
// off-screen through OpenGL within 1.5x of a bare loop drawing the same quads in one batch.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/gl/GlShaders.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/gl/UiDrawList.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;
using namespace engine::ui;

constexpr int kWidgetsPerRow = 5;

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 size) {
    auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

// Rows of: a row panel, an icon, a label, a button and its label. Returns the labels.
std::vector<Text*> BuildWindow(int rows) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    RectTransform* list = Rect("List", root->transform(), {1000, 0});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 2;
    group->childForceExpandHeight = false;
    std::vector<Text*> labels;
    for (int i = 0; i < rows; ++i) {
        RectTransform* row = Rect("Row" + std::to_string(i), list, {1000, 17});
        row->gameObject()->AddComponent<Image>()->raycastTarget = false;
        auto* rowGroup = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        rowGroup->spacing = 4;
        Rect("Icon", row, {16, 16})->gameObject()->AddComponent<Image>();
        labels.push_back(Rect("Label", row, {500, 16})->gameObject()->AddComponent<Text>());
        labels.back()->SetText("Row " + std::to_string(i));
        RectTransform* button = Rect("Button", row, {200, 16});
        button->gameObject()->AddComponent<Image>();
        button->gameObject()->AddComponent<Button>();
        Rect("Text", button, {200, 16})->gameObject()->AddComponent<Text>()->SetText("Buy");
    }
    UISystem::UpdateLayout();
    return labels;
}

void SetWidgetCounter(benchmark::State& state) {
    state.counters["widgets"] = static_cast<double>(state.range(0) * kWidgetsPerRow);
}

// A point walking down the screen, one hit test a frame.
GameObject* HitTestNext(float& y) {
    y = y > 1900 ? 0 : y + 37;
    return UISystem::Raycast({700.0f, y});
}

void BM_LayoutAndHitTest(benchmark::State& state) {
    engine::testing::TestEngine harness;
    Screen::SetResolution(1080, 1920, false);
    BuildWindow(static_cast<int>(state.range(0)));
    float y = 0;
    for (auto _ : state) {
        UISystem::UpdateLayout();
        benchmark::DoNotOptimize(HitTestNext(y));
    }
    SetWidgetCounter(state);
}

// Overlay canvases only, in screen pixels.
std::optional<Matrix4x4> OverlayMatrix(const Canvas& root) {
    if (root.renderMode != RenderMode::ScreenSpaceOverlay) return std::nullopt;
    Matrix4x4 m(0.0f);
    m[0][0] = 2.0f / 1080.0f;
    m[1][1] = 2.0f / 1920.0f;
    m[3] = Vector4(-1.0f, -1.0f, 0.0f, 1.0f);
    return m;
}

// Layout, hit test and the draw list (meshes and batches, no GL), with or without every
// label's text changing each frame.
void RunFrameWithoutGl(benchmark::State& state, bool changeTexts) {
    engine::testing::TestEngine harness;
    Screen::SetResolution(1080, 1920, false);
    std::vector<Text*> labels = BuildWindow(static_cast<int>(state.range(0)));
    engine::gl::GlyphAtlas atlas;
    engine::gl::UiDrawList list(atlas);
    float y = 0;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        if (changeTexts)
            for (Text* label : labels) label->SetText(frame % 2 ? "Sold out" : "Available");
        UISystem::UpdateLayout();
        benchmark::DoNotOptimize(HitTestNext(y));
        list.Build(OverlayMatrix, true);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["batches"] = static_cast<double>(list.batches().size());
    SetWidgetCounter(state);
}

void BM_LayoutHitTestAndDrawList(benchmark::State& state) { RunFrameWithoutGl(state, false); }
void BM_LayoutHitTestAndDrawListEveryTextChanged(benchmark::State& state) { RunFrameWithoutGl(state, true); }

void BM_LayoutAndHitTestEveryTextChanged(benchmark::State& state) {
    engine::testing::TestEngine harness;
    Screen::SetResolution(1080, 1920, false);
    std::vector<Text*> labels = BuildWindow(static_cast<int>(state.range(0)));
    float y = 0;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (Text* label : labels) label->SetText(frame % 2 ? "Sold out" : "Available");
        UISystem::UpdateLayout();
        benchmark::DoNotOptimize(HitTestNext(y));
    }
    SetWidgetCounter(state);
}

// An off-screen OpenGL backend for one run; none (the run skipped) without an EGL device.
engine::gl::GlRenderBackend* UseOpenGl(benchmark::State& state) {
    std::string error;
    auto backend = engine::gl::GlRenderBackend::CreateOffscreen(&error);
    if (!backend) {
        state.SkipWithError(("no EGL device: " + error).c_str());
        return nullptr;
    }
    engine::gl::GlRenderBackend* gl = backend.get();
    RenderSystem::SetBackend(std::move(backend));
    return gl;
}

// Whole frames of the window drawn off-screen through OpenGL.
void BM_FrameDrawnThroughOpenGl(benchmark::State& state) {
    engine::testing::TestEngine harness;
    Screen::SetResolution(1080, 1920, false);
    engine::gl::GlRenderBackend* gl = UseOpenGl(state);
    if (!gl) return;
    BuildWindow(static_cast<int>(state.range(0)));
    Engine::Frame(1.0f / 60.0f);
    for (auto _ : state) {
        Engine::Frame(1.0f / 60.0f);
        gl->Finish();
    }
    state.counters["triangles"] = static_cast<double>(gl->lastFrameTriangles());
    SetWidgetCounter(state);
    RenderSystem::SetBackend(nullptr);
}

// The baseline: the same window's own quads (its draw list: panels, icons, glyphs, with their
// uvs and colours) in one vertex array over the same glyph texture, uploaded and drawn in one
// batch with the UI's program, each frame.
void BM_SameQuadsInOneBatchThroughOpenGl(benchmark::State& state) {
    engine::testing::TestEngine harness;
    Screen::SetResolution(1080, 1920, false);
    engine::gl::GlRenderBackend* gl = UseOpenGl(state);
    if (!gl) return;
    BuildWindow(static_cast<int>(state.range(0)));
    Engine::Frame(1.0f / 60.0f);
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    engine::gl::GlyphAtlas atlas;
    engine::gl::UiDrawList list(atlas);
    list.Build(OverlayMatrix, true);
    const std::vector<engine::gl::UiVertex> vertices = list.vertices();
    engine::gl::GlProgram program(engine::gl::GlShaders::kUiVertex, engine::gl::GlShaders::kUiFragment);
    GLuint texture = 0, array = 0, buffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const engine::Texture2D& pixels = atlas.texture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.GetPixels32().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &buffer);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto stride = static_cast<GLsizei>(sizeof(engine::gl::UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(engine::gl::UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(engine::gl::UiVertex, color)));
    const std::optional<Matrix4x4> matrix = OverlayMatrix(Canvas());
    for (auto _ : state) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
        glViewport(0, 0, 1080, 1920);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        program.Use();
        glUniformMatrix4fv(program.Location("uMatrix"), 1, GL_FALSE, &(*matrix)[0][0]);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(program.Location("uTexture"), 0);
        glBindVertexArray(array);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(engine::gl::UiVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        gl->Finish();
    }
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &array);
    glDeleteTextures(1, &texture);
    state.counters["triangles"] = static_cast<double>(vertices.size() / 3);
    SetWidgetCounter(state);
    RenderSystem::SetBackend(nullptr);
}

// The two halves apart, to see where a frame goes.
void BM_Layout(benchmark::State& state) {
    engine::testing::TestEngine harness;
    Screen::SetResolution(1080, 1920, false);
    BuildWindow(static_cast<int>(state.range(0)));
    for (auto _ : state) UISystem::UpdateLayout();
    SetWidgetCounter(state);
}

void BM_HitTest(benchmark::State& state) {
    engine::testing::TestEngine harness;
    Screen::SetResolution(1080, 1920, false);
    BuildWindow(static_cast<int>(state.range(0)));
    float y = 0;
    for (auto _ : state) benchmark::DoNotOptimize(HitTestNext(y));
    SetWidgetCounter(state);
}

// The baseline: as many rectangles placed down a column and hit-tested in a plain loop.
void BM_PlainRectangles(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0) * kWidgetsPerRow);
    std::vector<engine::Rect> rects(static_cast<std::size_t>(count));
    float y = 0;
    for (auto _ : state) {
        float top = 1920;
        for (int i = 0; i < count; ++i) {
            rects[static_cast<std::size_t>(i)] = {static_cast<float>(i % kWidgetsPerRow) * 200.0f, top - 16.0f, 180.0f,
                                                  16.0f};
            if (i % kWidgetsPerRow == kWidgetsPerRow - 1) top -= 19.0f;
        }
        y = y > 1900 ? 0 : y + 37;
        int hit = -1;
        for (int i = count - 1; i >= 0 && hit < 0; --i)
            if (rects[static_cast<std::size_t>(i)].Contains({700.0f, y})) hit = i;
        benchmark::DoNotOptimize(hit);
    }
    SetWidgetCounter(state);
}

} // namespace

// Rows: 20, 100 and 400 (100, 500 and 2,000 widgets).
BENCHMARK(BM_LayoutAndHitTest)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutHitTestAndDrawList)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutHitTestAndDrawListEveryTextChanged)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDrawnThroughOpenGl)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SameQuadsInOneBatchThroughOpenGl)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutAndHitTestEveryTextChanged)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Layout)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitTest)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRectangles)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
