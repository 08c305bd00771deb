#pragma once

#include "game/core/Singleton.h"
#include "game/core/words/SensitiveWordNode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// Forbidden-word check of texts other players can see. Words come from a built-in text
// resource, one per line; comparison is by exact UTF-16 unit.
class SensitiveWordFilter : public Singleton<SensitiveWordFilter> {
public:
    void Init();
    void LoadWords(const std::string& resourcePath);

    bool ContainsSensitive(std::string_view text) const;
    // True when nothing matched (text unchanged); false after masking the matched characters.
    bool MaskSensitive(std::string& text, char16_t replacement) const;
    // UTF-16 indices of matched characters in the order found; none without a word list or text.
    std::optional<std::vector<int32_t>> FindMatches(std::string_view text) const;

    bool IsDigit(char16_t ch);
    bool IsCjk(char16_t ch);
    bool IsLatinLetter(char16_t ch);
    bool NormalizeChar(char16_t& ch);
    void ToHalfWidth(char16_t& ch);

    std::unique_ptr<SensitiveWordNode> BuildTrie(const std::vector<std::u16string>& words) const;

    const SensitiveWordNode* root() const { return root_.get(); }
    const std::vector<std::string>& wordList() const { return wordList_; }
    int32_t lastChar() const { return lastChar_; }

    static constexpr char16_t kRootChar = u'R';

private:
    static std::unique_ptr<SensitiveWordNode> MakeChain(std::u16string_view word);
    static void InsertWord(SensitiveWordNode& firstLevel, std::u16string_view word);
    std::vector<int32_t> ScanMatches(std::u16string_view text) const;

    std::vector<std::string> wordList_;
    std::unique_ptr<SensitiveWordNode> root_;
    int32_t lastChar_ = 0;
};

} // namespace Game
