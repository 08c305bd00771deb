/*
 * Shows the chances of the sets a chest can still give. Creation sorts the obtainable sets into
 * quality groups, turns each group into a section with a percentage and rows of sets, and starts a
 * list that asks ItemAt for one item at a time. The indexer translates the list's flat row number
 * into a section and a row within it, so sections and indexer must be built together and in the
 * same order.
 */
#include "game/activities/TreasureChestShowUI.h"

#include "game/activities/CardBoxMgr.h"
#include "game/activities/ListViewBuilder.h"
#include "game/activities/QualityRateUI.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/widgets/SetCellRow.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MenuUI.h"

#include <string>

namespace Game {

namespace {

// Both the template's name in BuildTemplate and the name ItemAt asks the list for; the two must
// stay equal.
constexpr const char* kHeaderItem = "QualityRateUI";

} // namespace

void TreasureChestShowUI::Awake() {
    UIObject::Awake();
    UI::HintDialog::Wire(closeBtn, this, &TreasureChestShowUI::OnCloseBtnClick);
}

void TreasureChestShowUI::OnCreate(const std::any&) {
    // The order matters: the sections divide by the total counted here, and the list below needs
    // the finished row count.
    GroupSets();
    BuildSections();
    if (!mSetListView) return;
    engine::ui::LoopListViewInitParam param;
    // Each recycle distance is larger than its matching creation distance (1000 over 800, 500 over
    // 400), so an item just created at the edge isn't recycled straight away.
    param.distanceForRecycle0 = 1000;
    param.distanceForNew0 = 800;
    param.distanceForRecycle1 = 500;
    param.distanceForNew1 = 400;
    mSetListView->InitListView(
        indexer.GetTotalRowCount(), [this](engine::ui::LoopListView& view, int row) { return ItemAt(view, row); },
        param);
}

void TreasureChestShowUI::GroupSets() {
    qualitySets.clear();
    const CardBoxMgr* boxes = CardBoxMgr::Instance();
    TableMgr* tables = TableMgr::Instance();
    if (!boxes || !tables) return;
    // Counts ids whose set or model is missing from the tables too, though such sets join no
    // group; the shares then add up to less than kSetShare.
    totalSetCount = static_cast<std::int32_t>(boxes->obtainableSetIds.size());
    for (std::int32_t setId : boxes->obtainableSetIds) {
        const Set_TableItem* set = tables->setTable.GetItemByID(setId);
        const Model_TableItem* model = set ? tables->modelTable.GetItemByID(set->model) : nullptr;
        if (model) qualitySets[tables->valueTable.GetModelQuality(model->count)].push_back(set);
    }
}

void TreasureChestShowUI::BuildSections() {
    sections.clear();
    indexer.Clear();
    for (const auto& [quality, sets] : qualitySets) {
        SetGroupSection section;
        section.key = quality;
        // With 5 of 20 sets in a group, 5 / 20 * 100 * 0.6 gives 15 percent. The divisor can't be
        // 0 here, since a group exists only if at least one id was counted.
        section.rate = static_cast<float>(sets.size()) / static_cast<float>(totalSetCount) * 100.0f * kSetShare;
        // Walks backwards, so the set that comes last in the obtainable list is shown first.
        for (auto set = sets.rbegin(); set != sets.rend(); ++set) {
            // A new row begins when there is none yet or the last is full: nine sets make rows of
            // 4, 4 and 1.
            if (section.rows.empty() || section.rows.back().sets.size() == kRowWidth) section.rows.emplace_back();
            section.rows.back().sets.push_back(*set);
        }
        indexer.AddSection(static_cast<std::int32_t>(section.rows.size()), true);
        sections.push_back(std::move(section));
    }
}

engine::ui::LoopListViewItem* TreasureChestShowUI::ItemAt(engine::ui::LoopListView& view, int row) {
    // A row outside the sections yields null, which tells the list that there is no item to show.
    ListSectionRange* range = row < 0 ? nullptr : indexer.FindSection(row);
    if (!range) return nullptr;
    const SetGroupSection& section = sections[static_cast<std::size_t>(range->sectionIndex)];
    // Rows of a section that aren't child rows are its header, which shows the quality group
    // itself.
    if (range->IsChildRow(row))
        return RowItem(view, section.rows[static_cast<std::size_t>(range->GetChildIndex(row))], range->sectionIndex,
                       range->GetChildIndex(row));
    engine::ui::LoopListViewItem* item = view.NewListViewItem(kHeaderItem);
    if (auto* header = item ? item->GetComponent<QualityRateUI>() : nullptr) header->Init(section);
    return item;
}

engine::ui::LoopListViewItem* TreasureChestShowUI::RowItem(engine::ui::LoopListView& view, const SetGroupRow& row,
                                                           int section, int index) {
    engine::ui::LoopListViewItem* item = view.NewListViewItem(SetCellRow::kItemName);
    if (auto* cells = item ? item->GetComponent<SetCellRow>() : nullptr) cells->Show(row.sets, true, section, index);
    return item;
}

void TreasureChestShowUI::OnCloseBtnClick() {
    UIMgr* windows = UIMgr::Instance();
    // The chest window hides the menu's bottom bar when it opens this window, so closing has to
    // bring it back.
    if (auto* menu = windows ? windows->FindWindow<UI::MenuUI>() : nullptr) menu->SetDownNodeObjActive(true);
    Close();
}

void TreasureChestShowUI::BuildTemplate(engine::GameObject& root) {
    using UI::WindowBuilder;
    WindowBuilder::MakeWindowRoot(root, 130, true);
    auto* window = root.AddComponent<TreasureChestShowUI>();
    WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {960, 1400}, engine::Color::white());
    window->closeBtn = WindowBuilder::TextButton("CloseButton", root.transform(), {400, 640}, {100, 100}, "X");
    engine::ui::LoopListView* list = ListViewBuilder::List("SetList", root.transform(), {0, -40}, {920, 1200});
    engine::GameObject* header = ListViewBuilder::ItemTemplate(*list, kHeaderItem, 90);
    // ItemAt finds this component on the items made from the template; without it, headers would
    // appear unfilled.
    auto* rate = header->AddComponent<QualityRateUI>();
    rate->nameText = WindowBuilder::Label("NameText", header->transform(), {0, 0}, {880, 90}, 44);
    SetCellRow::Build(*ListViewBuilder::ItemTemplate(*list, SetCellRow::kItemName, 200), 225.0f, 0.22f);
    window->mSetListView = list;
}

} // namespace Game
