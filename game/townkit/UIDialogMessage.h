#pragma once

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/townkit/UIDialogBase.h"

#include <functional>
#include <string>

namespace BE {

// The kit's message box: a message with an optional title and icon and any number of buttons;
// the pressed button's index (-1 when dismissed with the back key) goes to the callback.
class UIDialogMessage : public UIDialogBase {
public:
    // Left, right, top and bottom margins of the dialog around its content.
    struct Offsets {
        float left = 10.0f;
        float right = 10.0f;
        float top = 10.0f;
        float bottom = 10.0f;
    };

    static inline UIDialogMessage* instance = nullptr;

    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Button> ButtonExit;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Message;
    engine::Ref<engine::ui::Button> Button; // the first button and the pattern of the others
    engine::Ref<engine::RectTransform> trDialog;
    engine::Ref<engine::RectTransform> trTitlebar;
    engine::Ref<engine::RectTransform> trMessages;
    engine::Ref<engine::RectTransform> trButtons;
    Offsets Border;
    float Spacing = 10.0f;
    engine::Vector2 IconSize{100.0f};
    bool Initialized = false;
    bool InHiding = false;
    int buttonCount = 0;
    int result = -1;
    std::function<void(int)> onResult;

    // Shows the message with one button per ","-separated label; title and icon may be none.
    static void Show(const std::string& message, const std::string& buttons, const std::string* title,
                     engine::Sprite* icon, std::function<void(int)> callback);
    // Closes the shown box.
    static void Hide();
    static bool IsShow() { return instance && instance->Initialized; }
    // Hands the result to the callback once and pops the box out.
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void MakeButtons(const std::string& labels);
    void SetContent(const std::string& message, const std::string* title, engine::Sprite* icon);
    void Layout();
};

} // namespace BE
