/*
 * Switches the sorting mode between three exclusive views by turning their root objects on or off;
 * opening the box view also pours out the pack.
 */
#include "game/build/GameMgr.h"

#include "engine/core/GameObject.h"
#include "game/build/BoxRoot.h"

namespace Game {

void GameMgr::Show(bool pack, bool box, bool game) {
    // The game flag drives two roots, so the game camera and its UI appear and vanish together.
    const std::pair<engine::Ref<engine::GameObject>, bool> views[] = {
        {packCamRoot, pack}, {boxCamRoot, box}, {gameCamRoot, game}, {gameUIRoot, game}};
    for (const auto& [view, shown] : views)
        if (view) view->SetActive(shown);
}

void GameMgr::StartPack() { Show(true, false, false); }

void GameMgr::StartBox() {
    Show(false, true, false);
    if (boxRoot) boxRoot->OpenPack();
}

void GameMgr::StartGame() { Show(false, false, true); }

} // namespace Game
