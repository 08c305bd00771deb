/*
 * Builds the message box, the options dialog and the shop as trees of rects carrying images,
 * texts, buttons and toggles. Small helpers create one widget under a given parent, and the three
 * Create functions put these together and hand the parts to the dialog component through its
 * public fields. The message box and the options share the backdrop and panel of MakeDialog, while
 * the shop lays out its own root and panel. A dialog component is added before its parts exist, so
 * code that runs as it is added must cope with empty fields.
 */
#include "game/townkit/TownKitWindows.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace BE {

namespace {

const engine::Color kPanel(0.95f, 0.9f, 0.8f, 1.0f);
const engine::Color kButton(0.2f, 0.55f, 0.85f, 1.0f);
const engine::Color kInk(0.15f, 0.1f, 0.05f, 1.0f);

// The base of the other helpers. The anchors keep their defaults, so `at` is measured from the
// default anchor point, and callers that need other anchors or another pivot change them
// afterwards.
engine::RectTransform* MakeRect(const std::string& name, engine::Transform& parent, const engine::Vector2& size,
                                const engine::Vector2& at) {
    auto* rect = engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// A rect filling its parent.
engine::RectTransform* MakeFill(const std::string& name, engine::Transform& parent) {
    // Once the anchors sit on the parent's opposite corners, the size delta is what the rect adds
    // to the parent's size. Zero therefore means exactly as large as the parent, also after the
    // parent is resized.
    engine::RectTransform* rect = MakeRect(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    return rect;
}

// The image goes on the rect's own object, so an object that needs a second picture gets a child
// rect for it.
engine::ui::Image* AddImage(engine::RectTransform& rect, const engine::Color& colour) {
    auto* image = rect.gameObject()->AddComponent<engine::ui::Image>();
    image->color = colour;
    return image;
}

engine::ui::Text* MakeText(const std::string& name, engine::Transform& parent, const engine::Vector2& size,
                           const engine::Vector2& at, int fontSize) {
    auto* text = MakeRect(name, parent, size, at)->gameObject()->AddComponent<engine::ui::Text>();
    text->fontSize = fontSize;
    text->color = kInk;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    // Texts lie on top of the button or toggle they label. Taking no pointer hits, they let a
    // click reach the control beneath.
    text->raycastTarget = false;
    return text;
}

engine::ui::Button* MakeButton(const std::string& name, engine::Transform& parent, const engine::Vector2& size,
                               const engine::Vector2& at, const std::string& label) {
    engine::RectTransform* rect = MakeRect(name, parent, size, at);
    AddImage(*rect, kButton);
    auto* button = rect->gameObject()->AddComponent<engine::ui::Button>();
    // The child's name matters: UIDialogMessage::MakeButtons looks up "Text" under a button to
    // write its label.
    MakeText("Text", *rect, size, {0.0f, 0.0f}, 30)->SetText(label);
    return button;
}

// The dimming backdrop over the whole canvas with the dialog panel on it.
template <class Dialog>
Dialog* MakeDialog(const std::string& name, engine::Transform& canvas, const engine::Vector2& panelSize,
                   engine::ui::Image** panel) {
    engine::RectTransform* root = MakeFill(name, canvas);
    // The backdrop starts fully transparent, and UIDialogBase::ShowProcess fades this object in
    // when the dialog opens.
    AddImage(*root, engine::Color(0, 0, 0, 0));
    engine::RectTransform* box = MakeRect("Dialog", *root, panelSize, {0.0f, 0.0f});
    *panel = AddImage(*box, kPanel);
    // ShowProcess sets the alpha of this group to zero before the panel fades in, so the group has
    // to be on the panel and not on the root.
    box->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    auto* dialog = root->gameObject()->AddComponent<Dialog>();
    // Show and hide animate the panel through this field. The caller gets the same image through
    // `panel` to hang the contents on.
    dialog->Dialog = *panel;
    return dialog;
}

// The mark and the label sit side by side within the 300 wide rect: the mark covers -140 to -100
// and the label -80 to 140, both measured from the middle.
engine::ui::Toggle* MakeToggle(const std::string& name, engine::Transform& parent, const engine::Vector2& at,
                               const std::string& label) {
    engine::RectTransform* rect = MakeRect(name, parent, {300.0f, 60.0f}, at);
    AddImage(*rect, kButton);
    auto* toggle = rect->gameObject()->AddComponent<engine::ui::Toggle>();
    engine::RectTransform* mark = MakeRect("Checkmark", *rect, {40.0f, 40.0f}, {-120.0f, 0.0f});
    // The toggle shows and hides this graphic with its state, so the mark needs no listener of its
    // own.
    toggle->graphic = AddImage(*mark, engine::Color(1, 1, 1, 1));
    MakeText("Label", *rect, {220.0f, 60.0f}, {30.0f, 0.0f}, 26)->SetText(label);
    return toggle;
}

// A shop cell template: border, background, texts and the price with its icon.
engine::GameObject* MakeCellTemplate(const std::string& name, engine::Transform& parent) {
    engine::RectTransform* cell = MakeRect(name, parent, {300.0f, 420.0f}, {0.0f, 0.0f});
    // Switched off before anything is added, so the template itself is not drawn in the shop.
    cell->gameObject()->SetActive(false);
    cell->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    auto* item = cell->gameObject()->AddComponent<UIShopItem>();
    item->Border = AddImage(*cell, kButton);
    // The border is the cell's own image. The background is 20 smaller in both directions, which
    // leaves a rim of 10 visible on all sides.
    engine::RectTransform* inside = MakeRect("Background", *cell, {280.0f, 400.0f}, {0.0f, 0.0f});
    item->Background = AddImage(*inside, kPanel);
    item->Name = MakeText("Name", *inside, {260.0f, 40.0f}, {0.0f, 170.0f}, 28);
    item->Info = MakeText("Info", *inside, {260.0f, 60.0f}, {0.0f, 120.0f}, 20);
    item->Icon = AddImage(*MakeRect("Icon", *inside, {120.0f, 120.0f}, {0.0f, 20.0f}), engine::Color(1, 1, 1, 1));
    item->BuildTimeInfo = MakeText("BuildTimeInfo", *inside, {130.0f, 30.0f}, {-65.0f, -70.0f}, 18);
    item->BuildTime = MakeText("BuildTime", *inside, {130.0f, 30.0f}, {65.0f, -70.0f}, 18);
    item->BuildCountInfo = MakeText("BuildCountInfo", *inside, {130.0f, 30.0f}, {-65.0f, -110.0f}, 18);
    item->BuildCount = MakeText("BuildCount", *inside, {130.0f, 30.0f}, {65.0f, -110.0f}, 18);
    item->PriceIcon =
        AddImage(*MakeRect("PriceIcon", *inside, {40.0f, 40.0f}, {-90.0f, -160.0f}), engine::Color(1, 1, 1, 1));
    item->Price = MakeText("Price", *inside, {180.0f, 40.0f}, {30.0f, -160.0f}, 26);
    return cell->gameObject();
}

} // namespace

// Sizes and places set here are starting values: UIDialogMessage changes the panel's height in
// Layout and may widen or move the message rect, depending on the title and icon it is shown with.
UIDialogMessage* TownKitWindows::CreateMessageBox(engine::Transform& canvas) {
    engine::ui::Image* panel = nullptr;
    auto* box = MakeDialog<UIDialogMessage>("UIDialogMessage", canvas, {640.0f, 400.0f}, &panel);
    engine::Transform& dialog = *panel->transform();
    // transform() gives the base type, but the panel came from MakeRect and so has a
    // RectTransform, which makes the cast succeed.
    box->trDialog = dynamic_cast<engine::RectTransform*>(&dialog);
    box->trTitlebar = MakeRect("Titlebar", dialog, {640.0f, 60.0f}, {0.0f, 170.0f});
    // The title is a child of the title bar, so switching the bar off hides both.
    box->Title = MakeText("Title", *box->trTitlebar, {600.0f, 60.0f}, {0.0f, 0.0f}, 32);
    box->Icon = AddImage(*MakeRect("Icon", dialog, box->IconSize, {-240.0f, 20.0f}), engine::Color(1, 1, 1, 1));
    box->trMessages = MakeRect("Messages", dialog, {480.0f, 120.0f}, {60.0f, 20.0f});
    box->Message = box->trMessages->gameObject()->AddComponent<engine::ui::Text>();
    box->Message->fontSize = 28;
    box->Message->color = kInk;
    box->Message->alignment = engine::ui::TextAnchor::MiddleCenter;
    box->trButtons = MakeRect("Buttons", dialog, {600.0f, 80.0f}, {0.0f, -150.0f});
    // This button is kept for good: it serves as the first answer, and the others are cloned from
    // it.
    box->Button = MakeButton("Button", *box->trButtons, {200.0f, 70.0f}, {0.0f, 0.0f}, "OK");
    return box;
}

// Both toggles are "off" switches, so a set mark means silence. The listeners are added after the
// dialog has been made and pass the new state on to it.
UIOption* TownKitWindows::CreateOptions(engine::Transform& canvas) {
    engine::ui::Image* panel = nullptr;
    auto* options = MakeDialog<UIOption>("UIOption", canvas, {480.0f, 360.0f}, &panel);
    engine::Transform& dialog = *panel->transform();
    MakeText("Title", dialog, {440.0f, 60.0f}, {0.0f, 130.0f}, 34)->SetText("Options");
    options->uiMusicToggle = MakeToggle("Music", dialog, {0.0f, 30.0f}, "Music off");
    options->uiSoundToggle = MakeToggle("Sound", dialog, {0.0f, -50.0f}, "Sound off");
    options->uiMusicToggle->onValueChanged.AddListener([options](bool on) { options->MusicToggled(on); });
    options->uiSoundToggle->onValueChanged.AddListener([options](bool on) { options->SoundToggled(on); });
    MakeButton("Close", dialog, {200.0f, 60.0f}, {0.0f, -140.0f}, "Close")->onClick.AddListener([] {
        UIOption::Hide();
    });
    return options;
}

// The tabs behave like radio buttons, and tab number, toggle and content strip share one index.
// That index is what CategorySelected receives.
UIShop* TownKitWindows::CreateShop(engine::Transform& canvas) {
    engine::RectTransform* root = MakeFill("UIShop", canvas);
    AddImage(*root, engine::Color(0, 0, 0, 0));
    auto* shop = root->gameObject()->AddComponent<UIShop>();
    shop->rtDialog = MakeRect("Dialog", *root, {1000.0f, 640.0f}, {0.0f, -500.0f});
    AddImage(*shop->rtDialog, kPanel);
    for (int tab = 0; tab < 3; ++tab) {
        // Gives -320, 0 and 320 for tabs 0, 1 and 2.
        const float x = -320.0f + static_cast<float>(tab) * 320.0f;
        engine::ui::Toggle* toggle = MakeToggle("Tab" + std::to_string(tab), *shop->rtDialog, {x, 270.0f}, "");
        // Marks the first tab without an event. No listener is attached yet and the content strips
        // are still being made.
        toggle->SetIsOnWithoutNotify(tab == 0);
        toggle->onValueChanged.AddListener([shop, tab](bool on) {
            // Only the tab being switched on acts. The others are cleared without notification, so
            // their listeners don't run in turn.
            if (!on) return;
            for (std::size_t other = 0; other < shop->toggleButtons.size(); ++other) {
                if (static_cast<int>(other) != tab) shop->toggleButtons[other]->SetIsOnWithoutNotify(false);
            }
            shop->CategorySelected(tab);
        });
        shop->toggleButtons.emplace_back(toggle);
        engine::RectTransform* content =
            MakeRect("Content" + std::to_string(tab), *shop->rtDialog, {0.0f, 440.0f}, {0.0f, -20.0f});
        // With the pivot on the left edge, a strip that is made wider grows to the right. Its
        // position now refers to that edge: -480 lies 20 inside the left side of the 1000 wide
        // panel.
        content->SetPivot({0.0f, 0.5f});
        content->SetAnchoredPosition({-480.0f, -20.0f});
        shop->contents.emplace_back(content);
    }
    MakeButton("Close", *shop->rtDialog, {160.0f, 50.0f}, {400.0f, -290.0f}, "Close")->onClick.AddListener([shop] {
        shop->Hide();
    });
    // Both templates hang under the root and not in a strip, so they don't count among a strip's
    // children. Their height of 420 fits the strips' 440.
    shop->prefabShopItem = MakeCellTemplate("ShopItem", *root);
    shop->prefabInAppItem = MakeCellTemplate("InAppItem", *root);
    return shop;
}

} // namespace BE
