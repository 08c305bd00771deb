/*
 * Asks the player to retype the user id shown in the window before the account is deleted.
 * OnCreate displays the id, and OnDeleteBtnClick compares it with the typed number. A mismatch
 * opens a tip and keeps the window; a match deletes through UserDataManager, closes the window and
 * quits the application.
 */
#include "game/net/AccountDeleteUI.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/NumberParse.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/PlayerDataAccess.h"
#include "game/net/UserDataManager.h"

namespace Game::UI {

namespace {

// Gives 0 when there is no player object; the display and the comparison both use this function,
// so they agree on the id.
int PlayerUserId() {
    const PlayerDataAccess* player = PlayerDataAccess::Get();
    return player ? player->UserId() : 0;
}

} // namespace

void AccountDeleteUI::Awake() { HintDialog::Wire(deleteBtn, this, &AccountDeleteUI::OnDeleteBtnClick); }

void AccountDeleteUI::OnCreate(const std::any&) {
    if (userIDTxt) userIDTxt->SetText(engine::Format("ID: {0}", PlayerUserId()));
}

void AccountDeleteUI::OnDeleteBtnClick() {
    int typed = 0;
    // A missing input field and text that does not parse as an integer both end up as not parsed,
    // and so take the same path as a wrong id.
    const bool parsed = userIDField && engine::TryParseInt(userIDField->text(), typed);
    if (!parsed || typed != PlayerUserId()) {
        if (UIMgr::Instance()) UIMgr::Instance()->Open("GameTipsUI", LocalizationMgr::GetText("delete_acc2_text2"));
        return;
    }
    try {
        if (UserDataManager* store = UserDataManager::Instance()) store->DeleteAccount();
    } catch (const std::filesystem::filesystem_error& error) {
        // A file error during deletion is logged and ends the handler here, so the window stays
        // open and the application keeps running. Other exception types are not caught.
        engine::Debug::LogError(std::string("ClearPersistent failed: ") + error.what());
        return;
    }
    Close();
    engine::Application::Quit();
    engine::Debug::LogWarning("ClearPersistent!");
}

void AccountDeleteUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 60, true);
    auto* window = root.AddComponent<AccountDeleteUI>();
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 700}, engine::Color::white());
    window->userIDTxt = WindowBuilder::Label("UserIDText", panel->transform(), {0, 200}, {800, 90}, 48);
    auto* fieldBack = WindowBuilder::Panel("UserIDField", panel->transform(), {0, 40}, {700, 110},
                                           engine::Color(0.93f, 0.93f, 0.93f, 1));
    auto* field = fieldBack->gameObject()->AddComponent<engine::ui::InputField>();
    // The input field needs a label for its text; it is a child of the panel that carries the
    // field component.
    field->textComponent = WindowBuilder::Label("Text", fieldBack->transform(), {0, 0}, {680, 100}, 48);
    window->userIDField = field;
    window->deleteBtn = WindowBuilder::TextButton("DeleteButton", panel->transform(), {0, -220}, {420, 120}, "Delete");
}

} // namespace Game::UI
