/*
 * Checks the JSON layer from text to value and back. ParseJson gives a result that holds either a
 * Json or an error, KindOf tells which kind a number took, the As functions, get and TryGet read
 * it with strict type rules, and WriteJson turns it back into text. Most tests go through the
 * Parsed helper, while those on failing text call ParseJson directly to look at the error.
 * Comparing written text also checks member order, which a comparison of single values would miss.
 */
#include "engine/text/Json.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Reports a failed parse but still returns, giving a null Json in place of the value, so one bad
// text does not end a test that loops over many.
Json Parsed(std::string_view text) {
    auto result = ParseJson(text);
    EXPECT_TRUE(result.IsOk()) << text << ": " << result.Error();
    return result.ValueOr(Json());
}

struct KindCase {
    const char* text;
    JsonKind kind;
};

TEST(Json, NumberKindsFollowTheirTextAndRange) {
    // A whole number takes the narrowest kind that holds it: Int up to 2147483647, Long up to
    // 9223372036854775807, then Double. A fraction or exponent makes it Double whatever its value,
    // so "1e2" is not an Int.
    const KindCase cases[] = {
        {"0", JsonKind::Int},
        {"-0", JsonKind::Int},
        {"2147483647", JsonKind::Int},
        {"-2147483648", JsonKind::Int},
        {"2147483648", JsonKind::Long},
        {"-2147483649", JsonKind::Long},
        {"9223372036854775807", JsonKind::Long},
        {"-9223372036854775808", JsonKind::Long},
        {"9223372036854775808", JsonKind::Double},
        {"123456789012345678901234567890", JsonKind::Double},
        {"-123456789012345678901234567890", JsonKind::Double},
        {"1.0", JsonKind::Double},
        {"1e2", JsonKind::Double},
        {"-0.5", JsonKind::Double},
        {"true", JsonKind::Bool},
        {"null", JsonKind::Null},
        {"\"7\"", JsonKind::String},
        {"[]", JsonKind::Array},
        {"{}", JsonKind::Object},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindOf(Parsed(c.text)), c.kind) << c.text;
    }
}

TEST(Json, KindsOfValuesBuiltInCode) {
    EXPECT_EQ(KindOf(Json(5)), JsonKind::Int);
    EXPECT_EQ(KindOf(Json(std::int64_t{1} << 40)), JsonKind::Long);
    // The kind follows the value rather than the C++ type: an unsigned 5 still counts as Int.
    EXPECT_EQ(KindOf(Json(5u)), JsonKind::Int);
    EXPECT_EQ(KindOf(Json(2.0)), JsonKind::Double);
    EXPECT_EQ(KindOf(Json(1.5f)), JsonKind::Double);
}

TEST(Json, WideningReadsSucceed) {
    const Json intValue = Parsed("7");
    EXPECT_EQ(AsInt(intValue), 7);
    EXPECT_EQ(AsLong(intValue), 7);
    EXPECT_EQ(AsDouble(intValue), 7.0);
    EXPECT_EQ(AsLong(Parsed("4294967296")), 4294967296LL);
    EXPECT_EQ(AsDouble(Parsed("4294967296")), 4294967296.0);
    EXPECT_EQ(AsFloat(Parsed("0.25")), 0.25f);
    EXPECT_EQ(intValue.get<double>(), 7.0);
    EXPECT_EQ(intValue.get<std::int64_t>(), 7);
}

TEST(Json, WrongKindsRaiseJsonTypeError) {
    const Json doubleValue = Parsed("2.5");
    const Json longValue = Parsed("4294967296");
    const Json one = Parsed("1");
    const Json text = Parsed("\"5\"");
    EXPECT_THROW(AsInt(doubleValue), JsonTypeError);
    EXPECT_THROW(AsLong(doubleValue), JsonTypeError);
    // 3.0 has a whole value but was written with a fraction, so its kind is Double and integer
    // reads refuse it.
    EXPECT_THROW(AsInt(Parsed("3.0")), JsonTypeError);
    EXPECT_THROW(AsInt(longValue), JsonTypeError);
    EXPECT_THROW(AsBool(one), JsonTypeError);
    EXPECT_THROW(AsString(one), JsonTypeError);
    EXPECT_THROW(AsInt(text), JsonTypeError);
    EXPECT_THROW(AsDouble(text), JsonTypeError);
    EXPECT_THROW(AsDouble(Json()), JsonTypeError);
    EXPECT_THROW(AsArray(Parsed("{}")), JsonTypeError);
    EXPECT_THROW(AsObject(Parsed("[]")), JsonTypeError);
    // This is one past the 64-bit maximum, so it was read as Double, and AsLong must throw rather
    // than clamp or wrap.
    EXPECT_THROW(AsLong(Parsed("9223372036854775808")), JsonTypeError);
}

