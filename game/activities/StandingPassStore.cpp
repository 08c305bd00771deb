/*
 * Moves the standing pass and its carnival between their records and JSON texts in the user data
 * store. Load and Save use the same keys and store category, so a change to one side needs the
 * same change on the other. Without the store, both return and leave everything as it is.
 */
#include "game/activities/StandingPassStore.h"

#include "engine/core/Debug.h"
#include "game/core/records/JsonRecord.h"
#include "game/net/UserDataManager.h"
#include "game/save/ActivityDataKeys.h"
#include "game/save/BattlePassData.h"
#include "game/save/SpinData.h"

#include <optional>
#include <string>

namespace Game {

namespace {

// An empty text counts as nothing saved and is passed over quietly; a text that fails to parse, or
// parses to something other than an object, is logged first. Both give nullopt, so Load skips the
// record.
std::optional<engine::Json> ReadObject(const UserDataManager& store, const char* key) {
    const std::string text = store.GetString(key, "", false, StoreCategory::SetsAndActivities);
    if (text.empty()) return std::nullopt;
    engine::Result<engine::Json> parsed = engine::ParseJson(text);
    if (parsed && parsed.Value().is_object()) return parsed.Value();
    engine::Debug::LogError(std::string("Load ") + key + " error:" + text);
    return std::nullopt;
}

} // namespace

void StandingPassStore::Load(BattlePassData& pass, SpinData& carnival) {
    const UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    if (std::optional<engine::Json> json = ReadObject(*store, ActivityDataKeys::battlePassData)) {
        // The record is filled first and the end is put on top; an end that is absent or not a
        // number leaves endTime as FromJson left it.
        pass.FromJson(*json);
        // The pass record's own form has no end; the standing period needs it.
        if (const auto end = json->find(BattlePassDataKeys::endTime); end != json->end() && end->is_number())
            JsonRecord::Seconds{}.Read(*end, pass.endTime);
    }
    if (std::optional<engine::Json> json = ReadObject(*store, ActivityDataKeys::wheelDrawData))
        carnival.FromJson(*json);
}

void StandingPassStore::Save(const BattlePassData* pass, const SpinData* carnival) {
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    if (pass) {
        engine::Json json = pass->ToJson();
        // Adds the end to the record's own JSON with the converter that Load reads it by.
        JsonRecord::Seconds{}.Write(json, BattlePassDataKeys::endTime, pass->endTime);
        store->SetString(ActivityDataKeys::battlePassData, engine::WriteJson(json), false,
                         StoreCategory::SetsAndActivities);
    }
    // Each record has its own key, so saving one with null for the other leaves the other's stored
    // text untouched.
    if (carnival)
        store->SetString(ActivityDataKeys::wheelDrawData, engine::WriteJson(carnival->ToJson()), false,
                         StoreCategory::SetsAndActivities);
}

} // namespace Game
