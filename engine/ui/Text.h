#pragma once

#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"

namespace engine::ui {

// Text in the rect, laid out with the font's real metrics. Preferred width is the
// unwrapped width; preferred height is the height when wrapped at the rect's width.
class Text : public Graphic, public ILayoutElement {
public:
    std::shared_ptr<Font> font; // the shipped default when none
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    const std::string& text() const { return text_; }
    // Changes the text and marks the vertices dirty when it differs.
    void SetText(std::string value);
    // The text the mesh is laid out from (the text itself unless a subclass rewrites it).
    virtual const std::string& displayText() const { return text_; }

    float preferredWidth() const;
    float preferredHeight() const;
    // The lines as drawn in the current rect.
    const TextLayout& layout() const;
    // Changes whenever a layout is worked out again.
    int layoutVersion() const { return layoutVersion_; }

    float preferredSize(int axis) const override { return axis == 0 ? preferredWidth() : preferredHeight(); }
    Vector2 mainTextureSize() const override;
    // The settings this text is laid out with, wrapping at `width`.
    TextGenerationSettings GenerationSettings(float width) const { return Settings(horizontalOverflow, width); }

private:
    TextGenerationSettings Settings(HorizontalWrapMode wrap, float width) const;
    const TextLayout& Cached(HorizontalWrapMode wrap, float width) const;

    std::string text_;
    struct Cache {
        std::string text;
        TextGenerationSettings settings;
        TextLayout layout;
        bool valid = false;
    };
    mutable Cache wrapped_;
    mutable Cache unwrapped_;
    mutable int layoutVersion_ = 0;
};

} // namespace engine::ui
