/*
 * Turns colour text into a Color and back. A leading '#' sends the text to the hex decoder after a
 * check of its length; other text is looked up in a fixed name table. The output colour is written
 * only on success, so a caller can preset a fallback. Formatting goes through the 8-bit colour, so
 * channels outside 0..1 are clamped and finer steps are rounded.
 */
#include "engine/math/ColorUtility.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// "green" is 0x008000 here, unlike Color::green(), which matches "lime". The count must equal the
// number of entries: a spare one would have an empty name and match empty text.
constexpr std::array<NamedColor, 23> kNamed{{
    {"red", 0xFF0000},    {"cyan", 0x00FFFF},   {"blue", 0x0000FF},    {"darkblue", 0x0000A0}, {"lightblue", 0xADD8E6},
    {"purple", 0x800080}, {"yellow", 0xFFFF00}, {"lime", 0x00FF00},    {"fuchsia", 0xFF00FF},  {"white", 0xFFFFFF},
    {"silver", 0xC0C0C0}, {"grey", 0x808080},   {"gray", 0x808080},    {"black", 0x000000},    {"orange", 0xFFA500},
    {"brown", 0xA52A2A},  {"maroon", 0x800000}, {"green", 0x008000},   {"olive", 0x808000},    {"navy", 0x000080},
    {"teal", 0x008080},   {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Channels of #RGB(A) (one digit each, doubled) or #RRGGBB(AA) (two digits each).
bool ParseHex(std::string_view digits, Color& color) {
    // The caller has checked the length; more than eight digits would run past the four channels.
    const std::size_t per = digits.size() <= 4 ? 1 : 2;
    // Alpha stays 1 when the text has only three channels.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * per < digits.size(); ++i) {
        int value = 0;
        for (std::size_t k = 0; k < per; ++k) {
            const int digit = HexDigit(digits[i * per + k]);
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        // Doubling a hex digit is multiplying by 17: F gives 15 * 17 = 255, and 8 gives 136, the
        // same as 88.
        channels[i] = static_cast<float>(per == 1 ? value * 17 : value) / 255.0f;
    }
    color = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.starts_with('#')) {
        const std::string_view digits = text.substr(1);
        const std::size_t n = digits.size();
        return (n == 3 || n == 4 || n == 6 || n == 8) && ParseHex(digits, color);
    }
    for (const NamedColor& named : kNamed) {
        if (!SameLetters(named.name, text)) continue;
        color = Color(static_cast<float>((named.rgb >> 16) & 0xFF) / 255.0f,
                      static_cast<float>((named.rgb >> 8) & 0xFF) / 255.0f,
                      static_cast<float>(named.rgb & 0xFF) / 255.0f, 1.0f);
        return true;
    }
    return false;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    const Color32 c = Color32::From(color);
    // Eight digits and the terminating null.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

} // namespace engine
