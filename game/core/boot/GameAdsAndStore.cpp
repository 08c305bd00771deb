/*
 * Passes the SDK layer's requests on to the ad, mediation and store modules, so that layer needs
 * to know only the AdsAndStore interface. When the ad or store module is absent, its start-up
 * calls are skipped and its queries answer false or 0.
 */
#include "game/core/boot/GameAdsAndStore.h"

#include "game/ads/AdsMgr.h"
#include "game/ads/QUZELAdManager.h"
#include "game/ads/QUZELAdSetting.h"
#include "game/core/CallLog.h"
#include "game/shop/PayMgr.h"

namespace Game {

void GameAdsAndStore::Install() {
    // A local static lives until the program exits, so the pointer handed over stays valid.
    static GameAdsAndStore links;
    AdsAndStore::Install(&links);
}

void GameAdsAndStore::InitAds() {
    if (AdsMgr* ads = AdsMgr::Instance()) {
        // Recorded only when the module exists, and before Init runs, so the entry is there even
        // if Init does not finish.
        CallLog::Record("AdsMgr.Init");
        ads->Init();
    }
}

void GameAdsAndStore::InitMediation(bool consent) {
    // Channel and ids are fixed here; only the consent flag comes from the caller.
    QUZELAdManager::Instance().Initialize(AdReleaseChannel::Oversea_GP, consent, QUZELAdSetting::ISExternalAppId,
                                          QUZELAdSetting::ISExternalISPlacementId,
                                          QUZELAdSetting::ISExternalRVPlacementId);
}

bool GameAdsAndStore::AdTestViewOpen() const { return QUZELAdSetting::OPEN_AD_TEST_VIEW; }

bool GameAdsAndStore::DebugLogOpen() const { return QUZELAdSetting::OPEN_DEBUG_LOG; }

void GameAdsAndStore::StartStore() {
    if (PayMgr* pay = PayMgr::Instance()) {
        pay->SetupPrices();
        pay->ConnectLocalStore();
    }
}

bool GameAdsAndStore::IsTablet() const {
    const AdsMgr* ads = AdsMgr::Instance();
    return ads && ads->IsTablet();
}

float GameAdsAndStore::PriceAmount(const std::string& productId) const {
    const PayMgr* pay = PayMgr::Instance();
    return pay ? pay->GetPriceAmount(productId) : 0.0f;
}

} // namespace Game
