/*
 * Checks a trie-based word filter by writing small word lists to disk and scanning short texts.
 * The fixture points the engine's content directory at a temporary folder, and LoadList writes a
 * list there and has the filter build its trie from it. Queries then walk that trie and answer
 * with UTF-16 indices, a yes or no, or a masked text. A last test outside the fixture runs against
 * the regular content directory instead.
 */
#include "game/core/words/SensitiveWordFilter.h"

#include "../LoaderModules.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace Game {
namespace {

namespace fs = std::filesystem;

// A content folder holding only the word-list resource.
class SensitiveWordFilterTest : public ::testing::Test {
protected:
    // The random suffix keeps runs from sharing a folder. Unloading after the switch drops a word
    // list cached by an earlier test, which would otherwise be served in place of the new file.
    void SetUp() override {
        previousContent_ = engine::Resources::contentDirectory();
        folder_ = fs::temp_directory_path() / ("words-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_ / "Resources" / "SensitiveWords");
        engine::Resources::SetContentDirectory(folder_.string());
        engine::Resources::UnloadUnusedAssets();
    }
    // The old directory is put back before the folder is deleted, so the engine is not left
    // pointing at a path that no longer exists.
    void TearDown() override {
        engine::Resources::SetContentDirectory(previousContent_);
        engine::Resources::UnloadUnusedAssets();
        fs::remove_all(folder_);
    }
    // Declared before filter, so the modules exist when the filter is constructed and outlive it.
    Game::Testing::LoaderModules loaders;
    // Binary mode keeps the line ends exactly as given, which the CRLF and LF tests depend on. The
    // temporary stream closes at the end of its statement, so the text is on disk before Init
    // reads it; the unload lets a second call in one test see its new list.
    void LoadList(const std::string& text) {
        std::ofstream(folder_ / "Resources" / "SensitiveWords" / "sensitivewords.txt", std::ios::binary) << text;
        engine::Resources::UnloadUnusedAssets();
        filter.Init();
    }
    // Folds "no result" and an empty result into one; tests that care about the difference call
    // FindMatches directly.
    std::vector<int32_t> Matches(const std::string& text) {
        return filter.FindMatches(text).value_or(std::vector<int32_t>{});
    }

    SensitiveWordFilter filter;
    fs::path folder_;
    std::string previousContent_;
};

// The longest word along a path wins: in "xabcx" the scan passes "ab" and goes on to "abc", giving
// 1, 2, 3. Scanning then continues behind the match, so "abab" yields two words. The blank line in
// the list must not become a word.
TEST_F(SensitiveWordFilterTest, GreedyScanReportsIndicesOfMatchedWords) {
    LoadList("ab\r\nabc\r\nbad\r\nabd\r\nbc\r\n\r\n坏人\r\n");
    struct Case {
        const char* text;
        std::vector<int32_t> indices;
    };
    const Case cases[] = {
        {"xabcx", {1, 2, 3}},   {"xabx", {1, 2}},   {"BAD", {}}, // case-sensitive
        {"so bad", {3, 4, 5}},  {"abc", {0, 1, 2}}, {"abab", {0, 1, 2, 3}},
        {"你是坏人吗", {2, 3}}, // indices are UTF-16 units
        {"😀坏人", {2, 3}},      // a surrogate pair counts two units
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Matches(c.text), c.indices);
        EXPECT_EQ(filter.ContainsSensitive(c.text), !c.indices.empty());
    }
}

// After a failed path the scan does not go back to the second character. In "abc" the c breaks
// "abd" and the scan resumes at c, so "bc" is missed. In "abbc" the second b is the breaking
// character, so it starts "bc" at index 2.
TEST_F(SensitiveWordFilterTest, FailedPartialMatchRestartsAtFailingCharacter) {
    LoadList("abd\r\nbc");
    EXPECT_EQ(Matches("abc"), std::vector<int32_t>{}); // bc starts inside the failed "ab"
    EXPECT_EQ(Matches("abbc"), (std::vector<int32_t>{2, 3}));
}

// Reaching the end of "ab" records it at once, and the try for "abcd" goes on from there. When
// that fails, the c walked over in between is not reported.
TEST_F(SensitiveWordFilterTest, ShorterWordStaysRecordedWhenLongerContinuationFails) {
    LoadList("ab\r\nabcd");
    struct Case {
        const char* text;
        std::vector<int32_t> indices;
    };
    const Case cases[] = {
        {"abcx", {0, 1}},        // abcd fails at x; ab stays
        {"abcab", {0, 1, 3, 4}}, // scan restarts at the failing a
        {"abcd", {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Matches(c.text), c.indices);
    }
}

// The return value is true when the text needed no masking and false when something was replaced.
// One mask character stands for one UTF-16 unit, so the three UTF-8 bytes of the matched character
// shrink to one and the surrogate pair behind it must survive the conversion.
TEST_F(SensitiveWordFilterTest, MaskReplacesMatchedCharacters) {
    LoadList("bad\r\n坏");
    std::string text = "so bad";
    EXPECT_FALSE(filter.MaskSensitive(text, u'*'));
    EXPECT_EQ(text, "so ***");

    std::string cjk = "坏蛋😀";
    EXPECT_FALSE(filter.MaskSensitive(cjk, u'*'));
    EXPECT_EQ(cjk, "*蛋😀");

    std::string clean = "so good";
    EXPECT_TRUE(filter.MaskSensitive(clean, u'*'));
    EXPECT_EQ(clean, "so good");
}

// A filter has no trie before Init, nor after a list of blank lines; each query must cope with the
// null root and report a text without matches.
TEST_F(SensitiveWordFilterTest, WithoutWordsNothingMatches) {
    EXPECT_FALSE(filter.ContainsSensitive("bad")); // before Init
    LoadList("\r\n\r\n");
    EXPECT_EQ(filter.root(), nullptr);
    EXPECT_FALSE(filter.ContainsSensitive("bad"));
    std::string text = "bad";
    EXPECT_TRUE(filter.MaskSensitive(text, u'*'));
    EXPECT_FALSE(filter.FindMatches("bad").has_value());
}

TEST_F(SensitiveWordFilterTest, ListWithLfLineEndsReadsAsWithCrLf) {
    // The second list mixes both line ends and has no final one. A carriage return left on a word
    // would keep it from matching.
    for (const char* list : {"bad\nabc\n\n坏人\n", "bad\r\nabc\n坏人"}) {
        SCOPED_TRACE(list);
        LoadList(list);
        EXPECT_EQ(Matches("so bad"), (std::vector<int32_t>{3, 4, 5}));
        EXPECT_EQ(Matches("xabc"), (std::vector<int32_t>{1, 2, 3}));
        EXPECT_EQ(Matches("坏人"), (std::vector<int32_t>{0, 1}));
        EXPECT_FALSE(filter.ContainsSensitive("ba"));
    }
}

// Empty text gives no value at all, not an empty vector.
TEST_F(SensitiveWordFilterTest, EmptyTextGivesNone) {
    LoadList("bad");
    EXPECT_FALSE(filter.FindMatches("").has_value());
    EXPECT_FALSE(filter.ContainsSensitive(""));
}

// The expected tree is root, b (a word end), a, then d and n in list order. The second "bad" walks
// the existing nodes and adds none.
TEST_F(SensitiveWordFilterTest, TrieSharesPrefixesAndDuplicatesBuildOnce) {
    LoadList("bad\r\nbad\r\nban\r\nb");
    const SensitiveWordNode* root = filter.root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->ch, u'R');
    EXPECT_FALSE(root->isEnd);
    ASSERT_EQ(root->children.size(), 1u);
    const SensitiveWordNode& b = *root->children[0];
    EXPECT_TRUE(b.isEnd); // the one-character word
    ASSERT_EQ(b.children.size(), 1u);
    const SensitiveWordNode& a = *b.children[0];
    ASSERT_EQ(a.children.size(), 2u);
    EXPECT_EQ(a.children[0]->ch, u'd');
    EXPECT_EQ(a.children[1]->ch, u'n');
    EXPECT_TRUE(a.children[0]->isEnd);
    EXPECT_TRUE(a.children[0]->children.empty());
}

// Called directly with no words, BuildTrie still returns a root, marked as an end; Init with only
// blank lines leaves the filter's root null instead.
TEST_F(SensitiveWordFilterTest, BuildTrieOfNoWordsLogsAndEndsAtRoot) {
    engine::Debug::LogCapture capture;
    const auto root = filter.BuildTrie({});
    EXPECT_TRUE(root->isEnd);
    EXPECT_TRUE(root->children.empty());
    EXPECT_TRUE(capture.Contains(engine::LogType::Log, "无敏感词库"));
}

TEST_F(SensitiveWordFilterTest, CharacterTests) {
    struct Case {
        char16_t in;
        bool normalized;
        char16_t after;
    };
    // Letters are accepted and lowered, and the accepted ideographs run from 0x4E00 to 0x9FA5
    // inclusive, so 0x9FA6 is refused. A refused character stays unchanged.
    const Case cases[] = {
        {u'7', false, u'7'},    {u'Q', true, u'q'},      {u'q', true, u'q'},  {0x4E00, true, 0x4E00},
        {0x9FA5, true, 0x9FA5}, {0x9FA6, false, 0x9FA6}, {u'-', false, u'-'},
    };
    for (const Case& c : cases) {
        char16_t ch = c.in;
        EXPECT_EQ(filter.NormalizeChar(ch), c.normalized) << int(c.in);
        EXPECT_EQ(ch, c.after);
    }
    struct Width {
        char16_t in;
        char16_t out;
    };
    // Full-width forms 0xFF01 to 0xFF5E move down by 0xFEE0, for example 0xFF21 - 0xFEE0 = 0x41,
    // which is A; the neighbours on both sides stay. The wide space 0x3000 is a case of its own.
    // lastChar keeps the character as it came in.
    const Width widths[] = {
        {0xFF21, u'A'},   {0x3000, u' '},   {0xFF01, u'!'}, {0xFF5E, u'~'},
        {0xFF00, 0xFF00}, {0xFF5F, 0xFF5F}, {u'x', u'x'},
    };
    for (const Width& w : widths) {
        char16_t ch = w.in;
        filter.ToHalfWidth(ch);
        EXPECT_EQ(ch, w.out) << int(w.in);
        EXPECT_EQ(filter.lastChar(), w.in);
    }
}

} // namespace
} // namespace Game

namespace Game {
namespace {

// Takes the first line of the installed list as its probe, cutting a trailing carriage return, and
// hides it between other letters so the match must be found mid-text. After Init the raw word list
// is expected to be empty, with the trie alone answering.
TEST(SensitiveWordFilterShipped, InitLoadsTheBuiltInWordList) {
    Game::Testing::LoaderModules loaders;
    engine::Resources::UnloadUnusedAssets();
    const std::string file = engine::Resources::FindFile("SensitiveWords/sensitivewords");
    ASSERT_FALSE(file.empty());
    std::ifstream in(file, std::ios::binary);
    std::string first;
    std::getline(in, first);
    if (!first.empty() && first.back() == '\r') first.pop_back();
    ASSERT_FALSE(first.empty());

    SensitiveWordFilter filter;
    filter.Init();
    EXPECT_TRUE(filter.wordList().empty());
    EXPECT_TRUE(filter.ContainsSensitive("xx" + first + "yy"));
}

} // namespace
} // namespace Game
