/*
 * Looks through shown windows for layout and text faults and returns them as readable lines. Check
 * first gathers the visible texts and usable buttons of all the windows, then tests each text
 * alone, looks for blank icons, and finally compares texts and buttons in pairs. Fitting is judged
 * in a text's own units, from its rect and its finished layout, while overlaps and masks are
 * judged in screen space. The class holds no state, and the windows have to be laid out before the
 * call.
 */
#pragma once

#include <cctype>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace Game::Testing {

// What a player reads as broken in a shown window: a "{n}" placeholder or a language key left in
// a text, a word wider than its text's rect (broken inside the word or cut), a text that does not
// wrap running past its rect, lines cut off at the rect's bottom, a counter that does not fit on
// its line, two texts whose drawn lines overlap, two buttons lying over each other, and an icon
// with no sprite drawn as a blank box. Each finding is one line naming the objects.
class WindowLint {
public:
    static std::vector<std::string> Check(const engine::GameObject& window) { return Check({&window}); }
    // The windows shown together (a menu and its page): overlaps between them count too.
    static std::vector<std::string> Check(const std::vector<const engine::GameObject*>& windows) {
        // Findings come grouped: single texts first, then icons, then overlapping texts, then
        // overlapping buttons. An empty list means that nothing was found.
        std::vector<std::string> findings;
        std::vector<const engine::ui::Text*> texts;
        std::vector<const engine::ui::Button*> buttons;
        for (const engine::GameObject* window : windows) {
            for (const engine::ui::Text* text : ShownTexts(*window)) texts.push_back(text);
            for (const engine::ui::Button* button : ShownButtons(*window)) buttons.push_back(button);
        }
        for (const engine::ui::Text* text : texts) CheckText(*text, findings);
        for (const engine::GameObject* window : windows)
            for (const engine::ui::Image* image : window->GetComponentsInChildren<engine::ui::Image>())
                if (IsBlankIcon(*image) && !MaskedOut(*image))
                    findings.push_back("icon drawn with no sprite: " + Name(*image));
        // Starting j at i + 1 visits each pair once and never compares a text with itself: three
        // texts give (0, 1), (0, 2) and (1, 2).
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                if (InkRect(*texts[i]).Overlaps(InkRect(*texts[j])))
                    findings.push_back("texts overlap: " + Describe(*texts[i]) + " and " + Describe(*texts[j]));
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                if (ButtonsOverlap(*buttons[i], *buttons[j]))
                    findings.push_back("buttons overlap: " + Name(*buttons[i]) + " and " + Name(*buttons[j]));
        return findings;
    }

private:
    // Tolerance of one unit, so that rounding in the layout or rects that just touch are not
    // reported.
    static constexpr float kSlack = 1.0f;

    static std::string Name(const engine::Component& component) { return component.gameObject()->name; }
    static std::string Describe(const engine::ui::Text& text) { return Name(text) + " \"" + text.text() + "\""; }
    // The cast is unchecked: the component must sit on an object whose transform is a
    // RectTransform, as it is for UI graphics.
    static const engine::RectTransform& RectOf(const engine::Component& component) {
        return *static_cast<const engine::RectTransform*>(component.transform());
    }

