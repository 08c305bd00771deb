/*
 * Turns UTF-8 markup into styled code points and converts between UTF-8 and UTF-32. Parse walks
 * the bytes once: at each '<' it asks ReadTag for a tag, and an applied tag changes the style
 * stacks and yields no characters. Everything else goes through NextCodePoint and takes the style
 * on top of the stacks. StripTags reuses Parse and drops the styles, so both agree on what counts
 * as a tag.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <utility>

#include "engine/text/Utf16.h"

namespace engine::ui {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr NamedColor kNamedColors[] = {
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"lime", {0, 1, 0, 1}},
    {"navy", {0, 0, 0.5f, 1}},
};

// Needs two readable characters at text, which ParseColor ensures by checking the length first.
// Both must be hex digits: "80" gives 128 / 255, about 0.502, while "8g" stops early and fails.
bool HexByte(std::string_view text, float& out) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + 2, value, 16);
    if (error != std::errc() || end != text.data() + 2) return false;
    out = static_cast<float>(value) / 255.0f;
    return true;
}

std::string_view Unquote(std::string_view value) {
    // The size test keeps a lone quote from matching itself as both ends. Quotes of different
    // kinds are left in place.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

enum class TagKind {
    None,
    OpenColor,
    CloseColor,
    OpenSize,
    CloseSize
};

struct Tag {
    TagKind kind = TagKind::None;
    size_t length = 0;
    Color color;
    float size = 0.0f;
};

// Reads a tag at the start of text (which begins with '<').
Tag ReadTag(std::string_view text) {
    Tag tag;
    size_t close = text.find('>');
    if (close == std::string_view::npos) return tag;
    std::string_view body = text.substr(1, close - 1);
    // The length covers both angle brackets and is set even when the kind stays None, so check the
    // kind before skipping by it.
    tag.length = close + 1;
    if (body == "/color") {
        tag.kind = TagKind::CloseColor;
        return tag;
    }
    if (body == "/size") {
        tag.kind = TagKind::CloseSize;
        return tag;
    }
    if (body.starts_with("color=") && RichText::ParseColor(Unquote(body.substr(6)), tag.color)) {
        tag.kind = TagKind::OpenColor;
        return tag;
    }
    if (body.starts_with("size=")) {
        std::string_view number = Unquote(body.substr(5));
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), tag.size);
        // The number must use up the whole value: "20" is a size, but "20px" and "-3" leave the
        // kind None and the tag shows as text.
        if (error == std::errc() && end == number.data() + number.size() && tag.size >= 0) tag.kind = TagKind::OpenSize;
    }
    return tag;
}

// Decodes one code point; malformed bytes read as U+FFFD, one byte each.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot start a
    // sequence.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // The sequence must fit in the remaining text, or the loop below would read past its end.
    if (extra < 0 || i + extra >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes. For C3 A9 this leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next >> 6) != 0x2) {
            // Skip just the lead byte, so the byte that broke the sequence is decoded afresh and
            // may start a valid character.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += extra + 1;
    return cp;
}

} // namespace

bool RichText::ParseColor(std::string_view text, Color& color) {
    if (text.starts_with('#') && (text.size() == 7 || text.size() == 9)) {
        // Parsed into a local so that a bad digit leaves the caller's colour untouched.
        Color parsed;
        parsed.a = 1.0f;
        if (!HexByte(text.substr(1), parsed.r) || !HexByte(text.substr(3), parsed.g) ||
            !HexByte(text.substr(5), parsed.b))
            return false;
        if (text.size() == 9 && !HexByte(text.substr(7), parsed.a)) return false;
        color = parsed;
        return true;
    }
    for (const auto& named : kNamedColors) {
        if (named.name == text) {
            color = named.color;
            return true;
        }
    }
    return false;
}

std::u32string RichText::DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) out.push_back(NextCodePoint(utf8, i));
    return out;
}

std::string RichText::EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) {
        // Each range takes one more byte than the one before. 0xE9 falls in the second: 0xC0 | 3
        // and 0x80 | 0x29 give C3 A9.
        if (cp < 0x80)
            out.push_back(static_cast<char>(cp));
        else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::vector<StyledChar> RichText::Parse(std::string_view utf8, float size, const Color& color, bool rich) {
    std::vector<StyledChar> out;
    out.reserve(utf8.size());
    // The bottom entries are the caller's defaults and are not popped, so back() is valid
    // throughout. Colours and sizes have separate stacks, so their tags may overlap without
    // nesting properly.
    std::vector<Color> colors{color};
    std::vector<float> sizes{size};
    int index = 0;
    for (size_t i = 0; i < utf8.size();) {
        if (rich && utf8[i] == '<') {
            Tag tag = ReadTag(utf8.substr(i));
            bool applied = true;
            switch (tag.kind) {
            case TagKind::OpenColor:
                colors.push_back(tag.color);
                break;
            case TagKind::OpenSize:
                sizes.push_back(tag.size);
                break;
            case TagKind::CloseColor:
                // With just the default left, the closing tag has no partner and falls through to
                // be shown as text.
                applied = colors.size() > 1;
                if (applied) colors.pop_back();
                break;
            case TagKind::CloseSize:
                applied = sizes.size() > 1;
                if (applied) sizes.pop_back();
                break;
            case TagKind::None:
                applied = false;
                break;
            }
            if (applied) {
                // Skipped tags still advance the source index: in "<color=red>a" the letter gets
                // index 11.
                index += static_cast<int>(Utf16Length(utf8.substr(i, tag.length)));
                i += tag.length;
                continue;
            }
        }
        // A rejected tag gives up its '<' alone; scanning resumes at the next character, so a
        // valid tag further on is still found.
        const char32_t codePoint = NextCodePoint(utf8, i);
        out.push_back({codePoint, sizes.back(), colors.back(), index});
        // Code points from 0x10000 up are surrogate pairs in UTF-16 and take two positions.
        index += codePoint >= 0x10000 ? 2 : 1;
    }
    return out;
}

std::string RichText::StripTags(std::string_view utf8) {
    std::u32string plain;
    // Size and colour are placeholders, since just the code points are kept.
    for (const auto& ch : Parse(utf8, 0.0f, Color(), true)) plain.push_back(ch.codePoint);
    return EncodeUtf8(plain);
}

} // namespace engine::ui
