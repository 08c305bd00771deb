/*
 * Lets the player edit their name in a small dialog. Typing is limited by a weight in which common
 * Chinese characters count double, and OK applies separate checks on length and sensitive words
 * before the name is stored. For a short time after opening, a per-character filter also rejects
 * blanks and emoji.
 */
#include "game/profile/PlayerNameUI.h"

#include "engine/text/Unicode.h"
#include "engine/text/Utf16.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"
#include "game/core/words/SensitiveWordFilter.h"
#include "game/save/PlayerMgr.h"

namespace Game::UI {

namespace {

bool IsBlank(char32_t ch) {
    // Tab through carriage return are control characters, not separators, so the category test
    // below would let them through.
    if (ch == 0 || (ch >= U'\t' && ch <= U'\r')) return true;
    const engine::UnicodeCategory category = engine::GetUnicodeCategory(ch);
    return category == engine::UnicodeCategory::SpaceSeparator || category == engine::UnicodeCategory::LineSeparator ||
           category == engine::UnicodeCategory::ParagraphSeparator;
}

std::string Utf8Of(char32_t ch) {
    std::u16string units;
    if (ch < 0x10000) {
        units.push_back(static_cast<char16_t>(ch));
    } else {
        // Characters above 0xFFFF need a surrogate pair. For U+1F600 the offset is 0xF600: its
        // upper bits give 0xD83D and its lower ten bits 0xDE00.
        units.push_back(static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF)));
    }
    return engine::FromUtf16(units);
}

} // namespace

void PlayerNameUI::Awake() {
    UIObject::Awake();
    engine::Transform* ok = transform()->Find("Panel/OkBtn");
    if (auto* button = ok ? ok->gameObject()->GetComponent<engine::ui::Button>() : nullptr)
        HintDialog::Wire(engine::Ref<engine::ui::Button>(button), this, &PlayerNameUI::OnOkBtnClick);
    if (!nameField) return;
    nameField->onValueChanged.AddListener([this](const std::string& text) { OnInputValueChanged(text); });
    nameField->onEndEdit.AddListener([this](const std::string& text) { OnIputValueEnd(text); });
}

void PlayerNameUI::OnCreate(const std::any&) {
    PlayerMgr* player = PlayerMgr::Instance();
    // The stored name is put in without notification, so OnInputValueChanged does not run for it.
    if (nameField && player && player->GetPlayerData())
        nameField->SetTextWithoutNotify(player->GetPlayerData()->playerInfo.playerName);
    if (nameField) nameField->onValidateInput = &PlayerNameUI::FilterChar;
    StartCoroutine(RemoveFilterLater());
}

// Once the wait ends, typed characters are no longer screened one by one.
engine::Routine PlayerNameUI::RemoveFilterLater() {
    co_await engine::WaitForSeconds(kFilterSeconds);
    if (nameField) nameField->onValidateInput = nullptr;
}

// A return of 0 stands for a rejected character; anything else is passed on unchanged.
char32_t PlayerNameUI::FilterChar(const std::string&, int, char32_t added) {
    if (IsBlank(added) || GameUtils::ContainsEmoji(Utf8Of(added))) return 0;
    return added;
}

int PlayerNameUI::NameWeight(std::string_view text) {
    int weight = 0;
    // Counts UTF-16 units, so "Li李" weighs 1 + 1 + 2 = 4, and a character stored as a surrogate
    // pair weighs 2.
    for (char16_t unit : engine::ToUtf16(text)) weight += unit >= 0x4E00 && unit <= 0x9FA5 ? 2 : 1;
    return weight;
}

void PlayerNameUI::OnInputValueChanged(const std::string& text) {
    const std::string cleaned = GameUtils::RemoveEmoji(text);
    // Clearing the field keeps lastName, so the last accepted name remains available for the
    // rollback below.
    if (cleaned.empty()) return;
    if (NameWeight(cleaned) <= kMaxWeight) {
        lastName = cleaned;
        return;
    }
    if (nameField) nameField->SetText(lastName);
}

void PlayerNameUI::OnOkBtnClick() {
    const std::string text = nameField ? nameField->text() : std::string();
    // An empty field counts as cancelling: the window closes and the name stays as it was.
    if (text.empty()) return Close();
    // This limit is in plain UTF-16 units, unlike the weight used while typing. A longer name
    // leaves the window open and nothing is stored.
    if (engine::ToUtf16(text).size() > kMaxUnits) return;
    const SensitiveWordFilter* words = SensitiveWordFilter::Instance();
    if (words && words->ContainsSensitive(text)) {
        // The window stays open with the message, so the player can correct the name and press OK
        // again.
        if (errorText) errorText->SetText(LocalizationMgr::GetText("SetPage_wrong_name"));
        return;
    }
    if (PlayerMgr* player = PlayerMgr::Instance()) player->SetPlayerName(text);
    Close();
}

// Awake finds the button as "Panel/OkBtn", so both object names must stay in step with that path.
void PlayerNameUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 80, true);
    auto* window = root.AddComponent<PlayerNameUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 520}, engine::Color(0.96f, 0.94f, 0.9f, 1))
            ->transform();
    WindowBuilder::Label("Title", panel, {0, 190}, {700, 80}, 52, "Name");
    engine::ui::Image* box = WindowBuilder::Panel("NameField", panel, {0, 50}, {700, 110}, engine::Color::white());
    window->nameField = box->gameObject()->AddComponent<engine::ui::InputField>();
    window->nameField->textComponent = WindowBuilder::Label("Text", box->transform(), {0, 0}, {660, 100}, 44);
    window->errorText = WindowBuilder::Label("ErrorText", panel, {0, -50}, {800, 60}, 32);
    window->errorText->color = engine::Color(0.85f, 0.2f, 0.2f, 1);
    WindowBuilder::TextButton("OkBtn", panel, {0, -170}, {320, 110}, "OK");
}

} // namespace Game::UI
