/*
 * Opens the hint at once and leaves the offer and the optional follow-up to a delayed call on the
 * host.
 */
#include "game/shop/DiamondShortage.h"

#include "engine/core/MonoBehaviour.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/UIMgr.h"
#include "game/shop/GiftPackMgr.h"

namespace Game {

void DiamondShortage::Show(engine::MonoBehaviour& host, void (*after)(engine::MonoBehaviour&)) {
    if (UIMgr* windows = UIMgr::Instance())
        windows->Open("GameTipsUI", LocalizationMgr::GetText("Purchase_diamond_tips"));
    engine::MonoBehaviour* self = &host;
    host.Invoke("ShowBestDiamondOffer", kOfferDelay, [self, after] {
        if (GiftPackMgr* gifts = GiftPackMgr::Instance()) gifts->ShowBestOffer(FlyIconType::Diamond);
        // Runs even without a gift manager, so a host that closes itself here still does so.
        if (after) after(*self);
    });
}

} // namespace Game
