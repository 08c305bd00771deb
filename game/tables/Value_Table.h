/*
 * Declares a string table of key and text rows next to a set of typed integer fields. The fields
 * carry usable numbers from construction on, so code that reads them early sees the initializers.
 * The Parse methods take their fallback from the caller instead. The rarity lookups come in pairs:
 * one starts from a piece count and needs a table object, the other starts from a known rarity and
 * is static.
 */
#pragma once

#include "game/tables/Table.h"
#include "game/tables/Value_TableItem.h"

#include <string>

namespace Game {

// The numbers rise with rarity, so two values can be ordered by comparison, and NONE is what a
// zero-initialized rarity holds.
enum class ModelRarity {
    NONE = 0,
    R = 1,
    SR = 2,
    SSR = 3,
    UR = 4
};

// The "ConstValues" table: named tuning numbers with built-in defaults, and model rarity.
class Value_Table : public Table<Value_TableItem> {
public:
    Value_Table() : Table(RowMap()) {}

    bool FillData() override;

    int ParseInt(const std::string& key, int defaultValue);
    float ParseFloat(const std::string& key, float defaultValue);
    std::string ParseString(const std::string& key, const std::string& defaultValue);

    int GetModelQuality(int pieceCount) const;
    std::string GetModelRarityName(int pieceCount) const;
    static std::string GetModelRarityName(ModelRarity rarity);
    std::string GetModelRarityColor(int pieceCount) const;
    static std::string GetModelRarityColor(ModelRarity rarity);

    // These initializers are the built-in defaults; a new tuning field needs one too, or it would
    // be indeterminate after construction.
    int guide_model_id = 24;
    int model_piece_count_1 = 5;
    int model_piece_count_2 = 5;
    int model_piece_count_3 = 5;
    int model_piece_count_4 = 5;
    int unlock_daily_models_early = 3;
    int main_banner_count = 4;
    int new_player_time_count = 600;
    int ad_time_interval = 30;
    int guide_model_count = 4;
    int model_max_batch = 11;
    int model_step_weight = 40;
    int guide_model_step_weight = 10;
    int init_player_theme_1 = 13;
    int init_player_theme_2 = 13;
    int set_in_box_count_1 = 13;
    int set_in_box_count_2 = 13;
    int player_lvup_default = 41;
    int paid_spin_reward = 7;
    int power_first_free = 1;
    int day_power_first_free = 0;
    int init_player_power = 90;
    int diamond_exchange_coin = 10;
    int diamond_exchange_icon = 5;
    int diamond_exchange_banner = 5;
    int diamond_exchange_background = 5;
    int diamond_exchange_drawing = 3;
    int diamond_exchange_effect = 3;
    int diamond_exchange_table = 3;
    int diamond_exchange_tray = 3;

private:
    ModelRarity rarityOf(int pieceCount) const;
    // The value text of a key; none (after the indexer's messages) when there is no row.
    const std::string* valueText(const std::string& key);
    void parseFailed(const std::string& key, const std::string* text);
};

} // namespace Game
