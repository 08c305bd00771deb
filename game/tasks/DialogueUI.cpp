/*
 * Plays one dialogue group as a typewriter: OnCreate loads the rows and calls OnClick, which is
 * the single step forward. From there ShowRow prepares a line, OnUpdate reveals it piece by piece
 * through TypeStep, and a tap either finishes the line or asks for the next row. typingDone and
 * shownLength tell these two cases apart. After the last row the window closes and endHandler
 * receives that row's id.
 */
#include "game/tasks/DialogueUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/WindowBuilder.h"
#include "game/tables/TableMgr.h"

#include <algorithm>

namespace Game::UI {

namespace {

constexpr std::string_view kColourEnd = "</color>";
// The two speakers' portraits: the builder who guides on the left, a visitor on the right.
constexpr const char* kGuidePortrait = "Textures/Avatar/Icon_1001";
constexpr const char* kVisitorPortrait = "Textures/Avatar/Icon_1002";

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Counts the UTF-8 bytes of one character: bytes of the form 10xxxxxx continue it, so C3 A9 gives
// 2 and an ASCII letter gives 1.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

} // namespace

void DialogueUI::Awake() {
    engine::Transform* catcher = transform()->Find("ClickCatcher");
    auto* button = catcher ? catcher->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
    if (button) button->onClick.AddListener([this] { OnClick(); });
}

void DialogueUI::OnCreate(const std::any& param) {
    nextRowIndex = 0;
    // A parameter that does not hold an int counts as group 0 instead of throwing, because the
    // pointer form of any_cast returns null on a mismatch.
    const int* group = std::any_cast<int>(&param);
    groupId = group ? *group : 0;
    TableMgr* tables = TableMgr::Instance();
    const auto* found = tables ? tables->dialogueTable.GetLines(groupId) : nullptr;
    rows = found ? *found : std::vector<Dialogue_TableItem*>();
    if (rows.empty()) {
        engine::Debug::LogError(engine::Format("对话id非法 = {0}", groupId));
        Close();
        return;
    }
    currentRow = rows.front();
    if (tipTxt) {
        tipTxt->SetText("");
        tipTxt->gameObject()->SetActive(false);
    }
    OnClick();
}

void DialogueUI::OnClick() {
    // The length test matters for a line with nothing shown yet, such as an empty text: there a
    // tap goes straight to the next row.
    if (!typingDone && shownLength >= 1) {
        typingDone = true;
        shownLength = fullText.size();
        if (tipTxt) tipTxt->SetText(fullText);
        SetShown(nextIcon.get(), true);
        return;
    }
    if (nextRowIndex < rows.size()) {
        ShowRow(*rows[nextRowIndex++]);
        return;
    }
    Close();
    if (endHandler && currentRow) endHandler(currentRow->id);
}

void DialogueUI::ShowRow(const Dialogue_TableItem& row) {
    currentRow = &row;
    if (!row.sound.empty())
        if (SoundEffectManager* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play(row.sound);
    if (person2Img) person2Img->gameObject()->SetActive(false);
    if (tipTxt) tipTxt->gameObject()->SetActive(true);
    fullText = LocalizationMgr::GetText(row.tid_text);
    shownLength = 0;
    // elapsed is not reset between rows, so a due time of 0 has already passed and the first
    // character appears at the next update.
    nextCharTime = 0.0f;
    typingDone = false;
    SetShown(nextIcon.get(), false);
}

void DialogueUI::OnUpdate() {
    UIObject::OnUpdate();
    if (typingDone || fullText.empty()) return;
    elapsed += engine::Time::deltaTime();
    // Tested before the due time, so the icon appears on the update after the last character
    // without waiting out its pause.
    if (shownLength >= fullText.size()) {
        typingDone = true;
        SetShown(nextIcon.get(), true);
        return;
    }
    if (elapsed < nextCharTime) return;
    TypeStep();
}

void DialogueUI::TypeStep() {
    charsPerSecond = std::max(charsPerSecond, 1);
    // Read before shownLength moves, since the pause belongs to the character about to appear. A
    // character due at 1.000 and typed at 1.010 with a delay of 0.025 puts the next one at 1.025.
    const float delay = TypingDelay(fullText, shownLength, charsPerSecond);
    shownLength = std::min(shownLength + TypingStep(fullText, shownLength), fullText.size());
    // Counted from when this character was due, so the speed holds at any frame rate.
    nextCharTime = std::max(nextCharTime, elapsed - delay) + delay;
    if (tipTxt) tipTxt->SetText(fullText.substr(0, shownLength));
}

std::size_t DialogueUI::TypingStep(const std::string& text, std::size_t at) {
    if (at >= text.size()) return 1;
    // With an 11-byte opening tag at 0 and two letters inside, the closing tag is found at 13 and
    // adds 8, so the step is 21 bytes.
    if (text[at] == '<') {
        const std::size_t end = text.find(kColourEnd, at);
        // An unclosed tag is typed character by character.
        if (end != std::string::npos) return end - at + kColourEnd.size();
    }
    return CharacterLength(text, at);
}

float DialogueUI::TypingDelay(const std::string& text, std::size_t at, int charsPerSecond) {
    // At 40 characters a second the wait is 0.025 s, and 0.1 s after a full stop or line break. A
    // position past the end counts as an ordinary character.
    const float delay = 1.0f / static_cast<float>(std::max(charsPerSecond, 1));
    const char c = at < text.size() ? text[at] : '\0';
    return c == '\n' || c == '!' || c == '.' || c == '?' ? delay * 4 : delay;
}

void DialogueUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 90, false);
    auto* window = root.AddComponent<DialogueUI>();
    // Taps anywhere go on with the story; the screen behind is dimmed, not covered.
    WindowBuilder::TapCatcher("ClickCatcher", root.transform())
        ->gameObject()
        ->GetComponent<engine::ui::Image>()
        ->color = engine::Color(0, 0, 0, 0.25f);
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, -650}, {1000, 420}, engine::Color(1, 0.98f, 0.92f, 1))
            ->transform();
    // Drawn over the catcher, the panel would otherwise take the taps; the portraits below are set
    // the same way.
    panel->gameObject()->GetComponent<engine::ui::Image>()->raycastTarget = false;
    window->person1Img = WindowBuilder::Panel("Person1", panel, {-380, 250}, {220, 260}, engine::Color::white());
    window->person2Img = WindowBuilder::Panel("Person2", panel, {380, 250}, {220, 260}, engine::Color::white());
    window->person1Img->sprite = engine::Resources::Load<engine::Sprite>(kGuidePortrait);
    window->person2Img->sprite = engine::Resources::Load<engine::Sprite>(kVisitorPortrait);
    window->tipTxt = WindowBuilder::Label("TipText", panel, {0, -10}, {900, 300}, 40);
    window->nextIcon =
        WindowBuilder::Panel("NextIcon", panel, {440, -170}, {50, 50}, engine::Color(0.3f, 0.3f, 0.3f, 1))
            ->gameObject();
    window->nextIcon->SetActive(false);
    for (engine::ui::Graphic* graphic : {static_cast<engine::ui::Graphic*>(window->person1Img.get()),
                                         static_cast<engine::ui::Graphic*>(window->person2Img.get())})
        graphic->raycastTarget = false;
}

} // namespace Game::UI
