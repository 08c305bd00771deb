#pragma once

#include "game/core/list/ListSectionRange.h"

#include <cstdint>
#include <vector>

namespace Game {

// Maps the flat rows of a looping list view onto collapsible sections.
class ListSectionIndexer {
public:
    void AddSection(int32_t childCount, bool expanded = true);
    void Clear();

    int32_t SectionCount() const;
    ListSectionRange* GetSection(int32_t index);

    void SetChildCount(int32_t index, int32_t count);
    void SetExpanded(int32_t index, bool expanded);
    void ToggleExpanded(int32_t index);
    bool IsExpanded(int32_t index) const;

    int32_t GetTotalRowCount();
    ListSectionRange* FindSection(int32_t row);

    // Section found by the previous lookup, or none.
    const ListSectionRange* LastHit() const;

private:
    bool IsValidIndex(int32_t index) const;
    void RecomputeIfDirty();
    ListSectionRange* BisectSections(int32_t row);

    std::vector<ListSectionRange> sections_;
    int32_t lastHit_ = -1;
    bool dirty_ = true;
};

} // namespace Game
