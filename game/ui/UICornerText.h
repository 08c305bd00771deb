#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace Game::UI {

// A UI text with corner annotations: "[k|size|colour=content]" (k 1 to 4, size and colour
// optional) becomes the content in colour and size tags at half the size; kinds 3 and 4 are
// bracketed, and kinds 1 and 3 are raised above the line.
class UICornerText : public engine::ui::Text {
public:
    // One annotation: its kind ("1" to "4") and its part of the converted text, as UTF-16
    // positions times 4.
    struct CornerRange {
        std::string kind;
        int start = 0;
        int end = 0;
    };

    float CharWidth = 0.0f;  // width of the first character at the last conversion
    float CharHeight = 0.0f; // height of the first line at the last conversion
    float heightOffset = 0.08f;

    // Converts the markup again (SetText does so on a change).
    void SetVerticesDirty() override;
    // The converted text.
    const std::string& displayText() const override { return converted_; }
    const std::vector<CornerRange>& cornerRanges() const { return ranges_; }

    // The current text with its annotations rewritten; rebuilds the corner ranges and
    // measures CharWidth and CharHeight.
    std::string ConvertMarkup();
    // The colour a word names (HTML forms, with or without '#'); `fallback` when it is empty
    // or names none.
    static engine::Color ParseColour(const std::string& word, const engine::Color& fallback);
    // RRGGBBAA.
    static std::string ColourToHtml(const engine::Color& color);

    // Raises the quads of kinds 1 and 3 (LiftCorners).
    void AfterPopulateMesh(engine::ui::VertexHelper& mesh) override;

private:
    void Measure();

    std::string converted_;
    std::vector<CornerRange> ranges_;
};

} // namespace Game::UI
