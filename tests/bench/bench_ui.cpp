// A window with 500 widgets (panels, labels, buttons in rows of a vertical layout)
// laid out and hit-tested once per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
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

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 size) {
    auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

// 100 rows of: a row panel, an icon, a label, a button and its label = 500 widgets.
void BuildWindow() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    RectTransform* list = Rect("List", root->transform(), {1000, 0});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 2;
    group->childForceExpandHeight = false;
    for (int i = 0; i < 100; ++i) {
        RectTransform* row = Rect("Row" + std::to_string(i), list, {1000, 17});
        row->gameObject()->AddComponent<Image>()->raycastTarget = false;
        auto* rowGroup = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        rowGroup->spacing = 4;
        Rect("Icon", row, {16, 16})->gameObject()->AddComponent<Image>();
        Rect("Label", row, {500, 16})->gameObject()->AddComponent<Text>()->SetText("Row " + std::to_string(i));
        RectTransform* button = Rect("Button", row, {200, 16});
        button->gameObject()->AddComponent<Image>();
        button->gameObject()->AddComponent<Button>();
        Rect("Text", button, {200, 16})->gameObject()->AddComponent<Text>()->SetText("Buy");
    }
}

void BM_LayoutAndHitTest500Widgets(benchmark::State& state) {
    engine::testing::TestEngine harness;
    Screen::SetResolution(1080, 1920, false);
    BuildWindow();
    UISystem::UpdateLayout();
    float y = 0;
    for (auto _ : state) {
        UISystem::UpdateLayout();
        y = y > 1900 ? 0 : y + 37;
        benchmark::DoNotOptimize(UISystem::Raycast({700.0f, y}));
    }
}
BENCHMARK(BM_LayoutAndHitTest500Widgets)->Unit(benchmark::kMicrosecond);

// The two halves apart, to see where a frame goes.
void BM_Layout500Widgets(benchmark::State& state) {
    engine::testing::TestEngine harness;
    Screen::SetResolution(1080, 1920, false);
    BuildWindow();
    for (auto _ : state) UISystem::UpdateLayout();
}
BENCHMARK(BM_Layout500Widgets)->Unit(benchmark::kMicrosecond);

void BM_HitTest500Widgets(benchmark::State& state) {
    engine::testing::TestEngine harness;
    Screen::SetResolution(1080, 1920, false);
    BuildWindow();
    UISystem::UpdateLayout();
    float y = 0;
    for (auto _ : state) {
        y = y > 1900 ? 0 : y + 37;
        benchmark::DoNotOptimize(UISystem::Raycast({700.0f, y}));
    }
}
BENCHMARK(BM_HitTest500Widgets)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
