#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"
#include "game/net/StatKey.h"
#include "game/ui/IndexItemUI.h"

#include <vector>

namespace Game {
class Theme_TableItem;
}

namespace Game::UI {

class ThemeChapterButton;
class ThemeItemUI;

// The theme library: the themes of one chapter (with chapter buttons, arrows and the next
// chapter's unlock text) or of the timed activities, as cells that enter their theme; it
// reopens on the chapter and cell a visit left from.
class ThemeLibraryUI : public UIObject {
public:
    static constexpr const char* kLastChapterKey = "ThemeLastChapter";
    static constexpr const char* kLastViewIndexKey = "ThemeLastViewIndex";
    static constexpr int kCurrentSeason = 6;
    static constexpr int kRedDotChapterDistance = 3;

    engine::Ref<engine::ui::ScrollRect> mThemeListView;
    engine::Ref<engine::Transform> themeRoot;
    engine::Ref<engine::ui::Text> countTxt, chapterTitleTxt, chapterTxt, unlockTxt, nextChapterTxt;
    engine::Ref<engine::ui::Button> addChapterBtn1, addChapterBtn2, closeBtn;
    engine::Ref<engine::GameObject> addRedPointObj1, addRedPointObj2, nextChapterRoot, chapterBtnRoot;
    std::vector<engine::Ref<ThemeChapterButton>> chapterBtnList;
    std::vector<engine::Ref<IndexItemUI>> indexItems;
    std::vector<engine::Ref<ThemeItemUI>> themeItemList;

    static void BuildTemplate(engine::GameObject& root);
    // Stores the chapter and cell a theme visit starts from.
    static void RememberVisit(int chapter, int cellIndex);

    void OnCreate(const std::any& param) override;
    void OnEvent(GameEventId id, const std::any& arg) override;
    // Page 0: the shown chapter's themes; page 1: the activity themes. The page shown changes nothing.
    void ShowPageTheme(int page);
    // Moves the shown chapter by `step` and shows it.
    void OnAddChapterBtnClick(int step);
    // Shows another chapter.
    void OnChangeChapterBtnClick(int chapter);
    void OnCloseBtnClick() { Close(); }

    int shownPage() const { return shownPage_; }
    int shownChapter() const { return shownChapter_; }
    const std::vector<const Theme_TableItem*>& shownList() const { return shownList_; }

protected:
    void Awake() override;

private:
    void ShowChapterPage();
    void ShowActivityPage();
    void ShowArrows(int chapter);
    void ShowNextChapter(int chapter);
    void FillCells();
    void MakeMissingCells();
    int ChapterThemeTotal();
    void Report(StatKey key, int type, int chapter);

    std::vector<const Theme_TableItem*> shownList_;
    std::vector<const Theme_TableItem*> activityList_;
    int shownPage_ = -1;
    int shownChapter_ = 0;
    int rememberedIndex_ = -1;
    int chapterThemeTotal_ = 0;
};

} // namespace Game::UI
