/*
 * Checks that OrderedMap iterates in insertion order while still finding entries by key. The Keys
 * helper extracts the order, and the tests compare it after replacing, removing and adding again.
 */
#include "engine/text/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> Keys(const OrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

using Order = std::vector<std::string>;

TEST(OrderedMap, IteratesInInsertionOrderAndReplacingKeepsThePlace) {
    OrderedMap<std::string, int> map;
    map.Set("c", 1);
    map["a"] = 2;
    map.Set("b", 3);
    map.Set("c", 4);
    map["a"] += 10;
    EXPECT_FALSE(map.TryAdd("b", 99));
    EXPECT_EQ(Keys(map), (Order{"c", "a", "b"}));
    EXPECT_EQ(map.At("c"), 4);
    EXPECT_EQ(map.At("a"), 12);
    EXPECT_EQ(map.At("b"), 3);
}

TEST(OrderedMap, RemoveClosesTheGapAndReAddedKeysGoLast) {
    OrderedMap<std::string, int> map;
    for (const char* key : {"a", "b", "c", "d"}) {
        // Count is read before the insertion, so "a" to "d" get the values 0 to 3.
        map.Set(key, static_cast<int>(map.Count()));
    }
    EXPECT_TRUE(map.Remove("b"));
    EXPECT_FALSE(map.Remove("b"));
    map.Set("b", 7);
    EXPECT_EQ(Keys(map), (Order{"a", "c", "d", "b"}));
    EXPECT_EQ(map.At("d"), 3);
    // Removing "b" moved the later entries up. Lookup by key must follow them to their new places,
    // or it would find a neighbour or the end.
    EXPECT_EQ(map.Find("c")->second, 2);
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_EQ(map.Find("d")->second, 3);
    EXPECT_EQ(map.Count(), 3u);
}

TEST(OrderedMap, LookupsOfMissingKeys) {
    OrderedMap<int, std::string> map;
    map.Set(1, "one");
    EXPECT_TRUE(map.Contains(1));
    EXPECT_FALSE(map.Contains(2));
    EXPECT_EQ(map.Find(2), map.end());
    EXPECT_THROW(map.At(2), std::out_of_range);
    // The index operator inserts a default value for a missing key, which is why the count then
    // becomes 2.
    EXPECT_EQ(map[2], "");
    EXPECT_EQ(map.Count(), 2u);
    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_FALSE(map.Contains(1));
}

} // namespace
} // namespace engine
