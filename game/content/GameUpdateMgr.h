#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/content/GameResourceConfig.h"
#include "game/core/ContentLimits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class HotUpdateMgr;

// The boot scene's remote configuration step: half a second after the scene starts it reads the
// remote game configuration (from the content server, or the shipped one in offline play), applies
// the forced-update rule and starts the hot update. A request that fails or a document that does not
// read shows the network error box, whose confirm asks again.
class GameUpdateMgr : public engine::MonoBehaviour {
public:
    // The highest chapter that may start (ContentLimits::maxChapterId).
    static inline std::int32_t& MaxChapterId = ContentLimits::maxChapterId;
    // Finished parts that open the energy module (ContentLimits::startPowerPart).
    static inline std::int32_t& StartPowerPart = ContentLimits::startPowerPart;
    // The last document read.
    static inline std::optional<GameResourceConfig> configuration;

    engine::Ref<HotUpdateMgr> updateMgr;

    // Reads the document and acts on it; false when it does not read.
    bool ReadConfig(const std::string& text);
    static bool GetIsForbiden(const std::string& userId);
    static const std::vector<HotUpdateResourceConfig>* GetHotUpdateResourceList();
    static std::string GetHotUpdateResourceVersionByName(const std::string& name);
    // The address the forced-update button may open: https on an allowed host (setting "storeHosts")
    // or the store scheme "market://"; otherwise the built-in store address (setting "storeUrl").
    static std::string SafeStoreUrl(const std::string& address);

protected:
    void Start() override;

private:
    engine::Routine WaitThenRequest();
    engine::Routine RequestGameConfig();
    void Request();
    void ShowNetworkError();
};

} // namespace Game
