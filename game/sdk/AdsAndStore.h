#pragma once

#include <string>

namespace Game {

// What the SDK start and the analytics reports ask of the ad and store modules above them; boot
// installs it.
class AdsAndStore {
public:
    // The installed links, or null.
    static AdsAndStore* Get() { return current_; }
    // Makes `links` the installed ones (null: none).
    static void Install(AdsAndStore* links) { current_ = links; }

    virtual ~AdsAndStore() = default;

    // Starts the ad module, recording "AdsMgr.Init"; nothing without one.
    virtual void InitAds() = 0;
    // Starts the mediation SDK on the release channel with the player's consent.
    virtual void InitMediation(bool consent) = 0;
    // Whether the ad test screens stand in for the mediation SDK.
    virtual bool AdTestViewOpen() const = 0;
    // Whether the SDK start logs its steps.
    virtual bool DebugLogOpen() const = 0;
    // Sets up the store's prices and connects the local store; nothing without a store module.
    virtual void StartStore() = 0;
    // Whether the ad module counts the device as a tablet.
    virtual bool IsTablet() const = 0;
    // The product's price in US dollars from the store module; 0 when it is not known.
    virtual float PriceAmount(const std::string& productId) const = 0;

private:
    static inline AdsAndStore* current_ = nullptr;
};

} // namespace Game
