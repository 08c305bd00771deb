/*
 * Checks targetTxt each frame and, when its string has changed, measures it and shifts rect
 * sideways, leaving rect's y alone. lastText_ starts unset, so the first string is handled even if
 * it is empty.
 */
#include "game/ui/TextAutoCentering.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Game::UI {

namespace {

// The text's whole advances summed (each glyph's advance rounded, as the font reports it).
int AdvanceWidth(const engine::ui::Text& text) {
    const std::shared_ptr<engine::ui::Font> font = text.font ? text.font : engine::ui::Font::Default();
    if (!font) return 0;
    int sum = 0;
    // Rounding is per glyph: three advances of 10.4 add up to 30, not 31. A character without a
    // glyph adds nothing.
    for (char32_t ch : engine::ui::RichText::DecodeUtf8(text.text()))
        if (font->GlyphFont(ch).HasGlyph(ch))
            sum += static_cast<int>(std::lround(font->Advance(ch, static_cast<float>(text.fontSize))));
    return sum;
}

} // namespace

void TextAutoCentering::Update() {
    if (!targetTxt || !rect) return;
    if (lastText_ && *lastText_ == targetTxt->text()) return;
    const int width = AdvanceWidth(*targetTxt);
    const engine::RectTransform* own = targetTxt->rectTransform();
    // With offset 40 and width 200, x becomes -120; text wider than its own rect leaves the
    // position as it was.
    if (own && own->rect().width >= static_cast<float>(width))
        rect->SetAnchoredPosition({(offset + static_cast<float>(width)) * -0.5f, rect->anchoredPosition().y});
    lastText_ = targetTxt->text();
}

} // namespace Game::UI
