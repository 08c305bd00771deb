/*
 * Describes one theme as a table row. CollectFields binds the columns, after which Init builds
 * rewardList from the reward text, so filling has to come first.
 */
#pragma once

#include "game/core/types/RewardItem.h"
#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// A theme of a chapter (chapter above 0) or an activity theme.
class Theme_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Theme_TableItem::id, "id");
        table.addField(this, &Theme_TableItem::tid_name, "tid_name");
        table.addField(this, &Theme_TableItem::name, "name");
        table.addField(this, &Theme_TableItem::reward, "reward");
        table.addField(this, &Theme_TableItem::chapter, "chapter");
        table.addField(this, &Theme_TableItem::themeType, "themeType");
        table.addField(this, &Theme_TableItem::rewardSeason, "rewardSeason");
        table.addField(this, &Theme_TableItem::season, "season");
    }
    void Init() override;
    // Gives the raw integer without a range check; ThemeTable::GetTypedThemes keeps just the rows
    // where it is above 0.
    int ThemeEnumType() const { return themeType; }

    int id = 0;
    std::string tid_name;
    std::string name;
    std::string reward;
    // Derived by Init from `reward`, hence not bound in CollectFields.
    std::vector<RewardItem> rewardList;
    // The key by which ThemeTable groups its rows.
    int chapter = 0;
    int themeType = 0;
    // Stays as text: Init parses `reward` but not this column.
    std::string rewardSeason;
    int season = 0;
};

} // namespace Game
