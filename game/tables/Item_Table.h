#pragma once

#include "game/tables/Item_TableItem.h"
#include "game/tables/Table.h"

namespace Game {

// Items by id; the plain table fill.
class Item_Table : public Table<Item_TableItem> {};

} // namespace Game
