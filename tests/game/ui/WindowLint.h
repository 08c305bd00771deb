#pragma once

#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace Game::Testing {

// What a player reads as broken in a shown window: a "{n}" placeholder left in a text, a word
// wider than its text's rect (broken inside the word or cut), lines cut off at the rect's
// bottom, two texts whose drawn lines overlap, and two buttons lying over each other. Each
// finding is one line naming the objects.
class WindowLint {
public:
    static std::vector<std::string> Check(const engine::GameObject& window) { return Check({&window}); }
    // The windows shown together (a menu and its page): overlaps between them count too.
    static std::vector<std::string> Check(const std::vector<const engine::GameObject*>& windows) {
        std::vector<std::string> findings;
        std::vector<const engine::ui::Text*> texts;
        std::vector<const engine::ui::Button*> buttons;
        for (const engine::GameObject* window : windows) {
            for (const engine::ui::Text* text : ShownTexts(*window)) texts.push_back(text);
            for (const engine::ui::Button* button : ShownButtons(*window)) buttons.push_back(button);
        }
        for (const engine::ui::Text* text : texts) CheckText(*text, findings);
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
    static constexpr float kSlack = 1.0f;

    static std::string Name(const engine::Component& component) { return component.gameObject()->name; }
    static std::string Describe(const engine::ui::Text& text) { return Name(text) + " \"" + text.text() + "\""; }
    static const engine::RectTransform& RectOf(const engine::Component& component) {
        return *static_cast<const engine::RectTransform*>(component.transform());
    }

    static std::vector<const engine::ui::Text*> ShownTexts(const engine::GameObject& window) {
        std::vector<const engine::ui::Text*> shown;
        for (const engine::ui::Text* text : window.GetComponentsInChildren<engine::ui::Text>())
            if (text->enabled() && text->color.a > 0.05f && HasInk(text->text())) shown.push_back(text);
        return shown;
    }
    static std::vector<const engine::ui::Button*> ShownButtons(const engine::GameObject& window) {
        std::vector<const engine::ui::Button*> shown;
        for (const engine::ui::Button* button : window.GetComponentsInChildren<engine::ui::Button>())
            if (button->enabled() && button->IsInteractable() && !CoversScreen(*button)) shown.push_back(button);
        return shown;
    }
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
    // The topmost rect above the component (its root canvas), below any plain transform holding it.
    static const engine::RectTransform* RootRect(const engine::Component& component) {
        const engine::RectTransform* top = &RectOf(component);
        while (const auto* above = dynamic_cast<const engine::RectTransform*>(top->parent())) top = above;
        return top;
    }
    static bool IsAncestor(const engine::Transform* ancestor, const engine::Transform* of) {
        for (const engine::Transform* at = of->parent(); at; at = at->parent())
            if (at == ancestor) return true;
        return false;
    }
    static bool ButtonsOverlap(const engine::ui::Button& a, const engine::ui::Button& b) {
        if (IsAncestor(a.transform(), b.transform()) || IsAncestor(b.transform(), a.transform())) return false;
        engine::Rect first = engine::ui::RectGeometry::ScreenRect(RectOf(a));
        engine::Rect second = engine::ui::RectGeometry::ScreenRect(RectOf(b));
        // Touching edges are not an overlap.
        first = {first.x + kSlack, first.y + kSlack, first.width - 2 * kSlack, first.height - 2 * kSlack};
        return first.Overlaps(second);
    }

    static void CheckText(const engine::ui::Text& text, std::vector<std::string>& findings) {
        if (HasPlaceholder(text.text())) findings.push_back("placeholder shown: " + Describe(text));
        const engine::Rect box = RectOf(text).rect();
        if (text.horizontalOverflow == engine::ui::HorizontalWrapMode::Wrap) {
            for (const std::string& word : Words(text.text())) {
                if (WordWidth(text, word) > box.width + kSlack) {
                    findings.push_back("word wider than its rect (" + std::to_string(static_cast<int>(box.width)) +
                                       "): " + Describe(text));
                    break;
                }
            }
        }
        if (text.verticalOverflow == engine::ui::VerticalWrapMode::Truncate &&
            text.layout().height > box.height + kSlack && text.layout().lines.size() > 1)
            findings.push_back("lines cut off: " + Describe(text));
    }
    static bool HasPlaceholder(const std::string& text) {
        for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
            std::size_t at = open + 1;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
            if (at > open + 1 && at < text.size() && (text[at] == '}' || text[at] == ':')) return true;
        }
        return false;
    }
    static std::vector<std::string> Words(const std::string& text) {
        std::vector<std::string> words;
        std::istringstream in(text);
        for (std::string word; in >> word;) words.push_back(word);
        return words;
    }
    static float WordWidth(const engine::ui::Text& text, const std::string& word) {
        engine::ui::TextGenerationSettings settings = text.GenerationSettings(0.0f);
        settings.horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
        return engine::ui::TextGenerator::Generate(word, settings).width;
    }
    // The screen area the text's lines cover, from its rect, alignment and laid-out size.
    static engine::Rect InkRect(const engine::ui::Text& text) {
        const engine::Rect local = RectOf(text).rect();
        const engine::Rect screen = engine::ui::RectGeometry::ScreenRect(RectOf(text));
        const float scale = local.width > 0.0f ? screen.width / local.width : 1.0f;
        const float width = std::min(text.layout().width, local.width) * scale;
        const float height = std::min(text.layout().height, local.height) * scale;
        const int column = static_cast<int>(text.alignment) % 3; // left, centre, right
        const int row = static_cast<int>(text.alignment) / 3;    // upper, middle, lower
        const float x = screen.x + (screen.width - width) * 0.5f * static_cast<float>(column);
        const float y = screen.y + (screen.height - height) * 0.5f * static_cast<float>(2 - row);
        return {x, y, width, height};
    }
};

} // namespace Game::Testing
