#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace Game {

// Stand-in for the content-update component of the boot scene until its subsystem
// is built: with updating off it starts the game at once, runs the player's launch step
// once the SDK services and the account data are ready, and enters the home scene.
class HotUpdateMgr : public engine::MonoBehaviour {
public:
    // Downloads the locations' files of the named package; exactly one of the callbacks runs.
    void DownLoadAssetListByName(const std::vector<std::string>& locations, const std::string& packageName,
                                 bool showWindow, std::function<void()> onSuccess, std::function<void()> onFailure);

protected:
    void Start() override;

private:
    // Waits frame by frame for the services and the account data, then launches and goes home.
    static engine::Routine LaunchWhenReady();
};

} // namespace Game
