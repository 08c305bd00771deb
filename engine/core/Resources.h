#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;

// Built-in resources by path without extension ("UI/MainUI", "Table/Item"):
// templates built by registered factories (run once, on first load) and files under
// the content Resources folder, read by per-type loaders (TextAsset is built in).
// File assets are cached until UnloadUnusedAssets (also run by Engine::Reset); a template
// is rebuilt on the next load after it was destroyed (as by Engine::Reset or
// UnloadUnusedAssets, which drops the templates with the assets they refer to). Children of a
// template are created under its root: GameObject::Create(name, root.transform()).
// A template without a factory is read from its template file "<path>.json" (TemplateFile).
class Resources {
public:
    // Fills `root` (an inactive-space template named after the path's last part).
    using TemplateFactory = std::function<void(GameObject& root)>;
    // Reads the asset at `path` (no extension), or none.
    using Loader = std::function<std::unique_ptr<Object>(const std::string& path)>;

    static void RegisterTemplate(const std::string& path, TemplateFactory factory);
    static bool HasTemplate(const std::string& path);
    // Registered template paths that start with `prefix`, sorted.
    static std::vector<std::string> TemplatePaths(const std::string& prefix);

    template <class T>
    static void RegisterLoader(std::function<std::unique_ptr<T>(const std::string&)> load) {
        RegisterLoaderFor(typeid(T), [load = std::move(load)](const std::string& path) -> std::unique_ptr<Object> {
            return load(path);
        });
    }

    // Cached; none if missing.
    template <class T>
    static T* Load(const std::string& path) {
        return dynamic_cast<T*>(LoadAs(typeid(T), path));
    }

    // Load<T> by type; none if missing.
    static Object* Load(std::type_index type, const std::string& path);
    // The path a cached file asset was loaded from; empty for anything else.
    static std::string PathOf(const Object* asset);

    // The content folder ("<dir>/Resources/..." is searched). Default from the build.
    static const std::string& contentDirectory();
    static void SetContentDirectory(std::string directory);
    // Full path of the first file "<content>/Resources/<path>.<ext>", or empty.
    static std::string FindFile(const std::string& path);

    // Reads `file` (any folder) as an asset named `name` with the file loader of `type`, uncached;
    // none when the type has no loader or the file does not read.
    static std::unique_ptr<Object> ReadFile(std::type_index type, const std::string& file, const std::string& name);

    // Forgets cached file assets and destroys the templates built so far, which may refer to
    // them; both are made again on their next load.
    static void UnloadUnusedAssets();

private:
    static void RegisterLoaderFor(std::type_index type, Loader load);
    static Object* LoadAs(std::type_index type, const std::string& path);
};

} // namespace engine