TEST(Json, NlohmannConversionsFollowTheSameRules) {
    const Json doubleValue = Parsed("2.5");
    EXPECT_THROW(doubleValue.get<int>(), JsonTypeError);
    EXPECT_THROW(Parsed("true").get<int>(), JsonTypeError);
    EXPECT_THROW(Parsed("1").get<bool>(), JsonTypeError);
    // Narrowing is checked against the target type: 300 exceeds the int8 maximum of 127 and must
    // not wrap to 44.
    EXPECT_THROW(Parsed("300").get<std::int8_t>(), JsonTypeError);
    EXPECT_THROW(Parsed("-1").get<unsigned>(), JsonTypeError);
    // The rule reaches into containers, where a single element of the wrong kind fails the whole
    // read.
    EXPECT_THROW(Parsed("[1, 2.5]").get<std::vector<int>>(), JsonTypeError);
    EXPECT_THROW(Parsed("{\"a\":1}").get<std::vector<int>>(), JsonTypeError);
    EXPECT_THROW(Parsed("1").get<std::string>(), JsonTypeError);
    EXPECT_EQ(Parsed("[1, 2]").get<std::vector<int>>(), (std::vector<int>{1, 2}));
    int implicitRead = 0;
    EXPECT_THROW(implicitRead = doubleValue, JsonTypeError);
    // The conversion throws before the assignment happens, so the variable keeps its old value.
    EXPECT_EQ(implicitRead, 0);
}

TEST(Json, MembersKeepInsertionOrderAndWriterIsCompact) {
    Json record = Json::object();
    record["setID"] = 5;
    record["modelIndex"] = 2;
    record["alpha"] = Json::array({1, 2});
    // nlohmann turns a braced list into an object when each element is a pair that starts with a
    // string; otherwise it would become an array.
    record["nested"] = {{"z", true}, {"a", "x"}};
    // Assigning to an existing name changes the value only, so setID is still written first.
    record["setID"] = 6;
    EXPECT_EQ(WriteJson(record), R"({"setID":6,"modelIndex":2,"alpha":[1,2],"nested":{"z":true,"a":"x"}})");

    // In a raw string the backslash reaches the parser, which decodes the escape. The writer then
    // emits the character itself as UTF-8, not as an escape.
    const std::string text = R"({"b":1,"a":[1.5,-2,"\u00e9"],"c":{"y":null,"x":false}})";
    EXPECT_EQ(WriteJson(Parsed(text)), R"({"b":1,"a":[1.5,-2,"é"],"c":{"y":null,"x":false}})");
}

TEST(Json, ReadingKeepsFileOrderAndARepeatedNameKeepsItsFirstPlaceWithTheLastValue) {
    // "z" occurs twice: the output keeps it in front of "a", where it first stood, but with the
    // later value [5].
    const Json read = Parsed(R"({"z":1,"a":{"k":[{"q":2,"p":3}],"k2":4},"z":[5],"m":"\ud83d\ude00"})");
    EXPECT_EQ(WriteJson(read), "{\"z\":[5],\"a\":{\"k\":[{\"q\":2,\"p\":3}],\"k2\":4},\"m\":\"\xf0\x9f\x98\x80\"}");
    const std::string text =
        R"([0,-0,4294967295,4294967296,-2147483649,18446744073709551615,18446744073709551616,0.1,1e2])";
    // nlohmann's own parser serves as the reference here, so numbers around the 32-bit and 64-bit
    // edges must come out exactly as it would write them.
    EXPECT_EQ(WriteJson(Parsed(text)), WriteJson(Json::parse(text)));
}

TEST(Json, DoublesKeepTheirKindThroughText) {
    const Json value = Parsed(WriteJson(Json(5.0)));
    // The ".0" is what keeps the kind: written as plain 5, the value would read back as Int.
    EXPECT_EQ(WriteJson(Json(5.0)), "5.0");
    EXPECT_EQ(KindOf(value), JsonKind::Double);
    EXPECT_EQ(KindOf(Parsed(WriteJson(Json(std::int64_t{1} << 40)))), JsonKind::Long);
}

TEST(Json, WriterReplacesInvalidUtf8) {
    // The literal is split because a hex escape takes in every hex digit after it, and "b" is one.
    // The byte 0xFF never occurs in UTF-8, so the writer puts U+FFFD (EF BF BD) in its place.
    const Json value = std::string("a\xff"
                                   "b");
    EXPECT_EQ(WriteJson(value), "\"a\xEF\xBF\xBD"
                                "b\"");
}

