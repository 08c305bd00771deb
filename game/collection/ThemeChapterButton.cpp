/*
 * Sets up one chapter button from the player's save and the theme table. Init works out the
 * chapter and picks one of three outcomes: hidden, locked, or open through ShowOpen, which counts
 * finished themes. The lock object's active state later decides whether a click is passed on.
 */
#include "game/collection/ThemeChapterButton.h"

#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

#include <string>

namespace Game::UI {

namespace {

const std::vector<Theme_TableItem*>* ChapterThemes(int chapter) {
    TableMgr* tables = TableMgr::Instance();
    return tables ? tables->themeTable.GetThemesOfChapter(chapter) : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void ThemeChapterButton::Init(int shownChapter) {
    chapter_ = shownChapter + addChapter;
    PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    const std::vector<Theme_TableItem*>* themes = ChapterThemes(chapter_);
    const bool hasThemes = themes && !themes->empty();
    // A chapter past the player's progress needs themes to appear as locked, while a reached one
    // is shown even without them. Shown chapter 1 with `addChapter` -1 gives 0, which is hidden.
    if (chapter_ <= 0 || !data || (chapter_ > data->themeChapter && !hasThemes)) {
        gameObject()->SetActive(false);
        return;
    }
    if (chapter_ <= data->themeChapter) {
        ShowOpen(hasThemes ? static_cast<int>(themes->size()) : 0);
    } else {
        SetShown(lockObj, true);
        for (const auto& part : {finishObj, redPointObj}) SetShown(part, false);
        if (progressImg) progressImg->gameObject()->SetActive(false);
        if (chapterTxt) chapterTxt->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(true);
}

void ThemeChapterButton::ShowOpen(int themeCount) {
    // Not null-checked below, because Init calls this only after reading player data through the
    // same instance.
    PlayerMgr* player = PlayerMgr::Instance();
    int finished = 0;
    bool redPoint = false;
    if (const std::vector<Theme_TableItem*>* themes = ChapterThemes(chapter_)) {
        for (const Theme_TableItem* theme : *themes) {
            if (player->IsThemeFinished(theme->id)) ++finished;
            redPoint = redPoint || player->CanClaimThemeReward(theme->id) || player->HasFinishedUnclaimedSet(theme->id);
        }
    }
    // With a count of 0 this is true, which also keeps the division below from dividing by zero.
    // Two of five finished themes fill 0.4.
    const bool allFinished = finished >= themeCount;
    if (progressImg) {
        progressImg->gameObject()->SetActive(!allFinished);
        if (!allFinished) progressImg->SetFillAmount(static_cast<float>(finished) / static_cast<float>(themeCount));
    }
    SetShown(finishObj, allFinished);
    SetShown(redPointObj, redPoint);
    SetShown(lockObj, false);
    if (chapterTxt) {
        chapterTxt->gameObject()->SetActive(true);
        chapterTxt->SetText(std::to_string(chapter_));
    }
}

void ThemeChapterButton::OnBtnClick() {
    // The lock object doubles as the locked flag, so whatever toggles it also changes whether
    // clicks get through.
    if (lockObj && lockObj->activeSelf()) return;
    if (onClick) onClick(chapter_);
}

} // namespace Game::UI
