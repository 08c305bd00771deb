// One frame of the build scene with a part of placed and loose bricks, physics included, beside
// the same bricks as plain engine objects (placed ones static, loose ones resting bodies) with no
// game component, measured in the same run: on the null renderer, and as a 1280x720 window frame
// drawn by the OpenGL backend on Mesa's software renderer (the build scene with its HUD and book, with
// and without its shadows).
// A window frame of the next part's build, the finished part merged into combined meshes, beside the
// same frame with the finished part drawn brick by brick.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Input.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/CardBoxMgr.h"
#include "game/build/BrickTemplates.h"
#include "game/build/Bricks.h"
#include "game/build/BuildHud.h"
#include "game/build/BuildScene.h"
#include "game/build/BuildSkins.h"
#include "game/build/BuildStage.h"
#include "game/build/BuildStageRoot.h"
#include "game/build/BuildingUI.h"
#include "game/build/GroupRoot.h"
#include "game/build/ModelSet.h"
#include "game/build/StageRoot.h"
#include "game/content/ResLoadMgr.h"
#include "game/content/ResourceLoader.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/boot/GameSceneServices.h"
#include "game/core/window/UIMgr.h"
#include "game/net/ServerTimeMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/LocalSave.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PowerMgr.h"
#include "game/sdk/AnalyticsMgr.h"
#include "game/sdk/AttributionMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/TaskMgr.h"
#include "game/ui/RedTipsMgr.h"
#include "tests/game/WindowFrameTemplates.h"

#include <algorithm>
#include <memory>

#include <string>

namespace {

using namespace Game;

constexpr int kPlaced = 20;          // bricks of the part already built
constexpr int kModel = 1003;         // its Model row carries the benchmark's template
constexpr int kFramesPerRun = 60;    // one second of frames
constexpr double kSettleTime = 10.0; // the bag, the drop and the settling before measuring
const char* const kTemplate = "Models/BenchPart";
const char* const kFinishedTemplate = "Models/BenchFinishedPart";
constexpr int kFinishedStepBricks = 20; // bricks per step of the finished part

// Brick i of a row-major field of 1x2 bricks at `height`.
engine::Vector3 FieldPoint(int i, float height) { return {(i % 8) * 1.0f, height, (i / 8) * 2.0f}; }

void AddStep(engine::Transform* part, const char* name, int bricks, float height) {
    engine::GameObject* step = engine::GameObject::Create(name, part);
    step->AddComponent<BE::BuildStage>();
    for (int i = 0; i < bricks; ++i) {
        engine::GameObject* placeholder = engine::GameObject::Create("3004", step->transform());
        placeholder->transform()->SetLocalPosition(FieldPoint(i, height));
        placeholder->AddComponent<Bricks>()->matID = 194;
    }
}

// A model of one part: a built base step and one step of `loose` bricks.
void RegisterTemplate(int loose) {
    engine::Resources::RegisterTemplate(kTemplate, [loose](engine::GameObject& root) {
        engine::GameObject* model = engine::GameObject::Create("ModelSet", root.transform());
        model->AddComponent<ModelSet>();
        engine::GameObject* group = engine::GameObject::Create("Group0", model->transform());
        group->AddComponent<GroupRoot>();
        engine::GameObject* part = engine::GameObject::Create("Stage1", group->transform());
        part->AddComponent<StageRoot>()->stageID = 1;
        AddStep(part->transform(), "Step0", kPlaced, 0.0f);
        AddStep(part->transform(), "Step1", loose, 1.2f);
    });
}

// Brick i of the finished part: layers of 8 x 8 bricks.
engine::Vector3 LayerPoint(int i) {
    return {static_cast<float>(i % 8), 1.2f * static_cast<float>(i / 64), 2.0f * static_cast<float>((i / 8) % 8)};
}

// A model of two parts: `finished` bricks in steps of 20 for the first, one brick for the second.
void RegisterFinishedTemplate(int finished) {
    engine::Resources::RegisterTemplate(kFinishedTemplate, [finished](engine::GameObject& root) {
        engine::GameObject* model = engine::GameObject::Create("ModelSet", root.transform());
        model->AddComponent<ModelSet>();
        engine::GameObject* group = engine::GameObject::Create("Group0", model->transform());
        group->AddComponent<GroupRoot>();
        engine::GameObject* first = engine::GameObject::Create("Stage1", group->transform());
        first->AddComponent<StageRoot>()->stageID = 1;
        for (int start = 0; start < finished; start += kFinishedStepBricks) {
            engine::GameObject* step = engine::GameObject::Create("Step", first->transform());
            step->AddComponent<BE::BuildStage>();
            for (int i = start; i < std::min(finished, start + kFinishedStepBricks); ++i) {
                engine::GameObject* placeholder = engine::GameObject::Create("3004", step->transform());
                placeholder->transform()->SetLocalPosition(LayerPoint(i));
                placeholder->AddComponent<Bricks>()->matID = i % 2 == 0 ? 194 : 21;
            }
        }
        engine::GameObject* second = engine::GameObject::Create("Stage2", group->transform());
        second->AddComponent<StageRoot>()->stageID = 2;
        AddStep(second->transform(), "Step0", 1, 1.2f * static_cast<float>(finished / 64 + 1));
    });
}

// The modules a build reaches, a new player who entered the model's set, and the template.
struct Modules {
    ResLoadMgr loads;
    ResourceLoader resources;
    TableMgr tables;
    SceneLoadMgr scenes;
    Testing::WindowFrameTemplates frame;
    UIMgr ui;
    AnalyticsMgr analytics;
    AttributionMgr attribution;
    TaskMgr tasks;
    ActivityMgr activities;
    RedTipsMgr redTips;
    std::unique_ptr<UserDataManager> store;
    std::unique_ptr<ServerTimeMgr> server;
    std::unique_ptr<CardBoxMgr> cardBoxes;
    std::unique_ptr<PlayerMgr> player;
    std::unique_ptr<PowerMgr> power;

