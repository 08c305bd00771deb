/*
 * Holds the player back with a countdown before the account deletion can go on. OnCreate locks the
 * button and shows the starting seconds, OnUpdate counts down and then unlocks it, and a click
 * opens the next window and closes this one.
 */
#include "game/net/AccountConfirmDeleteUI.h"

#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"

namespace Game::UI {

void AccountConfirmDeleteUI::Awake() {
    HintDialog::Wire(deleteButton, this, &AccountConfirmDeleteUI::OnDeleteBtnClick);
}

void AccountConfirmDeleteUI::OnCreate(const std::any&) {
    if (deleteButton) deleteButton->SetInteractable(false);
    if (secondTxt) secondTxt->SetText(engine::Format("{0:f0}s", countdown));
}

void AccountConfirmDeleteUI::OnUpdate() {
    UIObject::OnUpdate();
    // The frame that uses up the rest still shows a number and returns; the button unlocks on the
    // next update. With 0.01 left and a frame of 0.02, countdown becomes -0.01 first.
    if (countdown > 0.0f) {
        countdown -= engine::Time::deltaTime();
        if (secondTxt) secondTxt->SetText(engine::Format("{0:f0}s", countdown));
        return;
    }
    if (deleteButton) deleteButton->SetInteractable(true);
    if (secondTxt) secondTxt->SetText(LocalizationMgr::GetText("delete_acc1_btn"));
}

void AccountConfirmDeleteUI::OnDeleteBtnClick() {
    if (UIMgr::Instance()) UIMgr::Instance()->Open("AccountDeleteUI");
    Close();
}

void AccountConfirmDeleteUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 60, true);
    auto* window = root.AddComponent<AccountConfirmDeleteUI>();
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 700}, engine::Color::white());
    WindowBuilder::Label("TipsText", panel->transform(), {0, 150}, {800, 300}, 44);
    window->deleteButton = WindowBuilder::TextButton("DeleteButton", panel->transform(), {0, -220}, {420, 120}, "");
    // The countdown is written into the button's own caption, which is why the button is built
    // with an empty text.
    window->secondTxt = window->deleteButton->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Text>();
}

} // namespace Game::UI
