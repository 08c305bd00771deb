#include "game/ui/RewardBoxTipUI.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "game/tables/TableMgr.h"
#include "game/ui/WindowBuilder.h"

namespace Game::UI {

void RewardBoxTipUI::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] { OnTipUiBtnClick(); });
}

void RewardBoxTipUI::OnCreate(const std::any& param) {
    const int* boxId = std::any_cast<int>(&param);
    if (!boxId || !TableMgr::Instance()) return;
    // The box's content lines come from its table row's display list, which the box
    // feature provides; an unknown box shows an empty bubble.
    TableMgr::Instance()->treasureBoxTable.GetItemByID(*boxId);
}

void RewardBoxTipUI::SetTipPos(const engine::Vector3& position, bool isTop) {
    StartCoroutine(ShowAtRoutine(position, isTop));
}

engine::Routine RewardBoxTipUI::ShowAtRoutine(engine::Vector3 position, bool isTop) {
    co_await engine::NextFrame();
    engine::ui::UISystem::UpdateLayout();
    engine::Transform* shown = isTop ? topContentTran.get() : leftContentTran.get();
    engine::Transform* hidden = isTop ? leftContentTran.get() : topContentTran.get();
    if (hidden) hidden->gameObject()->SetActive(false);
    if (!shown) co_return;
    shown->gameObject()->SetActive(true);
    shown->SetPosition(position);
}

bool RewardBoxTipUI::IsOnScreen(const engine::Rect& rect) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const auto inside = [](float value, float limit) { return value >= 0.0f && value < limit; };
    return inside(rect.x, width) && inside(rect.x + rect.width, width) && inside(rect.y, height) &&
           inside(rect.y + rect.height, height);
}

void RewardBoxTipUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 80, false);
    root.AddComponent<engine::ui::Image>()->color = engine::Color(0, 0, 0, 0.01f);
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
