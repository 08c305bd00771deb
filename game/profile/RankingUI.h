#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/LoopListView.h"
#include "game/core/window/UIObject.h"
#include "game/net/RankingRecords.h"
#include "game/profile/RankingBtn.h"
#include "game/profile/RankingItemUI.h"

#include <vector>

namespace Game::UI {

// The ranking window "RankingUI": the day, week and all-time boards page by page in a looping list
// whose footer loads the next page when pulled past the end, with the player's own row pinned below.
class RankingUI : public UIObject {
public:
    enum class FooterState {
        None = 0,
        WaitContinureDrag = 1,
        WaitRelease = 2,
        WaitLoad = 3,
        Loaded = 4
    };
    static constexpr const char* kFooterItem = "ItemPrefab0";
    static constexpr const char* kRowItem = "RankingItemUI";

    engine::Ref<engine::ui::LoopListView> mLoopListView;
    engine::Ref<RankingItemUI> myRankingItemUI;
    std::vector<engine::Ref<RankingBtn>> rankingBtnList;
    FooterState footerState = FooterState::None;
    float footerHeight = 100.0f;
    RankPeriod shownPeriod = RankPeriod::None;
    const RankingData* shownData = nullptr;
    int currentPage = 1;

    void OnCreate(const std::any& param) override;
    void OnUIDestroy() override;
    void OnEvent(GameEventId id, const std::any& arg) override;

    // Shows the board of tab `index` (0 day, 1 week, 2 all time) from its first page.
    void OnBtnSelect(int index);
    // Asks the ranking module for page `page` of the shown board, unless the board has fewer pages.
    void LoadPage(int page);
    // Shows the board that came back (or keeps the list when none or another board came).
    void OnPage(const RankingData* board);
    // While dragging: the footer offers to load once the last row is pulled a footer height up.
    void OnListDrag();
    // At the end of a drag: an offered footer starts loading the next page.
    void OnListEndDrag();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    engine::ui::LoopListViewItem* ItemAt(engine::ui::LoopListView& view, int index);
    int RowCount() const;
    void DrawFooter(engine::ui::LoopListViewItem& footer) const;
    void RedrawFooter();
    void Redraw();
    bool PullAllowed() const;
};

} // namespace Game::UI
