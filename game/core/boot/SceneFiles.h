#pragma once

#include "engine/core/SceneManager.h"

#include <string>
#include <vector>

namespace Game {

class PackageBuilder;

// The scenes "HomeScene" and "ScenePexo": built by their code builders, or with hot update on
// placed from their template files in the current asset package ("InitialResScene"), which the
// pack writes by running the code builders once. A scene file's root holds the scene's roots;
// what a file cannot hold runs as the scene's finishing step after either way.
class SceneFiles {
public:
    static constexpr const char* kScenePackage = "InitialResScene";

    // The names of the scenes kept as files.
    static std::vector<std::string> Names();
    // Registers the layers the scenes use, in a fixed order, so that the pack and the game give
    // them the same numbers when nothing registered other layers before.
    static void RegisterLayers();
    // Builds each scene's tree and adds it to the scene package as "Scenes/<name>.json", its root
    // carrying the layer names by number (SceneLayers).
    static void Pack(PackageBuilder& builder);
    // The scene's builder: from the current package's file when hot update is on, the package holds
    // it and its layers have their numbers here, else from code (logged); none for a scene not kept
    // as a file.
    static engine::SceneManager::Builder Offer(const std::string& name);
    // The package the scene's last load placed it from; empty when it was built in code.
    static std::string PackageOf(const std::string& name);
};

} // namespace Game
