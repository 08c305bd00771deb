/*
 * Lists the reward rows of the current spin round with their odds. The template step lays out the
 * panel, the list root and the close button; when the window is created, Fill takes the group from
 * the spin activity, looks up its rows in the tables and gives each line its row together with the
 * saved spin record.
 */
#include "game/activities/SpinRateUI.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/SpinActivity.h"
#include "game/content/ResourceMgr.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/save/SpinData.h"
#include "game/tables/TableMgr.h"

namespace Game {

void SpinRateUI::Awake() {
    UIObject::Awake();
    UI::HintDialog::Wire(closeBtn, static_cast<SpinRateUI*>(this), &SpinRateUI::OnCloseBtnClick);
}

void SpinRateUI::OnCreate(const std::any&) { Fill(); }

void SpinRateUI::Fill() {
    ActivityMgr* activities = ActivityMgr::Instance();
    auto* spin = activities ? dynamic_cast<SpinActivity*>(activities->GetActivity(ActivityType::Spin)) : nullptr;
    TableMgr* tables = TableMgr::Instance();
    // Without the activity, its record, the tables or the list root, the window still opens and
    // can be closed, but holds no lines.
    if (!spin || !spin->spinData || !tables || !itemRoot) return;
    const auto* rows = tables->spinRewardTable.GetGroup(spin->GetRewardGroup());
    if (!rows) return;
    for (const SpinReward_TableItem* row : *rows) {
        engine::GameObject* object = ResourceMgr::InstantiateShared(kRowTemplate, itemRoot->transform());
        auto* item = object ? object->GetComponent<BrickCarnivalRateItemUI>() : nullptr;
        // A line that can't be created is skipped, so itemList may be shorter than the group and
        // its indexes need not match the row order.
        if (!item) continue;
        item->Init(row, *spin->spinData);
        itemList.emplace_back(item);
    }
}

// Returns the component it was given, so a derived window can lay out the same frame around its
// own type.
SpinRateUI* SpinRateUI::BuildFrame(engine::GameObject& root, SpinRateUI* window) {
    using UI::WindowBuilder;
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 1400}, engine::Color::white());
    // The wheel's rows one under another, scaled so that all of them fit in the panel.
    engine::RectTransform* rows = WindowBuilder::Rect("ItemRoot", panel->transform(), {0, -30}, {800, kRowsHeight});
    // Layout works in unscaled units: 1600 high at 0.75 is drawn 1200 high, inside the panel's
    // 1400.
    rows->SetLocalScale(engine::Vector3(kRowsScale));
    auto* column = rows->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->childAlignment = engine::ui::TextAnchor::UpperCenter;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    window->itemRoot = rows->gameObject();
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel->transform(), {400, 650}, {100, 100}, "X");
    return window;
}

void SpinRateUI::BuildTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, 130, true);
    BuildFrame(root, root.AddComponent<SpinRateUI>());
}

} // namespace Game
