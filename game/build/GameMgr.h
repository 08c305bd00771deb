#pragma once

#include "engine/core/MonoBehaviour.h"

namespace BE {
class BuildStageRoot;
}

namespace Game {

class BoxRoot;
class PackRoot;

// View switch of the sorting mode: the pack view, the box view (pours the pack out) and the game view.
class GameMgr : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> packCamRoot;
    engine::Ref<engine::GameObject> boxCamRoot;
    engine::Ref<engine::GameObject> gameCamRoot;
    engine::Ref<engine::GameObject> gameUIRoot;
    engine::Ref<BE::BuildStageRoot> stageRoot;
    engine::Ref<BoxRoot> boxRoot;
    engine::Ref<PackRoot> packRoot;

    void StartPack();
    void StartBox();
    void StartGame();

protected:
    void Start() override { StartPack(); }

private:
    void Show(bool pack, bool box, bool game);
};

} // namespace Game
