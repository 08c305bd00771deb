#pragma once

#include "game/core/LogicSceneBase.h"
#include "game/core/SceneSwitchArgs.h"

#include <memory>

namespace Game {

// Makes the scene logic of each scene the scene manager enters; the logics live on the floors
// above, and boot installs the maker.
class SceneLogics {
public:
    // The installed maker, or null.
    static SceneLogics* Get() { return current_; }
    // Makes `logics` the maker (null: none).
    static void Install(SceneLogics* logics) { current_ = logics; }

    virtual ~SceneLogics() = default;

    virtual std::unique_ptr<LogicSceneBase> Home(int id, std::shared_ptr<SceneSwitchArgs> args, bool fromUpdate) = 0;
    virtual std::unique_ptr<LogicSceneBase> Theme(int themeId, std::shared_ptr<SceneSwitchArgs> args) = 0;
    virtual std::unique_ptr<LogicSceneBase> Build(int modelId) = 0;
    virtual std::unique_ptr<LogicSceneBase> Finish(int id) = 0;
    virtual std::unique_ptr<LogicSceneBase> Level(int level) = 0;
    // Whether the logic is the home scene's.
    virtual bool IsHome(const LogicSceneBase& logic) const = 0;

private:
    static inline SceneLogics* current_ = nullptr;
};

} // namespace Game
