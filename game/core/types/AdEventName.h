#pragma once

#include <cstdint>
#include <string>

namespace Game {

// Ad and purchase events whose value names are the event names themselves.
enum class AdEventName : std::int32_t {
    iap_purchase_start = 0,
    iap_purchase_finish,
    iap_purchase_set_start,
    iap_purchase_set_finish,
    iap_purchase_vip_day_start,
    iap_purchase_vip_day_finish,
    iap_purchase_vip_week_start,
    iap_purchase_vip_week_finish,
    ad_reward_finish,
    ad_interstitia_finish,
    ad_native_finish,
    ad_banner_finish,
    open_vip_ui,
    ad_show_finish,
    iap_purchase_no_ads_start,
    iap_purchase_no_ads_finish,
    ad_interstitia_start,
    ad_request,
    iap_purchase_master_giftpack_start,
    iap_purchase_master_giftpack_finish,
    iap_purchase_choose_giftpack_start,
    iap_purchase_choose_giftpack_finish,
};

// The event name of a value ("ad_interstitia_finish"); empty outside the enumeration.
const std::string& AdEventNameText(AdEventName name);

} // namespace Game