TEST(Json, TryGetReadsOnlyMatchingMembers) {
    const Json object = Parsed(R"({"i":3,"d":1.5,"s":"t","b":true,"l":8589934592})");
    int i = -1;
    double d = -1;
    std::string s = "keep";
    bool b = false;
    EXPECT_TRUE(TryGet(object, "i", i));
    EXPECT_EQ(i, 3);
    EXPECT_TRUE(TryGet(object, "i", d));
    EXPECT_EQ(d, 3.0);
    EXPECT_TRUE(TryGet(object, "b", b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(TryGet(object, "d", i));
    // 8589934592 is 2^33, a Long, so it does not fit the int and the read must fail without
    // truncating.
    EXPECT_FALSE(TryGet(object, "l", i));
    EXPECT_FALSE(TryGet(object, "missing", s));
    EXPECT_FALSE(TryGet(object, "i", s));
    EXPECT_FALSE(TryGet(Parsed("[1]"), "i", i));
    // Three failed reads had i as their target and two had s. Both still hold what they held
    // before, so a caller can preset a default.
    EXPECT_EQ(i, 3);
    EXPECT_EQ(s, "keep");
    EXPECT_EQ(FindMember(object, "s")->get<std::string>(), "t");
    EXPECT_EQ(FindMember(object, "x"), nullptr);
}

TEST(Json, MalformedTextFailsWithADescription) {
    // Nesting this deep could exhaust the stack of a recursive parser; it has to come back as an
    // ordinary error.
    const std::string deepArrays(100000, '[');
    std::string deepObjects;
    for (int i = 0; i < 100000; ++i) {
        deepObjects += "{\"a\":";
    }
    // These brackets are balanced, so depth is the only reason to fail. The test therefore relies
    // on kMaxJsonDepth being below 600.
    const std::string closedDeep = std::string(600, '[') + std::string(600, ']');
    const std::string cases[] = {
        "",       "{",    "{\"a\":",  "[1,2",  "\"abc", "{\"a\" 1}", "tru",     "[1,]",     "{\"a\":1,}", "1e400",
        "-1e400", "\xff", "\"\xc3\"", "[1] 2", "01",    "\"\\u12\"", "{'a':1}", deepArrays, deepObjects,  closedDeep,
    };
    for (const auto& text : cases) {
        const auto result = ParseJson(text);
        EXPECT_FALSE(result.IsOk()) << text.substr(0, 20);
        EXPECT_FALSE(result.Error().empty());
    }
    // Asking a failed result for its value throws instead of returning a default.
    EXPECT_THROW(ParseJson("[").Value(), ResultError);
}

struct ReadCase {
    std::string text;
    const char* written; // nullptr: the text fails
};

TEST(Json, EdgesOfTheTextReadTheSameWhateverTheirSize) {
    // 40 members under 30 names, the last ten repeating names 20 to 29, read once as simdjson reads them and once as
    // the event reader does, which reads integers too large for 64 bits.
    std::string many;
    // For i from 30 to 39 the name is i - 10, so k20 is written first with 20 and again with 30.
    for (int i = 0; i < 40; ++i) many += "\"k" + std::to_string(i < 30 ? i : i - 10) + "\":" + std::to_string(i) + ",";
    std::string manyWritten;
    // Expected text: each name once, in its first place, with the last value. k19 keeps 19, while
    // k20 holds 30.
    for (int i = 0; i < 30; ++i)
        manyWritten += "\"k" + std::to_string(i) + "\":" + std::to_string(i < 20 ? i : i + 10) + ",";
    const std::string manyMembers = "{" + many + "\"big\":1}";
    const std::string manyMembersWritten = "{" + manyWritten + "\"big\":1}";
    const std::string manyMembersWide = "{" + many + "\"big\":123456789012345678901234567890}";
    const std::string manyMembersWideWritten = "{" + manyWritten + "\"big\":1.2345678901234568e+29}";
    // A number too small for a double reads as 0.0, though one too large is an error. Half of a
    // surrogate pair, a byte order mark and a raw control character inside a string are refused.
    const ReadCase cases[] = {
        {" \t\r\n[1] \n", "[1]"},
        {"\"a\\u0000b\"", "\"a\\u0000b\""},
        {"[-0.0,1e-400,-9223372036854775809]", "[-0.0,0.0,-9.223372036854776e+18]"},
        {"\"\\ud83d\\ude00\"", "\"\xf0\x9f\x98\x80\""},
        {"\"\\ud800\"", nullptr},
        {"\"\\ud800x\"", nullptr},
        {"\xef\xbb\xbf{}", nullptr},
        {"\"\x01\"", nullptr},
        {"{\"a\":1 \"b\":2}", nullptr},
        {"nul", nullptr},
        {manyMembers, manyMembersWritten.c_str()},
        {manyMembersWide, manyMembersWideWritten.c_str()},
    };
    for (const auto& c : cases) {
        const auto result = ParseJson(c.text);
        if (c.written == nullptr) {
            EXPECT_FALSE(result.IsOk()) << c.text;
        } else {
            ASSERT_TRUE(result.IsOk()) << c.text << ": " << result.Error();
            EXPECT_EQ(WriteJson(result.Value()), c.written) << c.text;
        }
    }
}

TEST(Json, NestingUpToTheLimitParses) {
    // Exactly the limit must still parse, which fixes the bound as inclusive.
    const std::string text = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_TRUE(ParseJson(text).IsOk());
    // Brackets inside strings are plain text; counted as structure, they would never be closed.
    EXPECT_TRUE(ParseJson(R"(["[[[[", "{{{{"])").IsOk());
}

} // namespace
} // namespace engine