    // Leaves out texts a player can't see: disabled, nearly transparent, blank or scrolled out of
    // a mask. Without this, hidden texts would be reported as overlapping the shown ones.
    static std::vector<const engine::ui::Text*> ShownTexts(const engine::GameObject& window) {
        std::vector<const engine::ui::Text*> shown;
        for (const engine::ui::Text* text : window.GetComponentsInChildren<engine::ui::Text>())
            if (text->enabled() && text->color.a > 0.05f && HasInk(text->text()) && !MaskedOut(*text))
                shown.push_back(text);
        return shown;
    }
    // Buttons that don't react or that cover the whole screen are left out, so they can't take
    // part in an overlap.
    static std::vector<const engine::ui::Button*> ShownButtons(const engine::GameObject& window) {
        std::vector<const engine::ui::Button*> shown;
        for (const engine::ui::Button* button : window.GetComponentsInChildren<engine::ui::Button>())
            if (button->enabled() && button->IsInteractable() && !CoversScreen(*button) && !MaskedOut(*button))
                shown.push_back(button);
        return shown;
    }
    // Scrolled outside a mask of its list: not drawn.
    static bool MaskedOut(const engine::Component& component) {
        // The centre alone decides. A row half scrolled out of its list still counts as shown
        // while its centre is inside the mask.
        const engine::Vector2 centre = engine::ui::RectGeometry::ScreenCenter(RectOf(component));
        // The walk starts at the parent, so a mask on the component's own object is not asked. One
        // ancestor mask that misses the centre is enough.
        for (const engine::Transform* at = component.transform()->parent(); at; at = at->parent())
            if (const auto* mask = at->gameObject()->GetComponent<engine::ui::Mask>(); mask && !mask->Contains(centre))
                return true;
        return false;
    }
    // The unsigned char matters: std::isspace is undefined for negative values, which bytes of
    // UTF-8 text can have in a signed char.
    static bool HasInk(const std::string& text) {
        for (const unsigned char c : text)
            if (!std::isspace(c)) return true;
        return false;
    }
    // A "tap anywhere" area: it lies under every other button by design.
    static bool CoversScreen(const engine::ui::Button& button) {
        const engine::Rect area = engine::ui::RectGeometry::ScreenRect(RectOf(button));
        const engine::Rect screen = engine::ui::RectGeometry::ScreenRect(*RootRect(button));
        return area.width >= screen.width - kSlack && area.height >= screen.height - kSlack;
    }
    // Climbs while the parent is also a rect and so ends at the topmost rect of the unbroken
    // chain, which stands for the screen area. A rect without a rect parent is its own root.
    static const engine::RectTransform* RootRect(const engine::Component& component) {
        const engine::Transform* at = component.transform();
        while (at->parent() && at->parent()->isRect()) at = at->parent();
        return static_cast<const engine::RectTransform*>(at);
    }
    // Strict: an object is not its own ancestor.
    static bool IsAncestor(const engine::Transform* ancestor, const engine::Transform* of) {
        for (const engine::Transform* at = of->parent(); at; at = at->parent())
            if (at == ancestor) return true;
        return false;
    }
    static bool ButtonsOverlap(const engine::ui::Button& a, const engine::ui::Button& b) {
        // A button nested in another one lies on it on purpose, for instance a close button on a
        // clickable panel.
        if (IsAncestor(a.transform(), b.transform()) || IsAncestor(b.transform(), a.transform())) return false;
        // The first rect is shrunk by the slack on every side. Buttons over x 0 to 100 and 100 to
        // 200 become 1 to 99 against 100 to 200 and pass; a second button starting at 90 is
        // reported.
        engine::Rect first = engine::ui::RectGeometry::ScreenRect(RectOf(a));
        engine::Rect second = engine::ui::RectGeometry::ScreenRect(RectOf(b));
        // Touching edges are not an overlap.
        first = {first.x + kSlack, first.y + kSlack, first.width - 2 * kSlack, first.height - 2 * kSlack};
        return first.Overlaps(second);
    }

