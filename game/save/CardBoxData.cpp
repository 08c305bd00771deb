#include "game/save/CardBoxData.h"

#include "game/save/CardBoxKeys.h"
#include "game/tables/TableMgr.h"

namespace Game {

engine::Json CardBoxData::ToJson() const {
    engine::Json json = engine::Json::object();
    json[CardBoxKeys::cardBoxType] = cardBoxType;
    json[CardBoxKeys::cardBoxLevel] = cardBoxLevel;
    json[CardBoxKeys::cardBoxHaveCount] = cardBoxHaveCount;
    return json;
}

bool CardBoxData::FromJson(const engine::Json& json) {
    if (!json.is_object()) return true;
    for (const auto& member : json.items()) {
        if (member.key() == CardBoxKeys::cardBoxType) cardBoxType = engine::AsInt(member.value());
        else if (member.key() == CardBoxKeys::cardBoxLevel) cardBoxLevel = engine::AsInt(member.value());
        else if (member.key() == CardBoxKeys::cardBoxHaveCount) cardBoxHaveCount = engine::AsInt(member.value());
    }
    return true;
}

bool CardBoxData::CanLevelUp() const {
    TableMgr* tables = TableMgr::Instance();
    const CardBox_TableItem* row = tables ? tables->cardBoxTable.GetItemByID(cardBoxLevel) : nullptr;
    // A level without a row cannot be completed.
    return row != nullptr && cardBoxHaveCount >= row->levelup;
}

} // namespace Game
