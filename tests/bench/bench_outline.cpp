// Labels turned into the UI draw list (glyph quads, mesh effects, batches; no GL) every
// frame, with an outline effect on each label beside the same labels plain. Goal: 200
// outlined labels re-meshed in under 1 ms.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/gl/UiDrawList.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/ui/OutlineEx.h"

namespace {

using namespace engine;

std::optional<Matrix4x4> Overlay(const ui::Canvas& root) {
    if (root.renderMode != ui::RenderMode::ScreenSpaceOverlay) return std::nullopt;
    return Matrix4x4(1.0f);
}

// `count` labels of eight glyphs in a grid, outlined or not.
void BuildLabels(int count, bool outlined) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<ui::Canvas>();
    for (int i = 0; i < count; ++i) {
        auto* rect = GameObject::Create("Label", root->transform())->AddComponent<RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetAnchoredPosition(
            {100.0f + static_cast<float>(i % 5) * 200.0f, 1900.0f - static_cast<float>(i / 5) * 9.0f});
        rect->SetSizeDelta({200, 40});
        auto* text = rect->gameObject()->AddComponent<ui::Text>();
        text->fontSize = 32;
        text->SetText("Level " + std::to_string(10 + i % 90));
        if (outlined) rect->gameObject()->AddComponent<Game::UI::OutlineEx>();
    }
}

void RunLabels(benchmark::State& state, bool outlined) {
    engine::testing::TestEngine harness;
    Screen::SetResolution(1080, 1920, false);
    BuildLabels(static_cast<int>(state.range(0)), outlined);
    harness.Step(); // outline effects start: the canvas takes their channels
    ui::UISystem::UpdateLayout();
    gl::GlyphAtlas atlas;
    gl::UiDrawList list(atlas);
    for (auto _ : state) {
        list.Build(Overlay, true);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["labels"] = static_cast<double>(state.range(0));
    state.counters["vertices"] = static_cast<double>(list.vertices().size());
}

void BM_OutlinedLabelsDrawList(benchmark::State& state) { RunLabels(state, true); }
void BM_PlainLabelsDrawList(benchmark::State& state) { RunLabels(state, false); }

} // namespace

BENCHMARK(BM_PlainLabelsDrawList)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutlinedLabelsDrawList)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
