/*
 * Reads named settings from key and value rows and sorts models into rarities by piece count.
 * FillData loads the rows and then parses each listed int member through ParseInt, so the members
 * are ready once it returns. The Parse methods share one lookup and one error report, and they
 * fall back to the caller's default. The rarity methods compare a piece count with the loaded
 * bounds and then map the rarity to a name or colour.
 */
#include "game/tables/Value_Table.h"

#include "game/core/utils/LogMask.h"
#include "game/tables/CellParser.h"

#include <array>
#include <utility>

namespace Game {
namespace {

using Member = int Value_Table::*;

// Each member is parsed from the row named after it, in declaration order.
const std::array<std::pair<const char*, Member>, 30> kMembers{{
    {"guide_model_id", &Value_Table::guide_model_id},
    {"model_piece_count_1", &Value_Table::model_piece_count_1},
    {"model_piece_count_2", &Value_Table::model_piece_count_2},
    {"model_piece_count_3", &Value_Table::model_piece_count_3},
    {"model_piece_count_4", &Value_Table::model_piece_count_4},
    {"unlock_daily_models_early", &Value_Table::unlock_daily_models_early},
    {"main_banner_count", &Value_Table::main_banner_count},
    {"new_player_time_count", &Value_Table::new_player_time_count},
    {"ad_time_interval", &Value_Table::ad_time_interval},
    {"guide_model_count", &Value_Table::guide_model_count},
    {"model_max_batch", &Value_Table::model_max_batch},
    {"model_step_weight", &Value_Table::model_step_weight},
    {"guide_model_step_weight", &Value_Table::guide_model_step_weight},
    {"init_player_theme_1", &Value_Table::init_player_theme_1},
    {"init_player_theme_2", &Value_Table::init_player_theme_2},
    {"set_in_box_count_1", &Value_Table::set_in_box_count_1},
    {"set_in_box_count_2", &Value_Table::set_in_box_count_2},
    {"player_lvup_default", &Value_Table::player_lvup_default},
    {"paid_spin_reward", &Value_Table::paid_spin_reward},
    {"power_first_free", &Value_Table::power_first_free},
    {"day_power_first_free", &Value_Table::day_power_first_free},
    {"init_player_power", &Value_Table::init_player_power},
    {"diamond_exchange_coin", &Value_Table::diamond_exchange_coin},
    {"diamond_exchange_icon", &Value_Table::diamond_exchange_icon},
    {"diamond_exchange_banner", &Value_Table::diamond_exchange_banner},
    {"diamond_exchange_background", &Value_Table::diamond_exchange_background},
    {"diamond_exchange_drawing", &Value_Table::diamond_exchange_drawing},
    {"diamond_exchange_effect", &Value_Table::diamond_exchange_effect},
    {"diamond_exchange_table", &Value_Table::diamond_exchange_table},
    {"diamond_exchange_tray", &Value_Table::diamond_exchange_tray},
}};

struct RarityStyle {
    const char* name;
    const char* color;
};

// NONE, or a value outside the enum, gets two empty strings. The pointers refer to string
// literals, so they stay valid for the whole run.
RarityStyle styleOf(ModelRarity rarity) {
    switch (rarity) {
    case ModelRarity::R:
        return {"R", "#129AE0"};
    case ModelRarity::SR:
        return {"SR", "#E012C5"};
    case ModelRarity::SSR:
        return {"SSR", "#ECA830"};
    case ModelRarity::UR:
        return {"UR", "#FF0054"};
    case ModelRarity::NONE:
        break;
    }
    return {"", ""};
}

} // namespace

bool Value_Table::FillData() {
    // The rows must be in place first, since the loop below looks them up by key.
    Table<Value_TableItem>::FillData();
    // The member's present value is the default, so a missing or malformed row leaves it as it
    // was. On a second fill that is the value from the earlier one.
    for (const auto& [key, member] : kMembers) this->*member = ParseInt(key, this->*member);
    return true;
}

// The pointer leads into the row itself and must not outlive it. Null means there is no such row,
// which differs from a row with an empty value.
const std::string* Value_Table::valueText(const std::string& key) {
    const Value_TableItem* row = (*this)[key];
    return row == nullptr ? nullptr : &row->value;
}

// Accepts null for a missing row and logs an empty value in its place.
void Value_Table::parseFailed(const std::string& key, const std::string* text) {
    engine::Debug::LogError("Value Table Pirse  error. id:" + key +
                            ".value:" + LogMask::Excerpt(text ? *text : std::string()));
}

int Value_Table::ParseInt(const std::string& key, int defaultValue) {
    const std::string* text = valueText(key);
    std::string error;
    // A missing row skips the parser, so a missing row and a malformed number both end in the
    // report and the default below.
    auto value = text ? CellParser::Int32(*text, error) : std::nullopt;
    if (value) return *value;
    parseFailed(key, text);
    return defaultValue;
}

float Value_Table::ParseFloat(const std::string& key, float defaultValue) {
    const std::string* text = valueText(key);
    std::string error;
    auto value = text ? CellParser::Float(*text, error) : std::nullopt;
    if (value) return *value;
    parseFailed(key, text);
    return defaultValue;
}

std::string Value_Table::ParseString(const std::string& key, const std::string& defaultValue) {
    const std::string* text = valueText(key);
    // Any text counts, even an empty one; the default is for a missing row only.
    if (text) return *text;
    parseFailed(key, text);
    return defaultValue;
}

// Each bound belongs to the higher rarity: with bounds 100, 200 and 300, a count of 99 is R, 100
// is SR and 300 is UR. The bounds have to ascend, as the first match wins. NONE is never returned.
ModelRarity Value_Table::rarityOf(int pieceCount) const {
    if (pieceCount < model_piece_count_1) return ModelRarity::R;
    if (pieceCount < model_piece_count_2) return ModelRarity::SR;
    if (pieceCount < model_piece_count_3) return ModelRarity::SSR;
    return ModelRarity::UR;
}

// Hands out the enum's numeric value, so reordering ModelRarity changes what callers receive.
int Value_Table::GetModelQuality(int pieceCount) const { return static_cast<int>(rarityOf(pieceCount)); }

// A piece count is first turned into a rarity by the loaded bounds, so the result depends on
// FillData having run; the overload that takes a rarity does not.
std::string Value_Table::GetModelRarityName(int pieceCount) const { return GetModelRarityName(rarityOf(pieceCount)); }
std::string Value_Table::GetModelRarityName(ModelRarity rarity) { return styleOf(rarity).name; }
std::string Value_Table::GetModelRarityColor(int pieceCount) const { return GetModelRarityColor(rarityOf(pieceCount)); }
std::string Value_Table::GetModelRarityColor(ModelRarity rarity) { return styleOf(rarity).color; }

} // namespace Game
