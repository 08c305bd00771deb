/*
 * Fills one theme cell of the library and enters the theme when it is clicked. Init stores the
 * table row, loads the icon and chooses between the locked view and the record view, depending on
 * whether the player has saved data for the theme. ShowRecord can also write to the save, when it
 * finds that a theme has become finished. A click on an open cell goes through an optional
 * resource download, then switches scene behind the curtain.
 */
#include "game/collection/ThemeItemUI.h"

#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "game/activities/CardBoxMgr.h"
#include "game/collection/ThemeLibraryUI.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/ResPackageMgr.h"
#include "game/content/ResourceMgr.h"
#include "game/core/GameHost.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/UIGrayUtil.h"

#include <memory>

namespace Game::UI {

namespace {

constexpr float kLockedTint = 0.5f;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Overload for component references: it toggles the whole object the component sits on, not just
// the component.
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

} // namespace

// Themes with no positive season are filed by chapter. Chapter 3, theme 12 gives
// ThemeIcon/Chapter_3/Theme12, while the same theme in season 2 gives ThemeIcon/Season_2/Theme12.
std::string ThemeItemUI::IconPath(const Theme_TableItem& theme) {
    if (theme.season <= 0) return engine::Format("ThemeIcon/Chapter_{0}/Theme{1}", theme.chapter, theme.id);
    return engine::Format("ThemeIcon/Season_{0}/Theme{1}", theme.season, theme.id);
}

int ThemeItemUI::SetsToNextChapter() {
    const PlayerData* data = PlayerAccess::Data();
    // The halving is integer division: an unlock count of 41 gives 20, and with 15 finished sets 5
    // remain. Without player data the answer is 0.
    return data ? data->themeUnlockSetCount / 2 - data->themeFinishSetCount : 0;
}

void ThemeItemUI::BuildTemplate(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({320, 520});
    root.layer = 5;
    auto* face = root.AddComponent<engine::ui::Image>();
    face->color = engine::Color(1, 1, 1, 0.92f);
    // Placed on the root, where Awake looks it up with GetComponent to attach the click handler.
    root.AddComponent<engine::ui::Button>()->targetGraphic = face;
    auto* cell = root.AddComponent<ThemeItemUI>();
    engine::Transform* at = root.transform();
    cell->iconImg = WindowBuilder::Panel("IconImg", at, {0, 100}, {260, 260}, engine::Color::white());
    cell->loadingIcon = WindowBuilder::Label("LoadingIcon", at, {0, 100}, {260, 60}, 40, "...")->gameObject();
    cell->nameText = WindowBuilder::Label("NameText", at, {0, -70}, {300, 60}, 40);
    cell->timeTxt = WindowBuilder::Label("TimeTxt", at, {0, 230}, {300, 40}, 30);
    engine::Transform* progress = WindowBuilder::Rect("ProgressRoot", at, {0, -140}, {280, 60});
    cell->progressRoot = progress->gameObject();
    cell->progressImg =
        WindowBuilder::Panel("ProgressImg", progress, {0, 10}, {260, 18}, engine::Color(0.3f, 0.75f, 0.35f, 1));
    cell->progressImg->type = engine::ui::ImageType::Filled;
    cell->rateTxt = WindowBuilder::Label("RateTxt", progress, {0, -20}, {260, 40}, 32);
    cell->ownedTxt = WindowBuilder::Label("OwnedTxt", at, {0, -200}, {300, 40}, 28);
    cell->noSetTxt = WindowBuilder::Label("NoSetTxt", at, {0, -200}, {300, 40}, 28, "No set yet");
    cell->finishRoot = WindowBuilder::Label("FinishRoot", at, {0, -140}, {280, 60}, 40, "Complete")->gameObject();
    engine::Transform* unlock = WindowBuilder::Rect("UnlockRoot", at, {0, -150}, {300, 100});
    cell->unlockRoot = unlock->gameObject();
    cell->unlockTxt = WindowBuilder::Label("UnlockTxt", unlock, {0, 0}, {300, 100}, 28);
    cell->buyRoot = WindowBuilder::Rect("BuyRoot", at, {0, -230}, {200, 60})->gameObject();
    cell->redPointRoot =
        WindowBuilder::Panel("RedPointRoot", at, {140, 240}, {40, 40}, engine::Color(0.9f, 0.15f, 0.1f, 1))
            ->gameObject();
    engine::GameObject* shine = engine::GameObject::Create("FinishAnim", at);
    cell->animator = shine->AddComponent<engine::Animator>();
}

void ThemeItemUI::Awake() {
    SetItemBase::Awake();
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

void ThemeItemUI::Init(const Theme_TableItem& theme) {
    // Keeps a pointer to the row, not a copy, so the row must outlive the cell; icon loading, both
    // views and clicks read it later.
    theme_ = &theme;
    if (nameText) nameText->SetText(LocalizationMgr::GetThemeText(theme.tid_name));
    SetShown(timeTxt, false);
    // Hidden first because a cell may be filled again: if the new icon fails to load, the previous
    // theme's picture does not remain.
    SetShown(iconImg, false);
    SetShown(loadingIcon, false);
    LoadIcon();
    CardBoxMgr* boxes = CardBoxMgr::Instance();
    const std::vector<std::int32_t>* sets = boxes ? boxes->GetThemeSetIds(theme.id) : nullptr;
    const int setCount = sets ? static_cast<int>(sets->size()) : 0;
    // ShowRecord dereferences the player and the theme's record without checks, so this test has
    // to stay ahead of it.
    if (!PlayerAccess::Player() || !PlayerAccess::Player()->GetThemeData(theme.id))
        ShowLocked();
    else
        ShowRecord(setCount);
}

void ThemeItemUI::LoadIcon() {
    if (!iconImg) return;
    auto* sprite = ResourceMgr::LoadShared<engine::Sprite>(IconPath(*theme_));
    if (!sprite) return;
    iconImg->sprite = sprite;
    iconImg->gameObject()->SetActive(true);
}

void ThemeItemUI::ShowLocked() {
    isLocked_ = true;
    isFinished_ = false;
    UIGrayUtil::SetGray(iconImg.get());
    if (iconImg) iconImg->color = engine::Color(kLockedTint, kLockedTint, kLockedTint, 1.0f);
    SetShown(unlockRoot, true);
    const PlayerData* data = PlayerAccess::Data();
    // Only the chapter right after the player's current one shows how many sets are still needed.
    // With `themeChapter` at 4, chapter 5 shows the number and chapter 6 the plain locked text.
    const bool nextChapter = data && theme_->chapter == data->themeChapter + 1;
    if (unlockTxt)
        unlockTxt->SetText(
            nextChapter ? engine::Format(LocalizationMgr::GetText("Collection_page_unlockNum"), SetsToNextChapter())
                        : LocalizationMgr::GetText("Collection_page_locked"));
    for (const auto& part : {progressRoot, finishRoot, redPointRoot}) SetShown(part, false);
    SetShown(animator, false);
    SetShown(noSetTxt, false);
}

void ThemeItemUI::ShowRecord(int setCount) {
    isLocked_ = false;
    PlayerMgr& player = *PlayerAccess::Player();
    ThemeStateData* record = player.GetThemeData(theme_->id);
    for (const auto& part : {unlockRoot, buyRoot}) SetShown(part, false);
    SetShown(noSetTxt, false);
    SetShown(animator, false);
    SetShown(ownedTxt, true);
    // Undoes the gray and tint that ShowLocked may have left on this cell from an earlier Init.
    UIGrayUtil::ClearGray(iconImg.get());
    if (iconImg) iconImg->color = engine::Color::white();
    CardBoxMgr* boxes = CardBoxMgr::Instance();
    // Finishing is recorded here, the first time the cell is shown with all sets owned, and saved
    // at once; later calls skip it because the flag is set. The count test keeps a theme without
    // sets from passing as finished. It must run before `isFinished_` and the finished branch
    // below read the flag.
    if (!record->isFinish && boxes && setCount > 0 && boxes->IsThemeAllSetsOwned(theme_->id)) {
        record->isFinish = true;
        player.GetPlayerData()->SaveThemeData(theme_->id);
    }
    isFinished_ = record->isFinish;
    const bool unclaimedSet = player.HasFinishedUnclaimedSet(theme_->id);
    const std::vector<std::int32_t>* sets = boxes ? boxes->GetThemeSetIds(theme_->id) : nullptr;
    int finished = 0;
    int owned = 0;
    // The conditional yields a temporary vector, so the loop walks a copy of the ids, or nothing
    // if there is no list.
    for (const std::int32_t id : sets ? *sets : std::vector<std::int32_t>{}) {
        const SetData* set = player.GetSetData(id);
        // Having a record means owned, and finished sets are a subset of those. One finished set,
        // one started and one without a record give 2 owned and 1 finished.
        owned += set ? 1 : 0;
        finished += set && set->isFinish ? 1 : 0;
    }
    if (record->isFinish) {
        if (progressImg) progressImg->SetFillAmount(1.0f);
        if (rateTxt) rateTxt->SetText("");
        SetShown(progressRoot, false);
        SetShown(finishRoot, true);
        SetShown(animator, true);
        // A finished theme has two reasons for a red dot, its own reward or an unclaimed set; an
        // unfinished one below has only the set.
        SetShown(redPointRoot, player.CanClaimThemeReward(theme_->id) || unclaimedSet);
        return;
    }
    SetShown(progressRoot, true);
    SetShown(finishRoot, false);
    // The theme has a record but is not unlocked yet: the cell is grayed and shows 0 of the set
    // count, and the note about having no set takes the place of the owned count.
    if (!record->isUnlock) {
        UIGrayUtil::SetGray(iconImg.get(), 1.0f);
        if (progressImg) progressImg->SetFillAmount(0.0f);
        if (rateTxt) rateTxt->SetText(engine::Format("{0}/{1}", 0, setCount));
        SetShown(noSetTxt, true);
        SetShown(ownedTxt, false);
        SetShown(redPointRoot, false);
        return;
    }
    // The cast keeps the division from truncating to 0: 3 of 8 sets give 0.375. A theme without
    // sets shows an empty bar.
    if (progressImg) progressImg->SetFillAmount(setCount > 0 ? static_cast<float>(finished) / setCount : 0.0f);
    if (rateTxt) rateTxt->SetText(engine::Format("{0}/{1}", finished, setCount));
    if (ownedTxt) ownedTxt->SetText(engine::Format(LocalizationMgr::GetText("Collection_owned"), owned));
    SetShown(redPointRoot, unclaimedSet);
}

void ThemeItemUI::OnClick() {
    // Locked cells ignore clicks, and so does a cell that Init has not filled, since EnterTheme
    // reads `theme_` unchecked.
    if (isLocked_ || !theme_) return;
    ResPackageMgr* packages = ResPackageMgr::Instance();
    if (!HotUpdateConfig::hotUpdate || !packages) {
        EnterTheme();
        return;
    }
    // The download may finish after the cell is gone, so the callback tests its Ref before
    // entering the theme.
    engine::Ref<ThemeItemUI> self(this);
    packages->DownloadThemeRes(theme_->id, [self] {
        if (self) self->EnterTheme();
    });
}

void ThemeItemUI::EnterTheme() {
    GameHost* host = GameHost::Get();
    if (!host) return;
    // Copied into locals so the curtain callback does not depend on this cell, which may go away
    // when that callback closes the library window.
    const int themeId = theme_->id;
    const int chapter = theme_->chapter;
    const int index = setIndex;
    host->ShowSwitchUI([themeId, chapter, index] {
        if (SceneLoadMgr* scenes = SceneLoadMgr::Instance())
            scenes->EnterThemeScene(themeId, std::make_shared<SceneSwitchArgs>("", std::any(), ThemeSceneMode::Normal));
        if (UIMgr* windows = UIMgr::Instance()) windows->Close("ThemeLibraryUI");
        // Stores the chapter and cell index through the library's static call, which needs no open
        // window.
        ThemeLibraryUI::RememberVisit(chapter, index);
    });
}

} // namespace Game::UI
