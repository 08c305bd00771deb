#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A model the player builds; its id is the id of the set that carries it.
class Model_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Model_TableItem::id, "id");
        table.addField(this, &Model_TableItem::tid_name, "tid_name");
        table.addField(this, &Model_TableItem::tid_desc, "tid_desc");
        table.addField(this, &Model_TableItem::model, "model");
        table.addField(this, &Model_TableItem::cover, "cover");
        table.addField(this, &Model_TableItem::finishPic, "finishPic");
        table.addField(this, &Model_TableItem::count, "count");
        table.addField(this, &Model_TableItem::step, "step");
        table.addField(this, &Model_TableItem::scaleMap, "scaleMap");
        table.addField(this, &Model_TableItem::scaleTile, "scaleTile");
        table.addField(this, &Model_TableItem::packCount, "packCount");
        table.addField(this, &Model_TableItem::theme, "theme");
        table.addField(this, &Model_TableItem::tag, "tag");
    }
    // Part count: the stage of the ModelStageBricksCfg row of the same id, 0 without one.
    int stage() const;

    int id = 0;
    std::string tid_name;
    std::string tid_desc;
    std::string model;
    std::string cover;
    std::string finishPic;
    int count = 0;
    int step = 0;
    float scaleMap = 0.0f;
    float scaleTile = 0.0f;
    int packCount = 0;
    std::string box;
    int theme = 0;
    int tag = 0;
};

} // namespace Game
