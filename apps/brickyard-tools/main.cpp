// Authoring tools run headless: brickyard-tools COMMAND [ARGS...].
#include "AdTestCommand.h"
#include "BuildModeCommands.h"
#include "DrawingCommands.h"
#include "TownKitCommand.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "game/build/ModelTemplateTypes.h"
#include "game/content/PackageBuilder.h"
#include "game/core/boot/GameSceneServices.h"
#include "game/core/boot/SceneFiles.h"
#include "game/tables/TableMgr.h"
#include "game/tools/LoadStick.h"
#include "game/tools/ModelImporter.h"
#include "game/tools/ToolModules.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// A row of the command table. The usage text begins with the command's name because help prints it
// alone, and run returns the exit code of the whole process.
struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(const Args& args);
};

// Declared ahead because the table stores its address while its body loops over that same table.
int RunHelp(const Args& args);

int RunImport(const Args& args) {
    if (args.size() != 2) {
        std::fputs("Usage: brickyard-tools import FILE.lxfml OUT\n", stderr);
        return 2;
    }
    // Exit codes follow one pattern across these commands: 0 for success, 1 for a failed run and 2
    // for wrong usage.
    return Game::ModelImporter::Import(args[0], args[1], {}) ? 0 : 1;
}

int RunImportAll(const Args& args) {
    if (!args.empty()) {
        std::fputs("Usage: brickyard-tools import-all\n", stderr);
        return 2;
    }
    const int failures = Game::ModelImporter::ImportAll();
    if (failures > 0) std::fprintf(stderr, "brickyard-tools: %d models failed\n", failures);
    // The failure count is folded into 1 rather than returned, since an exit status commonly keeps
    // just its low 8 bits and 256 failures would then read as success.
    return failures > 0 ? 1 : 0;
}

int RunStick(const Args& args) {
    if (args.size() != 1) {
        std::fputs("Usage: brickyard-tools stick TEMPLATE\n", stderr);
        return 2;
    }
    // Registration comes before the load, so the model types are known when the template is read.
    Game::ModelTemplateTypes::Register();
    const engine::GameObject* model = engine::Resources::Load<engine::GameObject>(args[0]);
    if (!model) {
        std::fprintf(stderr, "brickyard-tools: no template %s\n", args[0].c_str());
        return 1;
    }
    // The loaded template is a shared, const resource, so the stick works on an instantiated copy.
    // modelRoot has to be set before Load is called.
    auto* stick = engine::GameObject::Create("LoadStick")->AddComponent<Game::LoadStick>();
    stick->modelRoot = engine::Instantiate(model)->transform();
    stick->Load();
    Game::ToolModules::Shutdown();
    return 0;
}

int RunPack(const Args& args) {
    if (args.size() > 1) {
        std::fputs("Usage: brickyard-tools pack [OUT]\n", stderr);
        return 2;
    }
    const std::string content = engine::Resources::contentDirectory();
    // With no OUT the packages land beside the Resources folder they are built from, inside the
    // content directory.
    const std::string out = args.empty() ? content + "/Packages" : args[0];
    Game::ToolModules::Boot();
    Game::ToolModules::LoadTables();
    // The builder takes the table manager by reference and the instance is dereferenced unchecked,
    // so Boot and LoadTables have to come first.
    Game::PackageBuilder builder(*Game::TableMgr::Instance());
    // The scene files are added to the builder before Build writes the packages.
    Game::SceneFiles::Pack(builder);
    const int packages = builder.Build(content + "/Resources", out);
    Game::ToolModules::Shutdown();
    // A negative count is the failure signal, while 0 still counts as success and prints "packed 0
    // packages". The modules are already shut down by this point on either path.
    if (packages < 0) return 1;
    std::printf("packed %d packages into %s\n", packages, out.c_str());
    return 0;
}

// One row per command; the first word on the command line picks the row.
constexpr Command kCommands[] = {
    {"help", "help                      list the commands", &RunHelp},
    {"adtest", "adtest                    press every button of the three ad test screens and print their log",
     &RunAdTest},
    {"drawing",
     "drawing MODEL [--out DIR] the drawing screen of a regrouped model (--window to edit; headless: step pictures)",
     &RunDrawing},
    {"icons", "icons OUT                 write every model's lit picture to OUT/<id>.png (the set icons' source)",
     &RunIcons},
    {"import", "import FILE.lxfml OUT     import an instruction file into the model template OUT/<name>.json",
     &RunImport},
    {"import-all", "import-all                regenerate every model template from content/Models", &RunImportAll},
    {"minibuild",
     "minibuild [--frames N] ... run the block-drag mini-build's scene (--window to play, --help for options)",
     &RunMiniBuild},
    {"outlines",
     "outlines [--data DIR]     write every model's outline picture to DIR/Screenshot/Outline/<id>_Outline.png",
     &RunOutlines},
    {"pack",
     "pack [OUT]                build the asset packages and the remote configuration (default content/Packages)",
     &RunPack},
    {"sorting",
     "sorting [--frames N] ...   run the sorting variant of the build scene (--window to play, --help for options)",
     &RunSorting},
    {"steps", "steps MODEL [OUT] [--split] regroup a model's bricks into generated steps and save OUT/<name>.json",
     &RunSteps},
    {"stick", "stick TEMPLATE            build a model template's bricks and report its piece count", &RunStick},
    {"townkit", "townkit [--frames N] ...  run the town-builder kit's scene (--window to watch, --help for options)",
     &RunTownKit},
};

// Lists the rows in table order and ignores any words that follow.
int RunHelp(const Args&) {
    std::puts("Usage: brickyard-tools COMMAND [ARGS...]\nCommands:");
    // A string_view carries a length and promises no terminating null, so the text is printed with
    // an explicit precision, which printf wants as an int.
    for (const Command& command : kCommands)
        std::printf("  %.*s\n", static_cast<int>(command.usage.size()), command.usage.data());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Running the program without a command acts as help and exits with 0.
    const std::string_view name = argc > 1 ? argv[1] : "help";
    // Skips the program name and, when there is one, the command. "brickyard-tools steps 12 out"
    // gives the name steps and the words 12 and out; with no command both ends of the range meet
    // and the list is empty.
    const Args args(argv + (argc > 1 ? 2 : 1), argv + argc);
    // Scenes the tools enter get the game's scene logics.
    Game::GameSceneServices::Install();
    // The name must match a row exactly, case included, and the first match runs; its result
    // becomes the exit code.
    for (const Command& command : kCommands) {
        if (command.name == name) return command.run(args);
    }
    std::fprintf(stderr, "brickyard-tools: unknown command '%.*s' (try 'help')\n", static_cast<int>(name.size()),
                 name.data());
    // An unknown command shares the code of wrong usage, so a script can tell it from a run that
    // failed.
    return 2;
}
