/*
 * Links a model id to its part count and brick text in four plain columns. Model_TableItem::stage
 * looks up a row here by the model's own id.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// Part count and brick ids (separated by ",") of a model.
class ModelStageBricksCfg_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &ModelStageBricksCfg_TableItem::id, "id");
        table.addField(this, &ModelStageBricksCfg_TableItem::stage, "stage");
        table.addField(this, &ModelStageBricksCfg_TableItem::modelname, "modelname");
        table.addField(this, &ModelStageBricksCfg_TableItem::bricks, "bricks");
    }

    int id = 0;
    // The value Model_TableItem::stage returns; 0 there can also mean that no row was found.
    int stage = 0;
    std::string modelname;
    // Left unsplit, so users of the ids have to separate them.
    std::string bricks;
};

} // namespace Game
