/*
 * Writes a wheel record to a JSON object and reads it back member by member. ToJson writes each
 * listed key even at its default value, while FromJson assigns only the keys it finds and ignores
 * unknown ones, so absent members keep what they held. The key strings in the two methods must
 * stay the same.
 */
#include "game/save/SpinData.h"

#include "engine/text/NumberParse.h"
#include "game/save/RecordJson.h"

#include <string>

namespace Game {

namespace {

// JSON member names are strings, so the ids become decimal text: reward 12 with count 3 is written
// as "12": 3, and ReadRewards parses the name back.
engine::Json RewardObject(const engine::OrderedMap<std::int32_t, std::int32_t>& rewards) {
    engine::Json object = engine::Json::object();
    for (const auto& [rewardId, count] : rewards) object[std::to_string(rewardId)] = count;
    return object;
}

// Members whose name is not a decimal id are skipped; counts must be integers.
engine::OrderedMap<std::int32_t, std::int32_t> ReadRewards(const engine::Json& value) {
    engine::OrderedMap<std::int32_t, std::int32_t> rewards;
    for (const auto& [name, count] : engine::AsObject(value)) {
        int rewardId = 0;
        if (engine::TryParseInt(name, rewardId)) rewards.Set(rewardId, engine::AsInt(count));
    }
    return rewards;
}

} // namespace

engine::Json SpinData::ToJson() const {
    engine::Json json = engine::Json::object();
    json["id"] = id;
    json["spinID"] = spinID;
    json["allBuyCount"] = allBuyCount;
    json["todatSpinCount"] = todatSpinCount;
    json["endTime"] = RecordJson::Seconds(endTime);
    json["isFinish"] = isFinish;
    json["isOpen"] = isOpen;
    json["rewardIdList"] = RecordJson::IntList(rewardIdList);
    json["rewardFirstList"] = RecordJson::IntList(rewardFirstList);
    json["rewardFreeList"] = RecordJson::IntList(rewardFreeList);
    json["rewardDic"] = RewardObject(rewardDic);
    return json;
}

// A value that is not an object changes nothing and still returns true. Lists and rewards are
// replaced whole, not appended to. A list with a non-integer element throws, and members read
// before it keep their new values.
bool SpinData::FromJson(const engine::Json& json) {
    if (!json.is_object()) return true;
    for (const auto& member : json.items()) {
        const std::string& key = member.key();
        const engine::Json& value = member.value();
        if (key == "id") id = engine::AsInt(value);
        else if (key == "spinID") spinID = engine::AsInt(value);
        else if (key == "allBuyCount") allBuyCount = engine::AsInt(value);
        else if (key == "todatSpinCount") todatSpinCount = engine::AsInt(value);
        else if (key == "endTime") endTime = RecordJson::Date(value);
        else if (key == "isFinish") isFinish = engine::AsBool(value);
        else if (key == "isOpen") isOpen = engine::AsBool(value);
        else if (key == "rewardIdList") rewardIdList = RecordJson::ReadIntList(value);
        else if (key == "rewardFirstList") rewardFirstList = RecordJson::ReadIntList(value);
        else if (key == "rewardFreeList") rewardFreeList = RecordJson::ReadIntList(value);
        else if (key == "rewardDic") rewardDic = ReadRewards(value);
    }
    return true;
}

} // namespace Game