    static void CheckText(const engine::ui::Text& text, std::vector<std::string>& findings) {
        if (HasPlaceholder(text.text())) findings.push_back("placeholder shown: " + Describe(text));
        if (IsLanguageKey(text.text())) findings.push_back("language key shown: " + Describe(text));
        // The rect in local units, the same units as the layout's width and height, so no scaling
        // is needed here.
        const engine::Rect box = RectOf(text).rect();
        const bool wraps = text.horizontalOverflow == engine::ui::HorizontalWrapMode::Wrap;
        // Counters come first because they must stay on one line even where the text may wrap.
        // "129/99" laid out 52 wide in a rect of 40 gives "counter does not fit (40)", and the
        // else keeps it from being reported a second time as too wide.
        if (IsCounter(text.text()) && (text.layout().lines.size() > 1 || text.layout().width > box.width + kSlack))
            findings.push_back("counter does not fit (" + std::to_string(static_cast<int>(box.width)) +
                               "): " + Describe(text));
        else if (!wraps && text.layout().width > box.width + kSlack)
            findings.push_back("text wider than its rect (" + std::to_string(static_cast<int>(box.width)) +
                               "): " + Describe(text));
        // Wrapping breaks between words, so a single word that is too wide is what gets split or
        // cut. Counters were dealt with above.
        if (wraps && !IsCounter(text.text())) {
            for (const std::string& word : Words(text.text())) {
                if (WordWidth(text, word) > box.width + kSlack) {
                    findings.push_back("word wider than its rect (" + std::to_string(static_cast<int>(box.width)) +
                                       "): " + Describe(text));
                    // One finding per text is enough, however many of its words are too wide.
                    break;
                }
            }
        }
        // Applies where overflow is cut off and there is more than one line. A single line a
        // little taller than its rect is not reported.
        if (text.verticalOverflow == engine::ui::VerticalWrapMode::Truncate &&
            text.layout().height > box.height + kSlack && text.layout().lines.size() > 1)
            findings.push_back("lines cut off: " + Describe(text));
    }
    // Wants at least one digit after the brace, followed by '}' or ':'. "{0}" and "{1:F2}" match;
    // "{}", "{name}" and an unfinished "{0" do not. The search goes on from the next brace after a
    // miss, so "{{0}" is still found.
    static bool HasPlaceholder(const std::string& text) {
        for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
            std::size_t at = open + 1;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
            if (at > open + 1 && at < text.size() && (text[at] == '}' || text[at] == ':')) return true;
        }
        return false;
    }
    // "[NoDefine]key", or one word written as an identifier ("DayLikes", "Collection_page_chapter").
    static bool IsLanguageKey(const std::string& text) {
        if (text.find("[NoDefine]") != std::string::npos) return true;
        // Having exactly one word means the text is not empty, so reading text[0] afterwards is
        // valid; the order of the two tests matters.
        if (Words(text).size() != 1 || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
        // "DayLikes" passes through the capital L after the small y. "Play" and "OK" have neither
        // an underscore nor such a step and count as normal words, and "DayLikes!" fails on the
        // sign.
        bool letters = true, underscore = false, camel = false;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const unsigned char c = static_cast<unsigned char>(text[at]);
            if (c == '_')
                underscore = at > 0 && at + 1 < text.size();
            else if (!std::isalnum(c))
                letters = false;
            // Needs a small letter directly before the capital, so a leading capital or a run of
            // capitals does not count.
            if (at > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(text[at - 1]))) camel = true;
        }
        return letters && (underscore || camel);
    }
    // Digits with their counting signs only: "129/99", "x5", "12:30", "+50".
    static bool IsCounter(const std::string& text) {
        // At least one digit is required, so "-" or "..." is no counter, and neither is an empty
        // text. A letter other than x ends the check with false.
        bool digit = false;
        for (const unsigned char c : text) {
            if (std::isdigit(c))
                digit = true;
            else if (!std::strchr("/:x+-%. ", c))
                return false;
        }
        return digit;
    }
    // An icon left without its picture: white, shown and without a sprite.
    static bool IsBlankIcon(const engine::ui::Image& image) {
        if (!image.enabled() || image.sprite || image.color.a <= 0.05f) return false;
        // A tinted image without a sprite passes as a plain block of colour; the blank box meant
        // here is nearly pure white.
        if (image.color.r < 0.95f || image.color.g < 0.95f || image.color.b < 0.95f) return false;
        std::string name = Name(image);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Tested before the icon words, so "IconBg" counts as a background and is not reported.
        if (name.find("bg") != std::string::npos) return false;
        // Matches anywhere in the lower-cased name, so "HeadIcon" is caught, and so is a longer
        // word such as "Header".
        for (const char* icon : {"icon", "img", "image", "head", "avatar", "pic"})
            if (name.find(icon) != std::string::npos) return true;
        return false;
    }
    // Splits at any run of whitespace, line breaks included, and yields no empty words.
    static std::vector<std::string> Words(const std::string& text) {
        std::vector<std::string> words;
        std::istringstream in(text);
        for (std::string word; in >> word;) words.push_back(word);
        return words;
    }
    // Measures the word with the text's own settings but with overflow allowed, so it stays on one
    // line and its full width comes back instead of a wrapped one.
    static float WordWidth(const engine::ui::Text& text, const std::string& word) {
        engine::ui::TextGenerationSettings settings = text.GenerationSettings(0.0f);
        settings.horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
        return engine::ui::TextGenerator::Generate(word, settings).width;
    }
    // The screen area the text's lines cover, from its rect, alignment and laid-out size.
    static engine::Rect InkRect(const engine::ui::Text& text) {
        const engine::Rect local = RectOf(text).rect();
        const engine::Rect screen = engine::ui::RectGeometry::ScreenRect(RectOf(text));
        // Converts layout units to screen units. The factor comes from the width and is used for
        // the height too, so it expects equal scaling on both axes; a rect with no width falls
        // back to 1.
        const float scale = local.width > 0.0f ? screen.width / local.width : 1.0f;
        // Limited to the rect, so a text that runs past its edge is compared only by the part
        // within it.
        const float width = std::min(text.layout().width, local.width) * scale;
        const float height = std::min(text.layout().height, local.height) * scale;
        const int column = static_cast<int>(text.alignment) % 3; // left, centre, right
        const int row = static_cast<int>(text.alignment) / 3;    // upper, middle, lower
        // Moves the ink by 0, half or all of the free width. In a screen rect 200 wide with 80 of
        // ink, a right-aligned text (column 2) starts 120 * 0.5 * 2 = 120 from the left.
        const float x = screen.x + (screen.width - width) * 0.5f * static_cast<float>(column);
        // Screen y grows upwards, so the row is turned round: an upper text (row 0) gets all the
        // free height below it, a lower one (row 2) none.
        const float y = screen.y + (screen.height - height) * 0.5f * static_cast<float>(2 - row);
        return {x, y, width, height};
    }
};

} // namespace Game::Testing
