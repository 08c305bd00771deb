/*
 * Maps flat list rows onto sections, where a section takes one header row plus, while expanded,
 * one row per child. The tests share three sections: 3 children expanded (rows 0 to 3), 2 children
 * collapsed (row 4) and an empty expanded one (row 5). They look rows up, change a section and
 * check that later sections move and that the remembered last hit follows the layout.
 */
#include "game/core/list/ListSectionIndexer.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

class ListSectionIndexerTest : public ::testing::Test {
protected:
    void SetUp() override {
        indexer.AddSection(3, true);
        indexer.AddSection(2, false);
        indexer.AddSection(0, true);
    }
    ListSectionIndexer indexer;
};

TEST_F(ListSectionIndexerTest, RowsOfExpandedCollapsedAndEmptySections) {
    EXPECT_EQ(indexer.GetTotalRowCount(), 6);
    struct Case {
        int row;
        int section;
        bool child;
        int childIndex;
    };
    // A header row is no child and gives child index -1; child indices count from the row after
    // the header, so row 3 in section 0 is child 2.
    const Case cases[] = {
        {0, 0, false, -1}, {1, 0, true, 0}, {3, 0, true, 2}, {4, 1, false, -1}, {5, 2, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ListSectionRange* section = indexer.FindSection(c.row);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->sectionIndex, c.section);
        EXPECT_EQ(section->IsChildRow(c.row), c.child);
        EXPECT_EQ(section->GetChildIndex(c.row), c.childIndex);
    }
    EXPECT_EQ(indexer.FindSection(6), nullptr);
    EXPECT_EQ(indexer.FindSection(-1), nullptr);
}

TEST_F(ListSectionIndexerTest, ToggleMovesLaterSections) {
    // Opening section 1 adds its two child rows, so it covers rows 4 to 6 and the empty section
    // moves from row 5 to row 7.
    indexer.ToggleExpanded(1);
    EXPECT_TRUE(indexer.IsExpanded(1));
    EXPECT_EQ(indexer.GetTotalRowCount(), 8);
    ListSectionRange* third = indexer.FindSection(7);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->sectionIndex, 2);
    // endRow is inclusive: a section with just a header begins and ends on the same row.
    EXPECT_EQ(third->beginRow, 7);
    EXPECT_EQ(third->endRow, 7);
}

TEST_F(ListSectionIndexerTest, ChildCountChangeRecomputesRows) {
    // Looking a row up first means the count change has to replace a layout already in use.
    ASSERT_NE(indexer.FindSection(5), nullptr);
    // Section 0 shrinks to rows 0 and 1, section 1 takes row 2 and section 2 row 3.
    indexer.SetChildCount(0, 1);
    EXPECT_EQ(indexer.GetTotalRowCount(), 4);
    EXPECT_EQ(indexer.FindSection(3)->sectionIndex, 2);
}

TEST_F(ListSectionIndexerTest, RepeatedLookupKeepsLastHit) {
    ListSectionRange* first = indexer.FindSection(1);
    EXPECT_EQ(indexer.LastHit(), first);
    EXPECT_EQ(indexer.FindSection(2), first);
    EXPECT_EQ(indexer.LastHit(), first);
    // Section 0 is expanded already, yet setting it again and asking for the row count still drops
    // the remembered hit.
    indexer.SetExpanded(0, true);
    indexer.GetTotalRowCount();
    EXPECT_EQ(indexer.LastHit(), nullptr);
}

TEST_F(ListSectionIndexerTest, InvalidIndicesAreIgnored) {
    indexer.SetExpanded(9, false);
    indexer.ToggleExpanded(-1);
    // Index 3 is one past the last section, the nearest invalid value.
    indexer.SetChildCount(3, 10);
    EXPECT_FALSE(indexer.IsExpanded(9));
    EXPECT_EQ(indexer.GetSection(3), nullptr);
    EXPECT_EQ(indexer.GetSection(-1), nullptr);
    EXPECT_EQ(indexer.GetTotalRowCount(), 6);
}

TEST_F(ListSectionIndexerTest, ClearEmptiesTheIndexer) {
    indexer.FindSection(0);
    indexer.Clear();
    EXPECT_EQ(indexer.SectionCount(), 0);
    EXPECT_EQ(indexer.GetTotalRowCount(), 0);
    EXPECT_EQ(indexer.FindSection(0), nullptr);
    EXPECT_EQ(indexer.LastHit(), nullptr);
    // Section numbering starts again at 0 after a clear.
    indexer.AddSection(1, true);
    EXPECT_EQ(indexer.GetSection(0)->sectionIndex, 0);
}

} // namespace
} // namespace Game
