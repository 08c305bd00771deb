/*
 * Pins the text form of Guid in both directions. Generated values are checked character by
 * character, fixed text is parsed and written back, and malformed text must be refused by Parse
 * and TryParse alike.
 */
#include "engine/text/Guid.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(Guid, NewGuidsAreLowerCaseVersion4AndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        ASSERT_EQ(text.size(), 36u);
        EXPECT_EQ(text[14], '4') << text;
        // Index 19 opens the fourth group and carries the variant, whose top two bits are 10, so
        // the digit lies between 8 and b.
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        for (std::size_t j = 0; j < text.size(); ++j) {
            const bool hyphen = j == 8 || j == 13 || j == 18 || j == 23;
            EXPECT_TRUE(hyphen ? text[j] == '-' : std::string("0123456789abcdef").find(text[j]) != std::string::npos)
                << text;
        }
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(Guid, ParseAcceptsEitherCaseAndWritesLowerCase) {
    const auto parsed = Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_EQ(parsed.Value().ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(parsed.Value(), Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e").Value());
    // Bytes follow the order of the text: the leading "0F" is byte 0. A layout that swapped the
    // first group would give 0x5B here.
    EXPECT_EQ(parsed.Value().Bytes()[0], 0x0F);
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
    const Guid made = Guid::NewGuid();
    EXPECT_EQ(Guid::Parse(made.ToString()).Value(), made);
}

TEST(Guid, ParseRejectsMalformedText) {
    const char* cases[] = {"",
                           "0f8fad5b-d9cb-469f-a165-70867728950",
                           "0f8fad5b-d9cb-469f-a165-70867728950e0",
                           "0f8fad5bd-9cb-469f-a165-70867728950e",
                           "0f8fad5b-d9cb-469f-a165_70867728950e",
                           "0f8fad5g-d9cb-469f-a165-70867728950e",
                           "{0f8fad5b-d9cb-469f-a165-70867728950}",
                           "0f8fad5b0d9cb0469f0a165070867728950e"};
    for (const char* text : cases) {
        Guid out = Guid::NewGuid();
        // A failed TryParse must leave its output alone. Starting from a generated value rather
        // than a zero one makes even a reset to zero show up.
        const Guid before = out;
        EXPECT_FALSE(Guid::Parse(text)) << text;
        EXPECT_FALSE(Guid::TryParse(text, out)) << text;
        EXPECT_EQ(out, before);
    }
}

} // namespace
} // namespace engine
