#pragma once

#include "engine/text/DateTime.h"

#include <cstdint>
#include <functional>

namespace Game {

// The gift-pack offers other floors lead the player to: the automatic offer chain, the best offer
// after a shortage, the VIP screen and period, and the once-a-second offer clock. The gift-pack
// module implements them and is the current one while it lives.
class GiftOffers {
public:
    using SecondListener = std::function<void(const engine::DateTime&)>;
    using ListenerId = std::uint32_t;

    // The live offers, or null when no gift-pack module exists.
    static GiftOffers* Get() { return current_; }

    GiftOffers(const GiftOffers&) = delete;
    GiftOffers& operator=(const GiftOffers&) = delete;

    // Opens the next screen of the automatic offer chain, at most three per run.
    virtual void PopNextAutoUI() = 0;
    // Leads a player short of a currency to the best unbought offer; the master-path screen
    // opens with `openMode`.
    virtual void ShowBestOffer(int flyIconType, int openMode) = 0;
    // Opens the VIP screen when the gift module is open.
    virtual void TryOpenVipUI() = 0;
    // Adds VIP days from the later of the stored end and today 00:00.
    virtual void ExtendVip(int days) = 0;
    // Calls the listener once a second with the offers' clock until it is removed.
    virtual ListenerId AddSecondListener(SecondListener listener) = 0;
    virtual void RemoveSecondListener(ListenerId id) = 0;

protected:
    GiftOffers() { current_ = this; }
    // Destroyed offers never stay reachable through Get.
    virtual ~GiftOffers() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline GiftOffers* current_ = nullptr;
};

} // namespace Game
