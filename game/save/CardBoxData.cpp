#include "game/save/CardBoxData.h"

#include "game/tables/TableMgr.h"

namespace Game {

bool CardBoxData::CanLevelUp() const {
    TableMgr* tables = TableMgr::Instance();
    const CardBox_TableItem* row = tables ? tables->cardBoxTable.GetItemByID(cardBoxLevel) : nullptr;
    // A level without a row cannot be completed.
    return row != nullptr && cardBoxHaveCount >= row->levelup;
}

} // namespace Game
