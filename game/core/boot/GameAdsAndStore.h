#pragma once

#include "game/sdk/AdsAndStore.h"

namespace Game {

// The SDK's links to the ad module, the mediation SDK and its settings, and the store module.
class GameAdsAndStore final : public AdsAndStore {
public:
    // Installs the one instance; calling it again changes nothing.
    static void Install();

    void InitAds() override;
    void InitMediation(bool consent) override;
    bool AdTestViewOpen() const override;
    bool DebugLogOpen() const override;
    void StartStore() override;
    bool IsTablet() const override;
    float PriceAmount(const std::string& productId) const override;
};

} // namespace Game
