#pragma once

namespace engine {
class MonoBehaviour;
}

namespace Game {

// What a screen does when diamonds are short: the hint "Purchase_diamond_tips", then after
// 1.5 s the best diamond offer.
class DiamondShortage {
public:
    static constexpr float kOfferDelay = 1.5f;

    // Shows the hint; the offer follows on `host`'s timer (nothing when the host is gone), then
    // `after` runs.
    static void Show(engine::MonoBehaviour& host, void (*after)(engine::MonoBehaviour&) = nullptr);
};

} // namespace Game
