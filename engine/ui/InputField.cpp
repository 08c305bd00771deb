/*
 * Edits a UTF-8 string at its end and keeps the text and placeholder components in step with it.
 * Edits decode to code points, change those and encode again, so no character is split. Typing and
 * deleting need focus; setting the text does not.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/RichText.h"

namespace engine::ui {
namespace {

// Code points from 0x10000 up take two units, as a surrogate pair does in UTF-16.
int Utf16Units(const std::u32string& text) {
    int units = 0;
    for (char32_t cp : text) units += cp >= 0x10000 ? 2 : 1;
    return units;
}

// Drops whole code points: with a limit of 3, two letters and an emoji count 4 and are cut to the
// two letters.
std::u32string CutToLimit(std::u32string text, int limit) {
    while (limit > 0 && Utf16Units(text) > limit) text.pop_back();
    return text;
}

} // namespace

bool InputField::Fits(const std::u32string& text, char32_t added) const {
    return characterLimit <= 0 || Utf16Units(text) + (added >= 0x10000 ? 2 : 1) <= characterLimit;
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text_ = RichText::EncodeUtf8(CutToLimit(RichText::DecodeUtf8(value), characterLimit));
    Show();
}

void InputField::SetText(const std::string& value) {
    std::string before = text_;
    SetTextWithoutNotify(value);
    // Compares the text after cutting, so a value cut back to the current text raises no event.
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (IsActive() && IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deactivates the field again does not raise it
    // twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::ProcessTyping(const std::string& typed) {
    if (!focused_) return;
    std::u32string current = RichText::DecodeUtf8(text_);
    bool changed = false;
    for (char32_t ch : RichText::DecodeUtf8(typed)) {
        // The validator sees the text with the characters accepted so far, and may replace the
        // character or reject it by returning 0.
        if (onValidateInput) ch = onValidateInput(RichText::EncodeUtf8(current), static_cast<int>(current.size()), ch);
        // Skips rather than stops: with one unit left an emoji is refused, but a letter after it
        // still fits.
        if (ch == 0 || !Fits(current, ch)) continue;
        current.push_back(ch);
        changed = true;
    }
    if (!changed) return;
    text_ = RichText::EncodeUtf8(current);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::DeleteBackward() {
    if (!focused_ || text_.empty()) return;
    std::u32string current = RichText::DecodeUtf8(text_);
    // Removes one code point, so an accent stored as a separate combining mark goes before its
    // letter.
    current.pop_back();
    text_ = RichText::EncodeUtf8(current);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Show() {
    if (textComponent) textComponent->SetText(text_);
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

} // namespace engine::ui
