#include "game/save/NewPlayerSets.h"

namespace Game {

std::vector<TableFault> NewPlayerSets::TablesLackingRows(TableMgr& tables) {
    bool setRow = false;
    bool modelRow = false;
    for (std::int32_t setId : {first, second}) {
        const Set_TableItem* set = tables.setTable.GetItemByID(setId);
        setRow = setRow || set != nullptr;
        modelRow = modelRow || (set && tables.modelTable.GetItemByID(set->model) != nullptr);
    }
    std::vector<TableFault> faults;
    if (!setRow) faults.push_back({"Table/Set", false});
    if (!modelRow) faults.push_back({"Table/Model", false});
    return faults;
}

} // namespace Game
