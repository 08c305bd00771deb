/*
 * Answers layout and size queries from two caches that are filled on demand. Each query builds the
 * current settings and goes through Cached, which generates again only when the shown string or a
 * setting differs. Because values are compared, public fields such as fontSize need no change
 * notice to reach the next layout.
 */
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

bool SameSettings(const TextGenerationSettings& a, const TextGenerationSettings& b) {
    // Has to cover every field of TextGenerationSettings; one left out would let an outdated
    // layout be returned.
    return a.font == b.font && a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
           a.color == b.color && a.horizontalOverflow == b.horizontalOverflow && a.width == b.width;
}

} // namespace

TextGenerationSettings Text::Settings(HorizontalWrapMode wrap, float width) const {
    TextGenerationSettings settings;
    settings.font = font ? font : Font::Default();
    settings.fontSize = static_cast<float>(fontSize);
    settings.lineSpacing = lineSpacing;
    settings.richText = supportRichText;
    settings.color = color;
    settings.horizontalOverflow = wrap;
    // Zeroed without wrapping, so that resizing the rect does not invalidate a layout that ignores
    // the width.
    settings.width = wrap == HorizontalWrapMode::Wrap ? width : 0.0f;
    return settings;
}

const TextLayout& Text::Cached(HorizontalWrapMode wrap, float width) const {
    // One slot per mode keeps preferredWidth, which is unwrapped, from evicting the wrapped layout
    // on every alternation. The returned reference points into the slot, so a later call in the
    // same mode can change what it shows.
    Cache& cache = wrap == HorizontalWrapMode::Wrap ? wrapped_ : unwrapped_;
    TextGenerationSettings settings = Settings(wrap, width);
    const std::string& shown = displayText();
    if (!cache.valid || cache.text != shown || !SameSettings(cache.settings, settings)) {
        cache.layout = TextGenerator::Generate(shown, settings);
        cache.text = shown;
        cache.settings = settings;
        cache.valid = true;
        ++layoutVersion_;
    }
    return cache.layout;
}

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    SetVerticesDirty();
}

Vector2 Text::mainTextureSize() const {
    return {static_cast<float>(Font::kAtlasSize), static_cast<float>(Font::kAtlasSize)};
}

float Text::preferredWidth() const { return Cached(HorizontalWrapMode::Overflow, 0.0f).width; }

float Text::preferredHeight() const {
    const RectTransform* rect = rectTransform();
    return Cached(horizontalOverflow, rect ? rect->rect().width : 0.0f).height;
}

const TextLayout& Text::layout() const {
    const RectTransform* rect = rectTransform();
    return Cached(horizontalOverflow, rect ? rect->rect().width : 0.0f);
}

} // namespace engine::ui
