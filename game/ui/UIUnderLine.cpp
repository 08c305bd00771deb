/*
 * Keeps a line as wide as the summed glyph advances of a text: Start measures once, and Update
 * compares the text with the last one seen to decide whether to measure again.
 */
#include "game/ui/UIUnderLine.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Game {

float UIUnderLine::AdvanceWidth(const engine::ui::Text& text, float size) {
    const std::shared_ptr<engine::ui::Font> font = text.font ? text.font : engine::ui::Font::Default();
    if (!font) return 0.0f;
    float sum = 0.0f;
    for (char32_t ch : engine::ui::RichText::DecodeUtf8(text.text()))
        if (font->GlyphFont(ch).HasGlyph(ch)) sum += font->Advance(ch, size);
    return sum;
}

void UIUnderLine::Start() {
    if (target) lastText_ = target->text();
    Measure();
}

void UIUnderLine::Measure() {
    if (!target || !line) return;
    line->SetSizeDelta({AdvanceWidth(*target, static_cast<float>(target->fontSize)), line->sizeDelta().y});
}

void UIUnderLine::Update() {
    // Only the text is compared, so a changed font or size needs its own call of Measure.
    if (!checkInUpdate || !target || target->text() == lastText_) return;
    Measure();
    lastText_ = target->text();
}

} // namespace Game
