/*
 * Checks a wrapper that reads through to a std::map it refers to and throws std::logic_error on
 * writes. The map itself stays writable, so changes made to it directly show up in the view.
 */
#include "game/core/records/ReadOnlyDictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace Game {
namespace {

TEST(ReadOnlyDictionaryTest, ReadsForwardToTheWrappedDictionary) {
    std::map<std::string, int> wrapped{{"a", 1}};
    const ReadOnlyDictionary<std::string, int> view(wrapped);
    wrapped["b"] = 2; // added after the view was made
    EXPECT_EQ(view.Count(), 2u);
    EXPECT_EQ(view["b"], 2);
    EXPECT_TRUE(view.ContainsKey("b"));
    int value = 0;
    // The key's presence is the return value; the found entry goes to the second argument.
    EXPECT_TRUE(view.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(view.TryGetValue("z", value));
    EXPECT_TRUE(view.Contains({"a", 1}));
    // An entry matches just when both key and value do.
    EXPECT_FALSE(view.Contains({"a", 2}));
    // Keys and values come in the map's key order, so the two lists line up by index.
    EXPECT_EQ(view.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(view.Values(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(view.IsReadOnly());
}

TEST(ReadOnlyDictionaryTest, WritesRaiseAndLeaveEntries) {
    std::map<std::string, int> wrapped{{"a", 1}, {"b", 2}};
    ReadOnlyDictionary<std::string, int> view(wrapped);
    try {
        view.Clear();
        // Reached if Clear doesn't throw. The explicit try block is there to check the message;
        // the later writes check the type alone.
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "This dictionary is read-only");
    }
    EXPECT_THROW(view.Set("a", 5), std::logic_error);
    EXPECT_THROW(view.Add("c", 3), std::logic_error);
    EXPECT_THROW(view.Add({"c", 3}), std::logic_error);
    EXPECT_THROW(view.Remove("a"), std::logic_error);
    // Spelling out the pair type picks the overload that takes an entry rather than a key.
    EXPECT_THROW(view.Remove(std::pair<const std::string, int>{"a", 1}), std::logic_error);
    EXPECT_EQ(wrapped, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

} // namespace
} // namespace Game
