// The instruction-file import of a generated file of N bricks (read, bricks placed and checked for
// duplicates, steps and parts made, bricks turned into placeholders, the template saved), beside a
// plain read of the same file into the same placeholders saved the same way, in the same run.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateFile.h"
#include "engine/testing/TestEngine.h"
#include "game/build/Bricks.h"
#include "game/content/ResourceMgr.h"
#include "game/tools/LxfmlTransform.h"
#include "game/tools/ModelImporter.h"
#include "game/tools/ToolModules.h"

namespace {

constexpr int kStepBricks = 10;
constexpr int kDuplicateEvery = 100; // one brick in a hundred repeats the brick before it
constexpr int kRowBricks = 40;       // bricks side by side before the next row
constexpr int kLayerRows = 40;       // rows before the next layer
constexpr std::array<const char*, 3> kDesigns{"3004", "3010", "3001"};
constexpr std::array<int, 3> kMaterials{21, 23, 194};

// The pose of brick i: rows of bricks in layers, each brick in a place of its own; a repeated
// brick takes the place of the one before it.
std::string Pose(int i) {
    const int place = i % kDuplicateEvery == kDuplicateEvery - 1 ? i - 1 : i;
    const int column = place % kRowBricks;
    const int row = (place / kRowBricks) % kLayerRows;
    const int layer = place / (kRowBricks * kLayerRows);
    return "1,0,0,0,1,0,0,0,1," + std::to_string(column * 3.2) + "," + std::to_string(layer * 0.96) + "," +
           std::to_string(row * 1.6);
}

int Design(int i) { return (i % kDuplicateEvery == kDuplicateEvery - 1 ? i - 1 : i) % 3; }

// An instruction file of `bricks` bricks in steps of kStepBricks, written to `file`.
void WriteFile(const std::string& file, int bricks) {
    std::ofstream out(file, std::ios::binary);
    out << "<?xml version=\"1.0\"?><LXFML><Bricks>";
    for (int i = 0; i < bricks; ++i) {
        const std::string id = std::to_string(i);
        const char* design = kDesigns[static_cast<std::size_t>(Design(i))];
        out << "<Brick refID=\"" << id << "\" designID=\"" << design << "\"><Part refID=\"" << id << "\" designID=\""
            << design << "\" materials=\"" << kMaterials[static_cast<std::size_t>(i % 3)] << ",0\"><Bone refID=\"" << id
            << "\" transformation=\"" << Pose(i) << "\"/></Part></Brick>";
    }
    out << "</Bricks><BuildingInstruction><Steps>";
    for (int i = 0; i < bricks; ++i) {
        if (i % kStepBricks == 0) out << (i > 0 ? "</Step>" : "") << "<Step>";
        out << "<PartRef brickRef=\"" << i << "\"/>";
    }
    out << "</Step></Steps></BuildingInstruction></LXFML>";
}

// A file of range(0) bricks in the harness's data folder.
struct ImportCase {
    explicit ImportCase(const benchmark::State& state) : bricks(static_cast<int>(state.range(0))) {
        engine::Application::SetIsPlaying(true);
        file = harness.dataPath() + "/Model_Bench.lxfml";
        out = harness.dataPath() + "/out";
        std::filesystem::create_directories(out);
        WriteFile(file, bricks);
    }
    ~ImportCase() { engine::Application::SetIsPlaying(false); }

    engine::testing::TestEngine harness;
    int bricks;
    std::string file;
    std::string out;
};

void BM_ImportInstructionFile(benchmark::State& state) {
    ImportCase setup(state);
    bool saved = false;
    for (auto _ : state) {
        saved = Game::ModelImporter::Import(setup.file, setup.out, {});
        engine::Engine::Reset();
    }
    if (!saved) state.SkipWithError("the import failed");
    state.counters["bricks"] = setup.bricks;
    state.counters["us_per_brick"] = benchmark::Counter(
        setup.bricks * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ImportInstructionFile)->Arg(1000)->Arg(4000)->Arg(15000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same placeholders straight from the file: one per part, under one step per Step element.
void PlainRead(const std::string& file, engine::Transform& root) {
    pugi::xml_document document;
    document.load_file(file.c_str());
    const pugi::xml_node top = document.document_element();
    std::unordered_map<std::string, pugi::xml_node> parts;
    for (const pugi::xml_node& brick : top.child("Bricks").children("Brick"))
        parts.emplace(brick.attribute("refID").value(), brick.child("Part"));
    for (const pugi::xml_node& step : top.child("BuildingInstruction").child("Steps").children("Step")) {
        engine::GameObject* made = engine::GameObject::Create("Step", &root);
        for (const pugi::xml_node& ref : step.children("PartRef")) {
            const pugi::xml_node part = parts.at(ref.attribute("brickRef").value());
            engine::GameObject* copy = Game::ResourceMgr::InstantiateShared("Buildings/Bricks", made->transform());
            copy->name = part.attribute("designID").value();
            const auto pose = Game::LxfmlTransform::Parse(part.child("Bone").attribute("transformation").value());
            copy->transform()->SetLocalPosition(pose.translation() * 1.25f);
            copy->transform()->SetLocalRotation(pose.rotation());
            copy->GetComponent<Game::Bricks>()->matID = part.attribute("materials").as_int();
        }
    }
}

// Baseline: the tool modules and tables, the same file read plainly into placeholders, and the save.
void BM_PlainInstructionRead(benchmark::State& state) {
    ImportCase setup(state);
    bool saved = false;
    for (auto _ : state) {
        Game::ToolModules::Boot();
        Game::ToolModules::LoadTables();
        engine::GameObject* root = engine::GameObject::Create("Model_Bench");
        PlainRead(setup.file, *root->transform());
        saved = engine::TemplateFile::Save(*root, setup.out + "/plain.json").IsOk();
        engine::Object::DestroyImmediate(root);
        Game::ToolModules::Shutdown();
        engine::Engine::Reset();
    }
    if (!saved) state.SkipWithError("the save failed");
    state.counters["bricks"] = setup.bricks;
    state.counters["us_per_brick"] = benchmark::Counter(
        setup.bricks * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainInstructionRead)->Arg(1000)->Arg(4000)->Arg(15000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
