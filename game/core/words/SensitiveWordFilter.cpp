/*
 * Turns a word-list resource into a trie of UTF-16 units and scans texts against it. Init loads
 * the default list; LoadWords splits it, and BuildTrie hangs the words under the root so that
 * common beginnings share nodes. ContainsSensitive and MaskSensitive both go through FindMatches,
 * which converts the text and lets ScanMatches walk the trie from root_. Until a list with at
 * least one word has been loaded, they report no match. The character helpers at the end stand
 * apart from that path and share only lastChar_.
 */
#include "game/core/words/SensitiveWordFilter.h"

#include "engine/core/Debug.h"
#include "engine/core/TextAsset.h"
#include "engine/text/Utf16.h"
#include "game/core/AssetLoads.h"

#include <algorithm>

namespace Game {

namespace {

constexpr const char* kWordListResource = "SensitiveWords/sensitivewords";

// One word a line; lines end in LF or CR LF, empty lines are dropped.
std::vector<std::u16string> SplitWords(const std::string& text) {
    std::vector<std::u16string> words;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) words.push_back(engine::ToUtf16(line));
        // The last line may have no LF. Leaving here matters because npos + 1 wraps to 0, so
        // remove_prefix would take nothing and the loop would not end.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return words;
}

} // namespace

void SensitiveWordFilter::Init() {
    wordList_.clear();
    LoadWords(kWordListResource);
}

void SensitiveWordFilter::LoadWords(const std::string& resourcePath) {
    std::vector<std::u16string> words;
    AssetLoads::LoadOnce<engine::TextAsset>(resourcePath, [&words](const engine::TextAsset* asset) {
        if (asset) words = SplitWords(asset->text);
    });
    // A missing asset or a list without words leaves the trie of an earlier load in place.
    if (!words.empty()) root_ = BuildTrie(words);
}

std::unique_ptr<SensitiveWordNode> SensitiveWordFilter::BuildTrie(const std::vector<std::u16string>& words) const {
    auto root = std::make_unique<SensitiveWordNode>();
    root->ch = kRootChar;
    if (words.empty()) {
        engine::Debug::Log("无敏感词库");
        root->isEnd = true;
        return root;
    }
    for (const std::u16string& word : words) {
        if (word.empty()) continue;
        // FindChild returns the first hit only, so words with the same first unit must share one
        // node: "ab" followed by "ac" gives a single a with children b and c.
        if (SensitiveWordNode* first = root->FindChild(word.front()))
            InsertWord(*first, word);
        else
            root->children.push_back(MakeChain(word));
    }
    return root;
}

// The word must not be empty, since front() is read unchecked; BuildTrie skips empty words first.
std::unique_ptr<SensitiveWordNode> SensitiveWordFilter::MakeChain(std::u16string_view word) {
    auto first = std::make_unique<SensitiveWordNode>();
    first->ch = word.front();
    SensitiveWordNode* last = first.get();
    for (char16_t c : word.substr(1)) last = &last->AddChild(c);
    last->isEnd = true;
    return first;
}

void SensitiveWordFilter::InsertWord(SensitiveWordNode& firstLevel, std::u16string_view word) {
    SensitiveWordNode* node = &firstLevel;
    // firstLevel already stands for the first unit, so the walk starts at the second. A repeated
    // word adds no nodes and just sets isEnd again.
    for (char16_t c : word.substr(1)) {
        SensitiveWordNode* child = node->FindChild(c);
        node = child ? child : &node->AddChild(c);
    }
    node->isEnd = true;
}

bool SensitiveWordFilter::ContainsSensitive(std::string_view text) const {
    const auto matches = FindMatches(text);
    return matches && !matches->empty();
}

bool SensitiveWordFilter::MaskSensitive(std::string& text, char16_t replacement) const {
    const auto matches = FindMatches(text);
    if (!matches || matches->empty()) return true;
    // The match indices count UTF-16 units, not bytes of text, so the masking has to happen on the
    // converted form.
    std::u16string units = engine::ToUtf16(text);
    for (int32_t index : *matches) {
        if (index >= 0 && static_cast<size_t>(index) < units.size()) units[static_cast<size_t>(index)] = replacement;
    }
    text = engine::FromUtf16(units);
    return false;
}

std::optional<std::vector<int32_t>> SensitiveWordFilter::FindMatches(std::string_view text) const {
    if (!root_ || text.empty()) return std::nullopt;
    return ScanMatches(engine::ToUtf16(text));
}

// Greedy left-to-right scan; a failed partial match restarts at the failing character.
std::vector<int32_t> SensitiveWordFilter::ScanMatches(std::u16string_view text) const {
    // With the words "ab" and "abcd", the text "abcx" reaches b, records 0 and 1, and goes on
    // because c follows. At x the longer word fails, the path 0, 1, 2 is dropped, and the result
    // stays 0, 1.
    std::vector<int32_t> path;
    std::vector<int32_t> result;
    const SensitiveWordNode* node = root_.get();
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length; ++i) {
        const SensitiveWordNode* child = node->FindChild(text[static_cast<size_t>(i)]);
        if (!child) {
            if (!path.empty()) {
                path.clear();
                // Cancels the loop's ++i so this unit is tried again from the root. The path is
                // empty by then, so a second failure moves on instead of looping.
                --i;
            }
            node = root_.get();
            continue;
        }
        path.push_back(i);
        node = child;
        if (!child->isEnd && !child->children.empty()) continue;
        for (int32_t index : path) {
            // A path that goes on past a shorter word still holds that word's indices, so a longer
            // match would otherwise add them twice.
            if (std::find(result.begin(), result.end(), index) == result.end()) result.push_back(index);
        }
        const bool canExtend = i + 1 < length && child->FindChild(text[static_cast<size_t>(i + 1)]) != nullptr;
        if (!canExtend) {
            path.clear();
            node = root_.get();
        }
    }
    return result;
}

bool SensitiveWordFilter::IsDigit(char16_t ch) {
    lastChar_ = ch;
    return ch >= u'0' && ch <= u'9';
}

bool SensitiveWordFilter::IsCjk(char16_t ch) {
    lastChar_ = ch;
    return ch >= 0x4E00 && ch <= 0x9FA5;
}

bool SensitiveWordFilter::IsLatinLetter(char16_t ch) {
    lastChar_ = ch;
    return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z');
}

bool SensitiveWordFilter::NormalizeChar(char16_t& ch) {
    if (IsDigit(ch)) return false;
    if (IsLatinLetter(ch)) {
        // Upper-case letters come before lower-case ones, so this test is enough once the letter
        // check has passed. lastChar_ keeps the unit from before the change.
        if (ch <= u'Z') ch = static_cast<char16_t>(ch + (u'a' - u'A'));
        return true;
    }
    return IsCjk(ch);
}

void SensitiveWordFilter::ToHalfWidth(char16_t& ch) {
    lastChar_ = ch;
    // The ideographic space lies outside the block that maps by a fixed offset; within the block,
    // 0xFF21 minus 0xFEE0 gives 0x41, the letter A.
    if (ch == 0x3000)
        ch = u' ';
    else if (ch >= 0xFF01 && ch <= 0xFF5E)
        ch = static_cast<char16_t>(ch - 0xFEE0);
}

} // namespace Game
