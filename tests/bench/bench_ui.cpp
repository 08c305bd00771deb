// A window of widgets (panels, labels, buttons in rows of a vertical layout) laid out,
// hit-tested and turned into a draw list once per frame, at growing sizes (5 widgets a row),
// beside a plain loop over as many rectangles. Goal at 500 widgets: layout + hit test + draw
// list under 1 ms when nothing changed, under 2 ms when every text changed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/math/Rect.h"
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
            rects[static_cast<std::size_t>(i)] = {static_cast<float>(i % kWidgetsPerRow) * 200.0f, top - 16.0f, 180.0f, 16.0f};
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
BENCHMARK(BM_LayoutAndHitTestEveryTextChanged)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Layout)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitTest)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRectangles)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
