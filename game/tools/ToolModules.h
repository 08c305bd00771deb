#pragma once

namespace Game {

// The few feature modules the authoring tool scenes set up themselves (they have no boot
// component): a module registry with ResLoadMgr, ResourceLoader, SceneLoadMgr and TableMgr.
class ToolModules {
public:
    // A new registry with the four modules, in that order; an earlier tool registry is cleared first.
    static void Boot();
    // Reads every table and registers the brick and model templates; false when a read failed.
    static bool LoadTables();
    // Boot and LoadTables when no table module exists yet.
    static void EnsureBooted();
    // Clears the tool registry, if any.
    static void Shutdown();
};

} // namespace Game
