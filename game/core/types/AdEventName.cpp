/*
 * Looks up an event's text by using the enum value as an array index.
 */
#include "game/core/types/AdEventName.h"

#include <array>

namespace Game {

const std::string& AdEventNameText(AdEventName name) {
    // Entries must keep the order of the enumerators, which count up from 0; one inserted in only
    // one place shifts every later name.
    static const std::array<std::string, 22> names = {
        "iap_purchase_start",
        "iap_purchase_finish",
        "iap_purchase_set_start",
        "iap_purchase_set_finish",
        "iap_purchase_vip_day_start",
        "iap_purchase_vip_day_finish",
        "iap_purchase_vip_week_start",
        "iap_purchase_vip_week_finish",
        "ad_reward_finish",
        "ad_interstitia_finish",
        "ad_native_finish",
        "ad_banner_finish",
        "open_vip_ui",
        "ad_show_finish",
        "iap_purchase_no_ads_start",
        "iap_purchase_no_ads_finish",
        "ad_interstitia_start",
        "ad_request",
        "iap_purchase_master_giftpack_start",
        "iap_purchase_master_giftpack_finish",
        "iap_purchase_choose_giftpack_start",
        "iap_purchase_choose_giftpack_finish",
    };
    static const std::string none;
    // A negative value turns into a huge unsigned index, so this single comparison rejects both
    // ends of the range.
    const auto index = static_cast<std::size_t>(name);
    return index < names.size() ? names[index] : none;
}

} // namespace Game
