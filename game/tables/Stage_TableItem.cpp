/*
 * Parses the animation list of a stage after its cells are filled.
 */
#include "game/tables/Stage_TableItem.h"

namespace Game {

// "101||x|7" gives {101, -1, 7}.
void Stage_TableItem::Init() { m_AnimArr = SpliteToInts(anims, {"|"}, -1); }

} // namespace Game
