/*
 * Shows what a treasure box holds in a small bubble at a given position. OnCreate expects the box
 * id as an int and fills both the top and the left bubble, because the side is not known until
 * SetTipPos is called. SetTipPos then starts a routine that hides one bubble and places the other
 * a frame later. A click on the window's own button goes to OnTipUiBtnClick.
 */
#include "game/ui/RewardBoxTipUI.h"

#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/IconAtlas.h"

namespace Game::UI {

namespace {

template <class T>
T* ChildComponent(engine::GameObject& parent, const std::string& name) {
    engine::Transform* child = parent.transform()->Find(name);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

} // namespace

void RewardBoxTipUI::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] { OnTipUiBtnClick(); });
}

void RewardBoxTipUI::OnCreate(const std::any& param) {
    const int* boxId = std::any_cast<int>(&param);
    TableMgr* tables = TableMgr::Instance();
    const TreasureBox_TableItem* box = boxId && tables ? tables->treasureBoxTable.GetItemByID(*boxId) : nullptr;
    // Another parameter type, no table manager or no matching box leaves the bubbles without
    // lines.
    if (!box) return;
    const std::vector<BoxShowItem> lines = box->GetBoxShowInfo();
    for (engine::Transform* bubble : {topContentTran.get(), leftContentTran.get()})
        if (bubble) FillLines(*bubble, lines);
}

void RewardBoxTipUI::FillLines(engine::Transform& bubble, const std::vector<BoxShowItem>& lines) {
    if (!lineTemplate) return;
    // One line under the other, the bubble as tall as they are.
    const float lineHeight = static_cast<engine::RectTransform*>(lineTemplate->transform())->sizeDelta().y;
    auto& area = static_cast<engine::RectTransform&>(bubble);
    area.SetSizeDelta({area.sizeDelta().x, lineHeight * static_cast<float>(lines.size()) + kBubblePadding});
    float y = lineHeight * static_cast<float>(lines.size() - 1) * 0.5f;
    for (const BoxShowItem& entry : lines) {
        engine::GameObject* line = engine::Instantiate(lineTemplate.get(), &bubble);
        // The template is kept inactive, so each copy has to be switched on.
        line->SetActive(true);
        static_cast<engine::RectTransform*>(line->transform())->SetAnchoredPosition({0.0f, y});
        y -= lineHeight;
        // The child names must match those BuildTemplate gives the template line; if a child is
        // not found, its part is skipped and the rest of the line is still filled.
        if (auto* image = ChildComponent<engine::ui::Image>(*line, "ItemImage"))
            image->sprite = IconAtlas::Icon(PlayerMgr::GetItemIconName(static_cast<ItemType>(entry.itemType)));
        if (auto* count = ChildComponent<engine::ui::Text>(*line, "RewardCount")) count->SetText(entry.text);
    }
}

void RewardBoxTipUI::SetTipPos(const engine::Vector3& position, bool isTop) {
    StartCoroutine(ShowAtRoutine(position, isTop));
}

// Takes the position by value because the routine outlives the call to SetTipPos; a reference
// could dangle after the first wait.
engine::Routine RewardBoxTipUI::ShowAtRoutine(engine::Vector3 position, bool isTop) {
    co_await engine::NextFrame();
    engine::ui::UISystem::UpdateLayout();
    engine::Transform* shown = isTop ? topContentTran.get() : leftContentTran.get();
    engine::Transform* hidden = isTop ? leftContentTran.get() : topContentTran.get();
    // Done before the check on the shown bubble, so the wrong side is hidden even if the right one
    // is not set.
    if (hidden) hidden->gameObject()->SetActive(false);
    if (!shown) co_return;
    shown->gameObject()->SetActive(true);
    shown->SetPosition(position);
}

bool RewardBoxTipUI::IsOnScreen(const engine::Rect& rect) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The upper limit is excluded. On a screen 1080 wide, a rectangle at x 900 passes with width
    // 179 but fails with 180, as its right edge is then 1080. Testing both edges on each axis
    // covers the whole rectangle as long as its size is not negative.
    const auto inside = [](float value, float limit) { return value >= 0.0f && value < limit; };
    return inside(rect.x, width) && inside(rect.x + rect.width, width) && inside(rect.y, height) &&
           inside(rect.y + rect.height, height);
}

void RewardBoxTipUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 80, false);
    // Almost invisible, but it gives the window's button an area that can receive clicks.
    root.AddComponent<engine::ui::Image>()->color = engine::Color(0, 0, 0, 0.01f);
    // Awake looks for this button on the same object; without it, clicks on the window would not
    // reach OnTipUiBtnClick.
    root.AddComponent<engine::ui::Button>();
    auto* window = root.AddComponent<RewardBoxTipUI>();
    window->topContentTran =
        WindowBuilder::Panel("TopContent", root.transform(), {0, 0}, {360, 240}, engine::Color(1, 1, 1, 0.95f))
            ->transform();
    window->leftContentTran =
        WindowBuilder::Panel("LeftContent", root.transform(), {0, 0}, {360, 240}, engine::Color(1, 1, 1, 0.95f))
            ->transform();
    auto* line = WindowBuilder::Rect("Line", root.transform(), {0, 0}, {340, 64});
    WindowBuilder::Panel("ItemImage", line, {-130, 0}, {56, 56}, engine::Color::white());
    WindowBuilder::Label("RewardCount", line, {40, 0}, {240, 56}, 36);
    line->gameObject()->SetActive(false);
    window->lineTemplate = line->gameObject();
}

} // namespace Game::UI
