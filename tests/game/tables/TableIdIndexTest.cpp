/*
 * Runs TableIdIndex against known answers. The index takes positions, and the idAt callback turns
 * a position back into its id, so the ids vector has to stay unchanged while the index is in use.
 * One test drives it with random steps next to a std::map, the other walks through the empty,
 * filled and cleared states by hand.
 */
#include "game/tables/TableIdIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Game::TableIdIndex;

// Inserts and erases at random, checked against a map after every step: ids are found at the
// position they were stored under, erased ones are gone and the others survive the gaps closed.
TEST(TableIdIndex, AgreesWithAMapThroughInsertsAndErases) {
    // A fixed seed repeats the same steps on every run, so a step number in a failure message can
    // be reached again.
    std::mt19937 random(7);
    std::vector<std::string> ids; // position -> id
    // 37 and 1000 share no factor, so the 600 ids are all different: i = 28 gives 1036 % 1000,
    // which is "id36". A repeated id would have two positions and break the comparison with the
    // map.
    for (int i = 0; i < 600; ++i) ids.push_back("id" + std::to_string(i * 37 % 1000));
    auto idAt = [&ids](std::size_t at) { return std::string_view(ids[at]); };
    TableIdIndex index;
    std::map<std::string, std::size_t> expected;
    for (int step = 0; step < 4000; ++step) {
        const std::size_t at = random() % ids.size();
        const std::string& id = ids[at];
        if (random() % 3 == 0) {
            EXPECT_EQ(index.Erase(id, idAt), expected.erase(id) == 1) << "step " << step;
        } else {
            const bool added = expected.try_emplace(id, at).second;
            EXPECT_EQ(index.Insert(id, at, idAt), added) << "step " << step;
        }
        ASSERT_EQ(index.Count(), expected.size());
        // Looking up all 600 ids is done on every 50th step; the return values and the count are
        // compared on the steps between as well.
        if (step % 50 != 0) continue;
        for (std::size_t each = 0; each < ids.size(); ++each) {
            auto found = expected.find(ids[each]);
            ASSERT_EQ(index.Find(ids[each], idAt), found == expected.end() ? TableIdIndex::npos : found->second)
                << ids[each] << " at step " << step;
        }
    }
}

TEST(TableIdIndex, EmptyAndClearedIndexesFindNothing) {
    std::vector<std::string> ids{"a", "b"};
    auto idAt = [&ids](std::size_t at) { return std::string_view(ids[at]); };
    TableIdIndex index;
    EXPECT_EQ(index.Find("a", idAt), TableIdIndex::npos);
    EXPECT_FALSE(index.Erase("a", idAt));
    ASSERT_TRUE(index.Insert("a", 0, idAt));
    ASSERT_TRUE(index.Insert("b", 1, idAt));
    EXPECT_EQ(index.Find("b", idAt), 1u);
    index.Clear();
    EXPECT_EQ(index.Find("a", idAt), TableIdIndex::npos);
    // Inserting "a" again succeeds because Clear dropped the earlier entry; a leftover one would
    // make Insert return false.
    EXPECT_TRUE(index.Insert("a", 0, idAt));
}

} // namespace
