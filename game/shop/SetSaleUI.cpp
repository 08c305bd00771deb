/*
 * Groups the obtainable sets by quality and feeds them to a recycling list as headers and rows of
 * cells. Data flows one way: GroupSets fills qualityGroups and totalSets, BuildSections turns
 * these into sections and the row indexer, and ItemAt answers the list from those two. The steps
 * must run in that order, and the list must be told the new row count after a rebuild, because
 * ItemAt reads the current sections at each call.
 */
#include "game/shop/SetSaleUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/activities/CardBoxMgr.h"
#include "game/activities/ListViewBuilder.h"
#include "game/activities/QualityRateUI.h"
#include "game/core/widgets/SetCellRow.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

#include <string>

namespace Game::UI {

namespace {

// Names the header template when it is built and again when ItemAt asks the list for one, so both
// uses must match.
constexpr const char* kHeaderItem = "QualityRateUI";

} // namespace

void SetSaleUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 50, false);
    auto* window = root.AddComponent<SetSaleUI>();
    WindowBuilder::Panel("Bg", root.transform(), {0, 60}, {1080, 1500}, engine::Color(0.95f, 0.96f, 1.0f, 1.0f));
    WindowBuilder::Label("Title", root.transform(), {0, 740}, {800, 90}, 60, "Set sale");
    window->diamondText = WindowBuilder::Label("CoinText", root.transform(), {300, 740}, {300, 80}, 48);
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", root.transform(), {460, 740}, {100, 100}, "X");
    engine::ui::LoopListView* list = ListViewBuilder::List("SetList", root.transform(), {0, 0}, {1000, 1300});
    engine::GameObject* header = ListViewBuilder::ItemTemplate(*list, kHeaderItem, 90);
    header->AddComponent<QualityRateUI>()->nameText =
        WindowBuilder::Label("NameText", header->transform(), {0, 0}, {900, 90}, 44);
    SetCellRow::Build(*ListViewBuilder::ItemTemplate(*list, SetCellRow::kItemName, 200), 250.0f, 0.25f);
    window->mSetListView = list;
}

void SetSaleUI::Awake() {
    UIObject::Awake();
    if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
}

// The list is initialised last because its item count comes from the indexer that BuildSections
// fills.
void SetSaleUI::OnCreate(const std::any&) {
    GroupSets();
    BuildSections();
    if (mSetListView)
        mSetListView->InitListView(sectionIndexer.GetTotalRowCount(),
                                   [this](engine::ui::LoopListView& view, int index) { return ItemAt(view, index); });
    ShowCoins();
}

void SetSaleUI::OnRefresh() {
    GroupSets();
    BuildSections();
    if (!mSetListView) return;
    // The count is updated before the redraw, so shown items are requested against the new
    // sections.
    mSetListView->SetListItemCount(sectionIndexer.GetTotalRowCount());
    mSetListView->RefreshAllShownItem();
}

void SetSaleUI::GroupSets() {
    qualityGroups.clear();
    const CardBoxMgr* boxes = CardBoxMgr::Instance();
    TableMgr* tables = TableMgr::Instance();
    // The total is taken before the table lookups, so it includes ids that end up in no group, and
    // the shares may then add up to less than 100.
    totalSets = boxes ? static_cast<std::int32_t>(boxes->obtainableSetIds.size()) : 0;
    if (!boxes || !tables) return;
    for (std::int32_t id : boxes->obtainableSetIds) {
        const Set_TableItem* set = tables->setTable.GetItemByID(id);
        const Model_TableItem* model = set ? tables->modelTable.GetItemByID(set->model) : nullptr;
        // The groups hold pointers to table rows and own nothing; the quality is worked out from
        // the model's piece count.
        if (model) qualityGroups[tables->valueTable.GetModelQuality(model->count)].push_back(set);
    }
}

void SetSaleUI::BuildSections() {
    sections.clear();
    sectionIndexer.Clear();
    // The map sorts with std::greater, so plain iteration yields the highest quality first.
    for (const auto& [quality, sets] : qualityGroups) {
        SetGroupSection section;
        section.kind = SetGroupSection::kSetRate;
        section.key = quality;
        // The total can't be zero here, since a group exists only if at least one obtainable id
        // was found. With 12 sets out of 40 the rate is 30.
        section.rate = static_cast<float>(sets.size()) / static_cast<float>(totalSets) * 100.0f;
        // Sets are taken from the back of the group. Nine sets numbered 1 to 9 give the rows 9 8 7
        // 6, then 5 4 3 2, then 1.
        for (auto set = sets.rbegin(); set != sets.rend(); ++set) {
            if (section.rows.empty() || section.rows.back().sets.size() == kRowWidth) section.rows.emplace_back();
            section.rows.back().sets.push_back(*set);
        }
        // The indexer and the sections list grow in step, one entry per group, which lets ItemAt
        // use the indexer's section number as an index into sections.
        sectionIndexer.AddSection(static_cast<std::int32_t>(section.rows.size()), true);
        sections.push_back(std::move(section));
    }
}

void SetSaleUI::ShowCoins() {
    const PlayerMgr* player = PlayerMgr::Instance();
    // Despite the field's name, the number shown is the coin balance.
    if (diamondText && player) diamondText->SetText(std::to_string(player->GetCurrency(CurrencyType::COIN)));
}

// Turns a flat list index into either a group's header or one of its rows. Null is returned for an
// index outside the sections, so the list gets no item for it.
engine::ui::LoopListViewItem* SetSaleUI::ItemAt(engine::ui::LoopListView& view, int index) {
    ListSectionRange* range = index < 0 ? nullptr : sectionIndexer.FindSection(index);
    if (!range) return nullptr;
    const SetGroupSection& section = sections[static_cast<std::size_t>(range->sectionIndex)];
    if (range->IsChildRow(index)) {
        const int row = range->GetChildIndex(index);
        // Guards the row access below in case the indexer's range and the section's rows disagree.
        if (row < 0 || row >= static_cast<int>(section.rows.size())) return nullptr;
        return RowItem(view, section.rows[static_cast<std::size_t>(row)], range->sectionIndex, row);
    }
    engine::ui::LoopListViewItem* item = view.NewListViewItem(kHeaderItem);
    if (auto* header = item ? item->GetComponent<QualityRateUI>() : nullptr) header->Init(section);
    return item;
}

// Section and row numbers go along with the sets so the row knows its place; a null item from the
// list is passed back unchanged.
engine::ui::LoopListViewItem* SetSaleUI::RowItem(engine::ui::LoopListView& view, const SetGroupRow& row, int section,
                                                 int index) {
    engine::ui::LoopListViewItem* item = view.NewListViewItem(SetCellRow::kItemName);
    if (auto* cells = item ? item->GetComponent<SetCellRow>() : nullptr) cells->Show(row.sets, false, section, index);
    return item;
}

} // namespace Game::UI
