/*
 * Fetches the part count through the shared TableMgr on each call, so that table must be filled
 * first.
 */
#include "game/tables/Model_TableItem.h"

#include "game/tables/TableMgr.h"

namespace Game {

int Model_TableItem::stage() const {
    const ModelStageBricksCfg_TableItem* config = TableMgr::Instance()->modelStageBricksCfgTable.GetItemByID(id);
    return config == nullptr ? 0 : config->stage;
}

} // namespace Game
