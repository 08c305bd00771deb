#pragma once

#include <functional>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

// An editable line of text. A click focuses it; typed text goes in at the end, one
// character at a time through onValidateInput (which may change the character or
// return 0 to drop it) and within characterLimit (UTF-16 units, 0 for none).
class InputField : public Selectable, public IPointerClickHandler {
public:
    // (text so far, insertion index in code points, typed character) -> character to add or 0.
    using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    Validator onValidateInput;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the text (cut to the limit), notifying onValueChanged when it changed.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typed text while focused; each character is validated.
    void ProcessTyping(const std::string& typed);
    void DeleteBackward();

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Show();
    bool Fits(const std::u32string& text, char32_t added) const;

    std::string text_;
    bool focused_ = false;
};

} // namespace engine::ui
