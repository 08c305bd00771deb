#pragma once

// General categories of Unicode characters, from ICU's tables.
namespace engine {

enum class UnicodeCategory {
    UppercaseLetter,
    LowercaseLetter,
    TitlecaseLetter,
    ModifierLetter,
    OtherLetter,
    NonSpacingMark,
    SpacingCombiningMark,
    EnclosingMark,
    DecimalDigitNumber,
    LetterNumber,
    OtherNumber,
    SpaceSeparator,
    LineSeparator,
    ParagraphSeparator,
    Control,
    Format,
    Surrogate,
    PrivateUse,
    ConnectorPunctuation,
    DashPunctuation,
    OpenPunctuation,
    ClosePunctuation,
    InitialQuotePunctuation,
    FinalQuotePunctuation,
    OtherPunctuation,
    MathSymbol,
    CurrencySymbol,
    ModifierSymbol,
    OtherSymbol,
    OtherNotAssigned,
};

// The category of a code point or of a single UTF-16 unit (a lone surrogate half is Surrogate).
// Values above U+10FFFF are OtherNotAssigned.
UnicodeCategory GetUnicodeCategory(char32_t codePoint);

bool IsSurrogate(char32_t codePoint);  // Cs
bool IsPrivateUse(char32_t codePoint); // Co
bool IsUnassigned(char32_t codePoint); // Cn
bool IsLetter(char32_t codePoint);     // Lu, Ll, Lt, Lm, Lo
bool IsNumber(char32_t codePoint);     // Nd, Nl, No

} // namespace engine
