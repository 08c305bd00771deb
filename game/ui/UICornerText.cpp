/*
 * Rewrites a text's corner annotations as rich text tags, then shifts the finished glyph quads.
 * SetVerticesDirty stores the string that ConvertMarkup returns, while ConvertMarkup itself
 * refills the ranges and the measured sizes. Once the mesh is built, AfterPopulateMesh uses those
 * ranges and CharHeight to lift the raised kinds. String and ranges have to come from the same
 * pass, because the ranges are positions in the converted text, not in the source.
 */
#include "game/ui/UICornerText.h"

#include <cmath>
#include <regex>

#include "engine/core/RectTransform.h"
#include "engine/math/ColorUtility.h"
#include "engine/text/Utf16.h"
#include "engine/ui/VertexHelper.h"

namespace Game::UI {

namespace {

// Digits after the first bar are a size only if at most three of them stand before the next bar or
// the equals sign: [1|40=ab] has size 40, while [1|ff0000=ab] and [1|1234=ab] have no size and
// give a colour. The content ends at the first closing bracket that follows at least one
// character.
const std::regex& Markup() {
    // [\s\S] lets the content span line breaks.
    static const std::regex pattern(R"(\[([1-4]{1})(\|([0-9]{1,3}))?(\|([0-9A-Za-z]+))?=([\s\S]+?)\])");
    return pattern;
}

int Utf16Size(const std::string& text) { return static_cast<int>(engine::Utf16Length(text)); }

bool Raised(const std::string& kind) { return kind == "1" || kind == "3"; }
bool Bracketed(const std::string& kind) { return kind == "3" || kind == "4"; }

} // namespace

void UICornerText::SetVerticesDirty() {
    Text::SetVerticesDirty();
    converted_ = ConvertMarkup();
}

void UICornerText::Measure() {
    const engine::RectTransform* rect = rectTransform();
    const float width = rect ? rect->rect().width : 0.0f;
    const engine::ui::TextLayout layout = engine::ui::TextGenerator::Generate(text(), GenerationSettings(width));
    CharWidth = layout.width;
    CharHeight = layout.height;
    if (!layout.lines.empty()) CharHeight = layout.lines.front().height;
    for (const auto& line : layout.lines)
        if (!line.glyphs.empty()) {
            CharWidth = line.glyphs.front().advance;
            break;
        }
}

std::string UICornerText::ConvertMarkup() {
    ranges_.clear();
    const std::string& source = text();
    // An empty text leaves no ranges and keeps the sizes measured last.
    if (source.empty()) return {};
    Measure();
    std::string out;
    auto last = source.cbegin();
    for (std::sregex_iterator it(source.begin(), source.end(), Markup()), end; it != end; ++it) {
        const std::smatch& match = *it;
        const float size = match[3].matched ? std::stof(match[3].str()) : static_cast<float>(fontSize);
        const engine::Color colour = ParseColour(match[5].matched ? match[5].str() : std::string(), color);
        const std::string kind = match[1].str();
        out.append(last, match[0].first);
        // Taken before the opening tags, so the range spans the tags too. For x[1|40=ab] the start
        // is 1 and the end is 44 (26 units of opening tags, 2 of content, 15 of closing tags),
        // stored as 4 and 176.
        const int start = Utf16Size(out);
        out += "<color=#" + ColourToHtml(colour) +
               "><size=" + std::to_string(static_cast<int>(std::floor(size * 0.5f))) + ">";
        if (Bracketed(kind)) out += "[";
        out += match[6].str();
        if (Bracketed(kind)) out += "]";
        out += "</size></color>";
        ranges_.push_back({kind, start * 4, Utf16Size(out) * 4});
        last = match[0].second;
    }
    out.append(last, source.cend());
    return out;
}

engine::Color UICornerText::ParseColour(const std::string& word, const engine::Color& fallback) {
    if (word.empty()) return fallback;
    engine::Color parsed;
    if (engine::ColorUtility::TryParseHtmlString(word, parsed)) return parsed;
    // A word such as ff0000 that the parser refuses gets a second try as #ff0000; a word that
    // already has the sign is tried again unchanged.
    const std::string again = word.find('#') != std::string::npos ? word : "#" + word;
    return engine::ColorUtility::TryParseHtmlString(again, parsed) ? parsed : fallback;
}

std::string UICornerText::ColourToHtml(const engine::Color& colour) {
    return engine::ColorUtility::ToHtmlStringRGBA(colour);
}

// Our glyph quads exist only for drawn characters, so a range takes the quads whose
// character lies inside it.
void UICornerText::AfterPopulateMesh(engine::ui::VertexHelper& mesh) {
    if (ranges_.empty()) return;
    std::vector<engine::ui::UIVertex> verts;
    mesh.GetUIVertexStream(verts);
    // With the default heightOffset of 0.08 and a line height of 30 the lift is 30 * 0.33 = 9.9.
    const float lift = CharHeight * (heightOffset + 0.25f);
    const int quads = static_cast<int>(verts.size() / 6);
    for (const CornerRange& range : ranges_) {
        if (!Raised(range.kind)) continue;
        for (int q = 0; q < quads; ++q) {
            const int character = mesh.QuadCharacter(q);
            if (character < range.start / 4 || character >= range.end / 4) continue;
            for (int k = 0; k < 6; ++k) verts[static_cast<std::size_t>(q * 6 + k)].position.y += lift;
        }
    }
    mesh.SetUIVertexTriangleStream(verts);
}

} // namespace Game::UI
