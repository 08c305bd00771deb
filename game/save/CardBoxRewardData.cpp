/*
 * Converts one card pick to and from a JSON object; unknown keys are skipped, and a missing key
 * leaves its field as it was.
 */
#include "game/save/CardBoxRewardData.h"

#include "game/save/CardBoxRewardKeys.h"

namespace Game {

engine::Json CardBoxRewardData::ToJson() const {
    engine::Json json = engine::Json::object();
    json[CardBoxRewardKeys::rewardType] = rewardType;
    json[CardBoxRewardKeys::rewardCount] = rewardCount;
    return json;
}

bool CardBoxRewardData::FromJson(const engine::Json& json) {
    // Anything but an object changes nothing and still counts as success.
    if (!json.is_object()) return true;
    for (const auto& member : json.items()) {
        if (member.key() == CardBoxRewardKeys::rewardType) rewardType = engine::AsInt(member.value());
        else if (member.key() == CardBoxRewardKeys::rewardCount) rewardCount = engine::AsInt(member.value());
    }
    return true;
}

} // namespace Game
