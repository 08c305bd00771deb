/*
 * Carries one placement rule as fifteen plain columns, which are stored as read and not evaluated
 * here. Slots follow the order of the calls, from id at 0 to enable_strateg at 14.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// Placement rule of interstitial ads.
class InterstitialAD_TableItem : public TableItem {
public:
    // The quoted names are what getFiledIndexByName looks up, so their spelling has to match the
    // table's header exactly, odd forms included.
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &InterstitialAD_TableItem::id, "id");
        table.addField(this, &InterstitialAD_TableItem::mediaSource, "mediaSource");
        table.addField(this, &InterstitialAD_TableItem::campaign, "campaign");
        table.addField(this, &InterstitialAD_TableItem::platform, "platform");
        table.addField(this, &InterstitialAD_TableItem::isShow, "isShow");
        table.addField(this, &InterstitialAD_TableItem::start, "start");
        table.addField(this, &InterstitialAD_TableItem::scene, "scene");
        table.addField(this, &InterstitialAD_TableItem::protectDay, "protectDay");
        table.addField(this, &InterstitialAD_TableItem::protectLevel, "protectLevel");
        table.addField(this, &InterstitialAD_TableItem::adShowSeconds, "adShowSeconds");
        table.addField(this, &InterstitialAD_TableItem::isp_to_native_threshold_x, "isp_to_native_threshold_x");
        table.addField(this, &InterstitialAD_TableItem::replace_ad_type, "replace_ad_type");
        table.addField(this, &InterstitialAD_TableItem::native_to_ispthreshold_y, "native_to_ispthreshold_y");
        table.addField(this, &InterstitialAD_TableItem::rewarded_to_isp_threshold_z, "rewarded_to_isp_threshold_z");
        table.addField(this, &InterstitialAD_TableItem::enable_strateg, "enable_strateg");
    }

    int id = 0;
    std::string mediaSource;
    std::string campaign;
    int platform = 0;
    // An int, not a bool, because bool is not among the types a table member can have.
    int isShow = 0;
    int start = 0;
    std::string scene;
    // Text, unlike protectLevel below; a number has to be parsed out of it before any comparison.
    std::string protectDay;
    int protectLevel = 0;
    int adShowSeconds = 0;
    // This threshold and the two below are ints and default to 0, the value they keep when no cell
    // is stored.
    int isp_to_native_threshold_x = 0;
    // Sits between int thresholds, so its slot 11 takes a string while slots 10 and 12 take ints.
    std::string replace_ad_type;
    int native_to_ispthreshold_y = 0;
    int rewarded_to_isp_threshold_z = 0;
    int enable_strateg = 0;
};

} // namespace Game
