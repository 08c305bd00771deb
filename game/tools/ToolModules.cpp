/*
 * Owns the tool's module registry and controls its life. Boot must come before LoadTables, which
 * needs the table manager.
 */
#include "game/tools/ToolModules.h"

#include "game/build/BrickTemplates.h"
#include "game/content/ResLoadMgr.h"
#include "game/content/ResourceLoader.h"
#include "game/core/ModuleRegistry.h"
#include "game/core/SceneLoadMgr.h"
#include "game/tables/TableMgr.h"

#include <memory>

namespace Game {

namespace {

// Returned by reference so that Boot and Shutdown can replace the registry itself.
std::unique_ptr<ModuleRegistry>& Registry() {
    static std::unique_ptr<ModuleRegistry> registry;
    return registry;
}

} // namespace

void ToolModules::Boot() {
    Shutdown();
    auto& registry = Registry();
    registry = std::make_unique<ModuleRegistry>();
    registry->Register<ResLoadMgr>();
    registry->Register<ResourceLoader>();
    registry->Register<SceneLoadMgr>();
    registry->Register<TableMgr>();
}

bool ToolModules::LoadTables() {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return false;
    const bool read = tables->LoadTables(tables->GetTableList());
    // Runs even after a failed read; the result reports the read alone.
    BrickTemplates::RegisterAll(*tables);
    return read;
}

void ToolModules::EnsureBooted() {
    if (TableMgr::Instance()) return;
    Boot();
    LoadTables();
}

void ToolModules::Shutdown() {
    auto& registry = Registry();
    // Makes repeated calls harmless, so Boot can start with one.
    if (!registry) return;
    registry->ClearAll();
    registry.reset();
}

} // namespace Game
