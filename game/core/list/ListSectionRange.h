#pragma once

#include <cstdint>

namespace Game {

// One collapsible section of a flat list: a header row followed by its child rows.
class ListSectionRange {
public:
    ListSectionRange(int32_t sectionIndex, int32_t childCount, bool expanded);

    int32_t GetChildIndex(int32_t row) const;
    bool IsChildRow(int32_t row) const;
    bool Contains(int32_t row) const;

    int32_t sectionIndex;
    int32_t childCount;
    bool expanded = true;
    int32_t beginRow = 0;
    int32_t endRow = 0;
};

} // namespace Game
