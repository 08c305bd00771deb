/*
 * Runs one shared message box, which is refilled for each Show. Show stores the callback, builds
 * the buttons and contents and starts the pop-in; the first Update after that fits the panel to
 * its contents. A button press or the back key ends in Close, which reports the result and pops
 * the box out.
 */
#include "game/townkit/UIDialogMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/text/TextSplit.h"
#include "engine/ui/Input.h"

#include <algorithm>
#include <vector>

namespace BE {

namespace {

constexpr float kLeastMessageHeight = 120.0f;
constexpr float kMessageMargin = 20.0f;
constexpr float kMessageBelowTitle = 29.0f;

float Height(const engine::Ref<engine::RectTransform>& rect) { return rect ? rect->rect().height : 0.0f; }

} // namespace

void UIDialogMessage::Awake() {
    instance = this;
    SetModal = false;
    gameObject()->SetActive(false);
}

void UIDialogMessage::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIDialogMessage::Show(const std::string& message, const std::string& buttons, const std::string* title,
                           engine::Sprite* icon, std::function<void(int)> callback) {
    if (!instance) return;
    // Replaces the callback of the previous message. Clearing Initialized below makes the next
    // Update lay the box out again, and -1 stands until a button is pressed.
    instance->onResult = std::move(callback);
    instance->MakeButtons(buttons);
    instance->SetContent(message, title, icon);
    instance->Initialized = false;
    instance->InHiding = false;
    instance->result = -1;
    instance->ShowProcess();
}

void UIDialogMessage::Hide() {
    if (instance) instance->Close();
}

void UIDialogMessage::Close() {
    if (InHiding) return; // a second close while popping out would answer twice
    Initialized = false;
    // Set before the callback runs, so a callback that calls Hide comes back at once and isn't
    // called again.
    InHiding = true;
    if (onResult) onResult(result);
    _Hide();
}

void UIDialogMessage::MakeButtons(const std::string& labels) {
    if (!Button || !trButtons) return;
    // A copy of the list, because destroying the children changes the parent's own one. They go
    // immediately, so no old answer remains beside the new buttons.
    const std::vector<engine::Transform*> children = trButtons->children();
    for (engine::Transform* child : children) {
        if (child != Button->transform()) engine::Object::DestroyImmediate(child->gameObject());
    }
    const std::vector<std::string> parts = engine::SplitToStrings(labels, ',');
    buttonCount = static_cast<int>(parts.size());
    // For "Yes,No" the kept button becomes "Yes" with result 0, and a clone of it becomes "No"
    // with result 1.
    for (int i = 0; i < buttonCount; ++i) {
        engine::ui::Button* button =
            i == 0 ? Button.get()
                   : engine::Instantiate(Button->gameObject(), trButtons.get())->GetComponent<engine::ui::Button>();
        if (engine::Transform* label = button->transform()->Find("Text")) {
            if (auto* text = label->GetComponent<engine::ui::Text>()) text->SetText(parts[static_cast<std::size_t>(i)]);
        }
        // The kept button still has the listener of the previous message, which would otherwise
        // run along with the new one.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, i] {
            result = i;
            Hide();
        });
    }
}

void UIDialogMessage::SetContent(const std::string& message, const std::string* title, engine::Sprite* icon) {
    if (Message) Message->SetText(message);
    if (trTitlebar) trTitlebar->gameObject()->SetActive(title != nullptr);
    // Layout takes an empty title text as untitled, so a missing title has to clear the old one.
    if (Title) Title->SetText(title ? *title : std::string());
    if (Icon) {
        Icon->gameObject()->SetActive(icon != nullptr);
        Icon->sprite = icon;
    }
    // Without an icon the message takes over its space: a 640 wide dialog gives a 620 wide
    // message, centred.
    if (!icon && trMessages && trDialog) {
        trMessages->SetSizeDelta({trDialog->rect().width - kMessageMargin, trMessages->sizeDelta().y});
        trMessages->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void UIDialogMessage::Layout() {
    Initialized = true;
    const float messages = std::max(kLeastMessageHeight, Message ? Message->preferredHeight() : 0.0f);
    const bool titled = Title && !Title->text().empty();
    // With a title bar of 60, buttons of 80, spacing and borders of 10 and a short message, the
    // height is 120 + 70 + 90 + 20 = 300, or 230 untitled. The width stays as it is.
    float extra = titled ? Height(trTitlebar) + Spacing : 0.0f;
    if (buttonCount > 0) extra += Height(trButtons) + Spacing;
    if (trDialog) trDialog->SetSizeDelta({trDialog->sizeDelta().x, messages + extra + Border.top + Border.bottom});
    if (titled && trMessages) trMessages->SetAnchoredPosition({trMessages->anchoredPosition().x, kMessageBelowTitle});
}

void UIDialogMessage::Update() {
    // Close clears Initialized, so InHiding is what keeps the box from being laid out again while
    // it pops out.
    if (!Initialized && !InHiding) Layout();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Hide();
}

} // namespace BE
