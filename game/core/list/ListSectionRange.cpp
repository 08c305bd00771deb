/*
 * Row arithmetic for one section, whose header sits at beginRow and whose endRow is inclusive.
 */
#include "game/core/list/ListSectionRange.h"

namespace Game {

ListSectionRange::ListSectionRange(int32_t sectionIndex, int32_t childCount, bool expanded)
    : sectionIndex(sectionIndex), childCount(childCount), expanded(expanded) {}

// With beginRow 5, row 6 gives child 0, while the header row itself gives -1.
int32_t ListSectionRange::GetChildIndex(int32_t row) const { return row - beginRow - 1; }

bool ListSectionRange::IsChildRow(int32_t row) const { return row != beginRow; }

bool ListSectionRange::Contains(int32_t row) const { return beginRow <= row && row <= endRow; }

} // namespace Game