    explicit Modules(int loose) {
        tables.LoadTables(tables.GetTableList());
        BrickTemplates::RegisterAll(tables);
        GameSceneServices::Install();
        RegisterTemplate(loose);
        tables.modelTable.GetItemByID(kModel)->model = kTemplate;
        LocalSave::Instance() = LocalSave();
        LocalSave::Instance().Init();
        store = std::make_unique<UserDataManager>();
        server = std::make_unique<ServerTimeMgr>();
        cardBoxes = std::make_unique<CardBoxMgr>();
        player = std::make_unique<PlayerMgr>();
        power = std::make_unique<PowerMgr>();
        store->isFirstRun = true;
        player->Init();
        player->EnterSet(kModel, -1);
        engine::Random::InitState(7);
    }
    ~Modules() {
        power.reset();
        player.reset();
        cardBoxes.reset();
        server.reset();
        store.reset();
    }
};

// The player's swipe across the bag once it has flown in.
void OpenBag(engine::testing::TestEngine& harness) {
    harness.StepSeconds(2.0);
    engine::Vector2 at(100.0f, 100.0f);
    engine::Input::PointerDown(-1, at);
    harness.Step();
    for (int i = 0; i < 20; ++i) {
        at.x += 40.0f;
        engine::Input::PointerMove(-1, at);
        harness.Step();
    }
    engine::Input::PointerUp(-1, at);
}

// The off-screen OpenGL backend at the window size while it lives; none without an EGL device.
class WindowRenderer {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    WindowRenderer() {
        engine::Screen::SetResolution(kWidth, kHeight, false);
        auto backend = engine::gl::GlRenderBackend::CreateOffscreen(&error);
        gl_ = backend.get();
        if (backend) engine::RenderSystem::SetBackend(std::move(backend));
    }
    ~WindowRenderer() {
        if (gl_) engine::RenderSystem::SetBackend(nullptr);
    }
    const engine::gl::GlRenderBackend* gl() const { return gl_; }
    std::string error;

private:
    engine::gl::GlRenderBackend* gl_ = nullptr;
};

// The build scene of the model with its bricks dropped and settled; with the HUD (skins, book).
BE::BuildStageRoot* StartPart(Modules& modules, engine::testing::TestEngine& harness, bool withHud) {
    modules.scenes.EnterBuildStage(kModel);
    BE::BuildStageRoot* stage = BuildScene::BuildStage();
    if (withHud) {
        BuildSkins::RegisterTemplates();
        BuildHud::AddTo(*stage)->Init();
    }
    stage->Init();
    OpenBag(harness);
    harness.StepSeconds(kSettleTime);
    return stage;
}

// Loose brick i of two layers of 8 x 4 bricks on the tray floor, where the game's bricks fall.
engine::Vector3 TrayPoint(int i) {
    const int layer = i / 32, row = (i % 32) / 8, column = i % 8;
    return {-5.6f + 1.6f * static_cast<float>(column), 0.1f + 1.1f * static_cast<float>(layer),
            -17.0f + 2.2f * static_cast<float>(row)};
}

// The same bricks and tray floor as plain engine objects, seen by a camera and lit by a light as in
// the build scene.
void PlacePlainBricks(int loose) {
    engine::GameObject* view = engine::GameObject::Create("Main Camera");
    view->tag = "MainCamera";
    view->transform()->SetPosition({0.0f, 14.0f, -24.0f});
    view->transform()->SetEulerAngles({40.0f, 0.0f, 0.0f});
    view->AddComponent<engine::Camera>();
    engine::GameObject::Create("Light")->AddComponent<engine::Light>()->transform()->SetEulerAngles(
        {50.0f, -30.0f, 0.0f});
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->transform()->SetPosition({0.0f, -0.2f, -13.0f});
    floor->AddComponent<engine::BoxCollider>()->size = {14.0f, 0.4f, 10.0f};
    auto brick = [](const engine::Vector3& at) {
        engine::GameObject* object = ResourceMgr::Instance()->InstantiateUnder("Bricks/3004", nullptr);
        object->transform()->SetPosition(at);
        return object;
    };
    for (int i = 0; i < kPlaced; ++i) {
        engine::GameObject* placed = brick(FieldPoint(i, 0.0f));
        engine::Object::DestroyImmediate(placed->GetComponent<engine::Rigidbody>());
    }
    for (int i = 0; i < loose; ++i) {
        engine::GameObject* object = brick(TrayPoint(i));
        object->GetComponent<engine::Rigidbody>()->isKinematic = false;
    }
}

// Steps the frames, each drawn to its end when a GL backend draws them; milliseconds per frame
// and, for window frames, frames per second (on wall time: the software renderer draws on threads
// of its own).
void MeasureFrames(benchmark::State& state, engine::testing::TestEngine& harness,
                   const engine::gl::GlRenderBackend* gl) {
    for (auto _ : state) {
        for (int frame = 0; frame < kFramesPerRun; ++frame) {
            harness.Step();
            if (gl) gl->Finish();
        }
    }
    state.counters["ms_per_frame"] = benchmark::Counter(
        kFramesPerRun * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (gl) state.counters["fps"] = benchmark::Counter(kFramesPerRun, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_BuildSceneFrame(benchmark::State& state) {
    const int loose = static_cast<int>(state.range(0));
    engine::testing::TestEngine harness;
    Modules modules(loose);
    const BE::BuildStageRoot* stage = StartPart(modules, harness, false);
    if (static_cast<int>(stage->looseBricks.size()) != loose) state.SkipWithError("the bricks did not drop");
    MeasureFrames(state, harness, nullptr);
}
BENCHMARK(BM_BuildSceneFrame)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

// Baseline: the same bricks and tray floor as plain engine objects, no game component, seen by one camera.
void BM_PlainBricksFrame(benchmark::State& state) {
    engine::testing::TestEngine harness;
    Modules modules(static_cast<int>(state.range(0)));
    PlacePlainBricks(static_cast<int>(state.range(0)));
    harness.StepSeconds(kSettleTime);
    MeasureFrames(state, harness, nullptr);
}
BENCHMARK(BM_PlainBricksFrame)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

// A window frame of the build scene (stage, tray, ghosts, HUD and book) drawn by the software renderer,
// with its soft shadows (range 1 = 1) or with the quality's shadows off (0).
void BM_BuildSceneWindowFrame(benchmark::State& state) {
    const int loose = static_cast<int>(state.range(0));
    engine::testing::TestEngine harness;
    WindowRenderer window;
    if (!window.gl()) {
        state.SkipWithError(("no EGL device: " + window.error).c_str());
        return;
    }
    if (state.range(1) == 0) engine::QualitySettings::current().shadows = engine::ShadowQuality::Disable;
    Modules modules(loose);
    const BE::BuildStageRoot* stage = StartPart(modules, harness, true);
    if (static_cast<int>(stage->looseBricks.size()) != loose) state.SkipWithError("the bricks did not drop");
    MeasureFrames(state, harness, window.gl());
    engine::QualitySettings::ResetToDefaults();
}
BENCHMARK(BM_BuildSceneWindowFrame)->Args({60, 1})->Args({60, 0})->UseRealTime()->Unit(benchmark::kMillisecond);

// Baseline: the same bricks as plain engine objects, drawn by the same renderer at the same size.
void BM_PlainBricksWindowFrame(benchmark::State& state) {
    engine::testing::TestEngine harness;
    WindowRenderer window;
    if (!window.gl()) {
        state.SkipWithError(("no EGL device: " + window.error).c_str());
        return;
    }
    Modules modules(static_cast<int>(state.range(0)));
    PlacePlainBricks(static_cast<int>(state.range(0)));
    harness.StepSeconds(kSettleTime);
    MeasureFrames(state, harness, window.gl());
}
BENCHMARK(BM_PlainBricksWindowFrame)->Arg(60)->UseRealTime()->Unit(benchmark::kMillisecond);

// Renderers that draw: enabled, on active objects.
int DrawnRenderers() {
    int drawn = 0;
    for (engine::Renderer* renderer : engine::Renderer::allRenderers())
        if (renderer->enabled() && renderer->gameObject()->activeInHierarchy()) ++drawn;
    return drawn;
}

// A window frame of the second part's build, the first part (range 0 bricks) rebuilt: merged into one
// mesh of bricks as the game does (range 1 = 1), or brick by brick with the combiners taken away.
void BM_FinishedPartWindowFrame(benchmark::State& state) {
    const int finished = static_cast<int>(state.range(0));
    const bool merged = state.range(1) != 0;
    engine::testing::TestEngine harness;
    WindowRenderer window;
    if (!window.gl()) {
        state.SkipWithError(("no EGL device: " + window.error).c_str());
        return;
    }
    Modules modules(1);
    RegisterFinishedTemplate(finished);
    modules.tables.modelTable.GetItemByID(kModel)->model = kFinishedTemplate;
    modules.player->GetStageData(kModel)->stageID = 1;
    modules.scenes.EnterBuildStage(kModel);
    BE::BuildStageRoot* stage = BuildScene::BuildStage();
    if (!merged) {
        stage->buildingbaker = nullptr;
        stage->buildedStagebaker = nullptr;
    }
    stage->Init();
    if (stage->curPart != 2) state.SkipWithError("the second part did not start");
    harness.StepSeconds(1.0);
    state.counters["drawn_renderers"] = DrawnRenderers();
    MeasureFrames(state, harness, window.gl());
}
BENCHMARK(BM_FinishedPartWindowFrame)
    ->Args({300, 1})
    ->Args({300, 0})
    ->ArgNames({"bricks", "merged"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
