/*
 * Writes the new text over the old one character by character as the eased time advances. Split
 * cuts both strings into pieces, and Compose joins the first pieces of the new text to the
 * remaining ones of the old.
 */
#include "engine/tween/TextTween.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::tween {
namespace {

// A tag is a piece with visible false: it is copied whole and does not count as a character.
struct Piece {
    std::string text;
    bool visible;
};

// Reads the length from the UTF-8 lead byte; a stray continuation byte counts as one character, so
// Split still advances.
std::size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Characters (whole code points) and, with rich text, whole tags.
std::vector<Piece> Split(const std::string& text, bool richText) {
    std::vector<Piece> pieces;
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            const std::size_t close = text.find('>', i);
            // A "<" without a closing ">" falls through and counts as an ordinary character.
            if (close != std::string::npos) {
                pieces.push_back({text.substr(i, close - i + 1), false});
                i = close + 1;
                continue;
            }
        }
        // Limits a sequence cut off at the end of the text to the bytes that are there.
        const std::size_t length = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        pieces.push_back({text.substr(i, length), true});
        i += length;
    }
    return pieces;
}

} // namespace

TextTween::TextTween(Getter getter, Setter setter, std::string end, float duration, bool richText)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)),
      richText_(richText) {}

std::string TextTween::Compose(const std::string& from, const std::string& to, float t, bool richText) {
    const std::vector<Piece> target = Split(to, richText);
    const auto visible = std::count_if(target.begin(), target.end(), [](const Piece& p) { return p.visible; });
    // From "abcd" to "WXYZ" at t = 0.5, shown is 2 and the result is "WXcd".
    const auto shown = static_cast<long>(std::lround(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(visible)));
    std::string text;
    long count = 0;
    for (const Piece& piece : target) {
        // Stops at the next visible piece rather than at the count, so tags right after the last
        // shown character are still copied.
        if (piece.visible && count == shown) break;
        text += piece.text;
        if (piece.visible) ++count;
    }
    long skipped = 0;
    for (const Piece& piece : Split(from, richText)) {
        if (!piece.visible) continue;
        if (skipped++ >= shown) text += piece.text;
    }
    return text;
}

void TextTween::Startup() { start_ = getter_(); }

void TextTween::Apply(float eased, int) { setter_(Compose(start_, end_, eased, richText_)); }

} // namespace engine::tween
