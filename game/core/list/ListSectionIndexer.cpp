/*
 * Maps flat row numbers of a sectioned list to sections. Each section takes one row of its own
 * plus its children while expanded. Edits only mark the ranges as dirty; the next row count or row
 * search recomputes them all in one pass. The last section found is remembered, so repeated
 * searches nearby skip the bisection.
 */
#include "game/core/list/ListSectionIndexer.h"

#include <cstddef>

namespace Game {

void ListSectionIndexer::AddSection(int32_t childCount, bool expanded) {
    // The count before the append is the new section's index.
    sections_.emplace_back(SectionCount(), childCount, expanded);
    dirty_ = true;
}

void ListSectionIndexer::Clear() {
    sections_.clear();
    // The remembered index would otherwise point into the emptied list.
    lastHit_ = -1;
    dirty_ = true;
}

int32_t ListSectionIndexer::SectionCount() const { return static_cast<int32_t>(sections_.size()); }

bool ListSectionIndexer::IsValidIndex(int32_t index) const { return index >= 0 && index < SectionCount(); }

ListSectionRange* ListSectionIndexer::GetSection(int32_t index) {
    return IsValidIndex(index) ? &sections_[static_cast<std::size_t>(index)] : nullptr;
}

void ListSectionIndexer::SetChildCount(int32_t index, int32_t count) {
    if (ListSectionRange* section = GetSection(index)) {
        dirty_ = true;
        section->childCount = count;
    }
}

void ListSectionIndexer::SetExpanded(int32_t index, bool expanded) {
    if (ListSectionRange* section = GetSection(index)) {
        dirty_ = true;
        section->expanded = expanded;
    }
}

void ListSectionIndexer::ToggleExpanded(int32_t index) {
    if (ListSectionRange* section = GetSection(index)) {
        dirty_ = true;
        section->expanded = !section->expanded;
    }
}

bool ListSectionIndexer::IsExpanded(int32_t index) const {
    return IsValidIndex(index) && sections_[static_cast<std::size_t>(index)].expanded;
}

int32_t ListSectionIndexer::GetTotalRowCount() {
    if (sections_.empty()) return 0;
    RecomputeIfDirty();
    return sections_.back().endRow + 1;
}

ListSectionRange* ListSectionIndexer::FindSection(int32_t row) {
    if (row < 0 || sections_.empty()) return nullptr;
    // Must come before the remembered hit is used: recomputing resets it, so it is not tested
    // against old ranges.
    RecomputeIfDirty();
    if (lastHit_ >= 0 && sections_[static_cast<std::size_t>(lastHit_)].Contains(row))
        return &sections_[static_cast<std::size_t>(lastHit_)];
    return BisectSections(row);
}

// Does not recompute, so after an edit it still gives the earlier hit until the next query.
const ListSectionRange* ListSectionIndexer::LastHit() const {
    return lastHit_ >= 0 ? &sections_[static_cast<std::size_t>(lastHit_)] : nullptr;
}

void ListSectionIndexer::RecomputeIfDirty() {
    if (!dirty_) return;
    int32_t begin = 0;
    for (ListSectionRange& section : sections_) {
        section.beginRow = begin;
        // The end row is inclusive. Sections with 3 children expanded, 2 collapsed and 1 expanded
        // get rows 0-3, 4-4 and 5-6, seven in total.
        section.endRow = begin + (section.expanded ? section.childCount : 0);
        begin = section.endRow + 1;
    }
    lastHit_ = -1;
    dirty_ = false;
}

// Works because the ranges are in ascending order without gaps. In that example, row 5 first tries
// section 1, which ends at 4, then finds section 2. A row past the end gives null and leaves the
// remembered hit as it was.
ListSectionRange* ListSectionIndexer::BisectSections(int32_t row) {
    int32_t low = 0;
    int32_t high = SectionCount() - 1;
    while (low <= high) {
        const int32_t middle = (low + high) / 2;
        ListSectionRange& section = sections_[static_cast<std::size_t>(middle)];
        if (section.Contains(row)) {
            lastHit_ = middle;
            return &section;
        }
        if (section.endRow < row)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return nullptr;
}

} // namespace Game
