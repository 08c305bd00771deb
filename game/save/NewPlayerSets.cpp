/*
 * Looks up both starting sets and their models in the tables and reports at most one table as
 * lacking rows.
 */
#include "game/save/NewPlayerSets.h"

namespace Game {

std::vector<TableFault> NewPlayerSets::TablesLackingRows(TableMgr& tables) {
    bool setRow = false;
    bool modelRow = false;
    for (std::int32_t setId : {first, second}) {
        const Set_TableItem* set = tables.setTable.GetItemByID(setId);
        // One set is enough: if only 1002 has a row and that row's model exists, the result is an
        // empty list.
        setRow = setRow || set != nullptr;
        modelRow = modelRow || (set && tables.modelTable.GetItemByID(set->model) != nullptr);
    }
    std::vector<TableFault> faults;
    if (!setRow)
        faults.push_back({"Table/Set", false});
    else if (!modelRow)
        faults.push_back({"Table/Model", false}); // only when the sets are there to point at it
    return faults;
}

} // namespace Game
