/*
 * Runs the card pick as a chain of named delayed calls: OnCreate schedules DropBox and OpenBox,
 * OpenBox schedules FlyBadges, and that schedules EndBox and ShowRows. The two badge lists tie the
 * steps together: SetUpPick fills them, the flight or the skip places the badges, and Choose
 * starts one coroutine per badge of the chosen row. The badge with the highest index starts the
 * close, and hasLevelUp decides which way it ends. BuildFrame creates the objects that all this
 * works on.
 */
#include "game/activities/CardChoiceUI.h"

#include "engine/text/Format.h"
#include "game/activities/ActivityScreens.h"
#include "game/activities/CardBoxMgr.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"

#include <algorithm>

namespace Game {

namespace {

// The two "At" delays count from OnCreate, the "After" delays from the step they name. Without a
// skip, the badges fly at 2.0 + 2.1 = 4.1, the box ends at 6.2 and the rows show at 6.7.
constexpr float kDropAt = 1.0f;
constexpr float kOpenAt = 2.0f;
constexpr float kRewardSoundAfterOpen = 1.5f;
constexpr float kFlyAfterOpen = 2.1f;
constexpr float kEndAfterFly = 2.1f;
constexpr float kRowsAfterFly = 2.6f;
constexpr float kRightBadgesGap = 0.2f;
constexpr float kCloseAfterLastBadge = 1.0f;
constexpr float kCloseAfterLevelUp = 1.7f;
constexpr float kCloseStepWait = 0.5f;
constexpr float kCloseAfterSet = 2.5f;
constexpr float kCloseAfterBackground = 1.0f;

// An unset reference is skipped, so a window without one of the optional objects still runs its
// steps.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// Wires only the rows that exist, so a one-row window leaves the second handler unconnected.
void CardChoiceUI::Awake() {
    UIObject::Awake();
    if (!ShowCardList.empty()) UI::HintDialog::Wire(ShowCardList[0].button, this, &CardChoiceUI::OnFirstBtnClick);
    if (ShowCardList.size() > 1) UI::HintDialog::Wire(ShowCardList[1].button, this, &CardChoiceUI::OnSecondBtnClick);
    UI::HintDialog::Wire(skipBtn, this, &CardChoiceUI::OnSkipBtnClick);
}

// The clamp leaves 10 as the only value that reaches the default case, so 2 cards take slots 4, 5,
// 6 and 12 cards take all ten.
std::vector<int> CardChoiceUI::SlotsFor(int cards) {
    switch (std::clamp(cards, kMinCards, kMaxCards)) {
    case 3:
        return {4, 5, 6};
    case 4:
        return {4, 5, 6, 7};
    case 5:
        return {3, 4, 5, 6, 7};
    case 6:
        return {3, 4, 5, 6, 7, 8};
    case 7:
        return {2, 3, 4, 5, 6, 7, 8};
    case 8:
        return {1, 2, 3, 4, 5, 6, 7, 8};
    case 9:
        return {1, 2, 3, 4, 5, 6, 7, 8, 9};
    default:
        return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    }
}

// A state the animator does not have is skipped silently; the steps run on their own delays and do
// not wait for an animation.
void CardChoiceUI::Play(const engine::Ref<engine::Animator>& animator, const char* state, float at) {
    if (animator && animator->HasState(state)) animator->Play(state, 0, at);
}

// Does nothing when the main screen is not open. BtnRoot is switched on only when showing, because
// hiding the parent already hides it.
void CardChoiceUI::MainScreenShown(bool shown) {
    UIMgr* windows = UIMgr::Instance();
    UIObject* main = windows ? windows->FindWindow<UIObject>("MainUI") : nullptr;
    if (!main) return;
    main->gameObject()->SetActive(shown);
    if (engine::Transform* buttons = shown ? main->transform()->Find("BtnRoot") : nullptr)
        buttons->gameObject()->SetActive(true);
}

// An argument of another type leaves the picks as they are, and the reveal still plays. Picks
// beyond RowCount() get no badges.
void CardChoiceUI::OnCreate(const std::any& param) {
    if (const auto* list = std::any_cast<std::vector<CardPickEntry>>(&param)) picks = *list;
    MainScreenShown(false);
    skipEnabled = false;
    for (const Row& row : ShowCardList)
        if (row.button) row.button->SetInteractable(true);
    for (std::size_t i = 0; i < picks.size() && i < RowCount(); ++i) SetUpPick(i);
    Play(BgRootAnimator, "CardChoiceUI_CardBoxStart");
    Invoke("CardBoxStart", kDropAt, [this] { DropBox(); });
    Invoke("CardBoxOpen", kOpenAt, [this] { OpenBox(); });
}

// Builds the badges of one pick, hidden until the reveal reaches them. Index 0 uses the left slots
// and list, any other index the right ones.
void CardChoiceUI::SetUpPick(std::size_t index) {
    const CardPickEntry& pick = picks[index];
    if (index < HaveCardList.size() && HaveCardList[index]) HaveCardList[index]->InitCardBoxInfo(pick.cardBoxType);
    const auto& slots = index == 0 ? LeftCardList : RightCardList;
    const std::vector<int> layout = SlotsFor(pick.cardCount);
    for (int slot : layout) {
        // A slot that is missing from the window yields no badge, so the badge list can be shorter
        // than the layout.
        if (slot >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(slot)] || !BadgeRootParentTrans)
            continue;
        BadgeRootInfo* badge = BadgeRootInfo::Build(BadgeRootParentTrans.get());
        badge->gameObject()->SetActive(false);
        engine::GameObject* target = slots[static_cast<std::size_t>(slot)].get();
        // Slots and badges share BadgeRootParentTrans as parent in BuildFrame, so the slot's local
        // position is valid for the badge as it stands.
        badge->SetBadgeRootInfo(pick.cardBoxType, target->transform()->localPosition(), target);
        BadgesOf(index).emplace_back(badge);
    }
    if (index < HaveCardList.size() && HaveCardList[index])
        HaveCardList[index]->UpdateCardBoxBgImgPercent(pick.cardBoxType, pick.cardCount);
}

void CardChoiceUI::DropBox() {
    SetShown(CardBoxRoot, true);
    ActivityScreens::PlaySound("DropCardBox");
    SetShown(TipsObj, true);
    // Skipping is possible only from here until ShowRows or the first skip, which both clear the
    // flag.
    skipEnabled = true;
    Play(CardBoxRootAnimator, "CardBoxRootStart");
}

void CardChoiceUI::OpenBox() {
    Play(CardBoxRootAnimator, "CardBoxRootOpen");
    ActivityScreens::PlaySound("OpenCardBox");
    Invoke("RewardFromBox", kRewardSoundAfterOpen, [] { ActivityScreens::PlaySound("RewardFromBox"); });
    Invoke("BadgesFly", kFlyAfterOpen, [this] { FlyBadges(); });
}

void CardChoiceUI::FlyBadges() {
    for (std::size_t k = 0; k < leftBadges.size(); ++k)
        if (leftBadges[k]) leftBadges[k]->StartFly(static_cast<int>(k), kBadgeStep);
    // The right row is offset by the whole left row plus a gap: with 5 left badges it is 5 * 0.1 +
    // 0.2 = 0.7.
    const float rightStart = static_cast<float>(leftBadges.size()) * kBadgeStep + kRightBadgesGap;
    for (std::size_t k = 0; k < rightBadges.size(); ++k)
        if (rightBadges[k]) rightBadges[k]->StartFly(static_cast<int>(k), kBadgeStep, rightStart);
    Invoke("CardBoxEnd", kEndAfterFly, [this] { EndBox(); });
    Invoke("ShowRows", kRowsAfterFly, [this] { ShowRows(); });
}

void CardChoiceUI::EndBox() {
    Play(CardBoxRootAnimator, "CardBoxRootEnd");
    ActivityScreens::PlaySound("BoxDisappear");
}

// Shows the number of badges really built, not the pick's cardCount, so a pick of 12 cards reads
// "+10".
void CardChoiceUI::SetAddNums() {
    for (std::size_t i = 0; i < ShowCardList.size(); ++i)
        if (ShowCardList[i].addNum)
            ShowCardList[i].addNum->SetText(engine::Format("+{0}", (i == 0 ? leftBadges : rightBadges).size()));
}

void CardChoiceUI::ShowRows() {
    SetShown(TipsObj, false);
    skipEnabled = false;
    SetShown(TitleObj, true);
    SetShown(HaveCardRoot, true);
    SetAddNums();
}

// Jumps to the state in which a row can be picked: pending reveal steps are dropped and the badges
// go straight to their places.
void CardChoiceUI::OnSkipBtnClick() {
    if (!skipEnabled) return;
    SetShown(TipsObj, false);
    skipEnabled = false;
    // The names must match those given to Invoke. Dropping BadgesFly also keeps EndBox and
    // ShowRows from being scheduled, which is why their work is repeated below.
    CancelInvoke("CardBoxOpen");
    CancelInvoke("RewardFromBox");
    CancelInvoke("BadgesFly");
    Play(CardBoxRootAnimator, "CardBoxRootEnd");
    for (auto* list : {&leftBadges, &rightBadges})
        for (const auto& badge : *list)
            if (badge) badge->SetPosDirect();
    SetShown(TitleObj, true);
    SetShown(HaveCardRoot, true);
    // Passes 1.0 in place of the default 0, so the panel's entrance does not play from its
    // beginning.
    Play(HaveCardRootAnimator, "HaveCardRootStart", 1.0f);
    SetAddNums();
}

void CardChoiceUI::OnFirstBtnClick() { Choose(0); }

void CardChoiceUI::OnSecondBtnClick() { Choose(1); }

// Starts the flight of the chosen row's badges into its card box; a row without a pick is ignored.
void CardChoiceUI::Choose(std::size_t row) {
    if (row >= ShowCardList.size() || row >= picks.size()) return;
    SetShown(ShowCardList[row].clickEff, true);
    // All rows are locked, not just the chosen one, so a second tap cannot start another set of
    // flights that would add the cards twice.
    for (const Row& each : ShowCardList)
        if (each.button) each.button->SetInteractable(false);
    if (ShowCardList[row].addNum) ShowCardList[row].addNum->gameObject()->SetActive(false);
    if (row >= HaveCardDesPosList.size() || !HaveCardDesPosList[row] || !BadgeRootParentTrans) return;
    const engine::Vector3 world = HaveCardDesPosList[row]->transform()->position();
    // The destination sits under HaveCardRoot but the badges move under BadgeRootParentTrans, so
    // its world position is converted to their local space. Zeroing z keeps them in the parent's
    // plane.
    engine::Vector3 target = BadgeRootParentTrans->InverseTransformPoint(world);
    target.z = 0.0f;
    for (std::size_t k = 0; k < BadgesOf(row).size(); ++k) StartCoroutine(BadgeToBox(row, k, target));
}

// Moves one badge and then adds its card. The target is taken by value because the coroutine
// outlives the call in Choose.
engine::Routine CardChoiceUI::BadgeToBox(std::size_t row, std::size_t index, engine::Vector3 target) {
    engine::Ref<BadgeRootInfo> badge = BadgesOf(row)[index];
    if (!badge) co_return;
    // The stagger grows with the index, so badges land in list order; the remaining count below
    // relies on that.
    co_await BadgeRootInfo::MoveTo(badge->transform(), target, static_cast<float>(index) * kBadgeStep, kBadgeToBox);
    ActivityScreens::PlaySound("CardInBox");
    badge->gameObject()->SetActive(false);
    const CardPickEntry& pick = picks[row];
    CardBoxInfo* panel = row < HaveCardList.size() ? HaveCardList[row].get() : nullptr;
    PlayerMgr* player = PlayerMgr::Instance();
    // Progress is added one card per landed badge rather than at the click, so the panel refresh
    // that follows shows each card as it arrives.
    const bool levelled = player && player->AddCardBoxProgress(pick.cardBoxType, 1);
    if (panel) panel->RefreshCardBoxInfo(pick.cardBoxType);
    // Badges still to land after this one: with 5 badges, index 2 leaves 5 - 2 - 1 = 2, and index
    // 4 leaves 0 and goes on to the close.
    const auto remaining = static_cast<std::int32_t>(BadgesOf(row).size() - index - 1);
    if (levelled) {
        // Stays set for the later badges, so a level-up at an earlier badge still decides how the
        // last one closes the window. If several badges level up, each adds a chosen card.
        hasLevelUp = true;
        levelUpType = pick.cardBoxType;
        if (CardBoxMgr* boxes = CardBoxMgr::Instance()) boxes->AddChosenCard(pick.cardBoxType);
        if (panel) panel->UpdateCardBoxBgImgPercent(pick.cardBoxType, remaining);
    }
    if (remaining > 0) co_return;
    if (!hasLevelUp) {
        Invoke("CloseStep", kCloseAfterLastBadge, [this] { CloseStep(); });
        co_return;
    }
    if (panel) panel->SetBoxUpActive(true);
    ActivityScreens::PlaySound("GetReward");
    Invoke("CloseStep", kCloseAfterLevelUp, [this] { CloseStep(); });
}

// Hides the badges and counts of both rows, including the row that was not picked, before the
// panel's closing animation.
void CardChoiceUI::CloseStep() {
    for (auto* list : {&leftBadges, &rightBadges})
        for (const auto& badge : *list)
            if (badge) badge->gameObject()->SetActive(false);
    for (const Row& row : ShowCardList)
        if (row.addNum) row.addNum->gameObject()->SetActive(false);
    // CloseState() is virtual so that the one-row window can play its own closing state.
    Play(HaveCardRootAnimator, CloseState());
    Invoke("CloseWait", kCloseStepWait, [this] {
        // After a level-up the window grants the set and closes directly; the main screen and
        // OnExitAction are handled only on the other path, through CloseCurUi.
        if (hasLevelUp) {
            if (CardBoxMgr* boxes = CardBoxMgr::Instance()) boxes->GrantRandomSet(levelUpType);
            Invoke("CloseAfterSet", kCloseAfterSet, [this] { Close(); });
            return;
        }
        Play(BgRootAnimator, "CardChoiceUI_BGClose");
        Invoke("CloseCurUi", kCloseAfterBackground, [this] { CloseCurUi(); });
    });
}

void CardChoiceUI::CloseCurUi() {
    // The main screen comes back before the exit action runs, so that action already finds it
    // active.
    MainScreenShown(true);
    if (OnExitAction) OnExitAction();
    Close();
}

void CardChoiceUI::OnUIDestroy() {
    if (PlayerMgr* player = PlayerMgr::Instance()) player->ClearCardBoxRewards();
}

// Fills the window's references while creating the objects. HaveCardRoot and BadgeRootParentTrans
// must exist before the row loop, which parents the panels and slots to them.
void CardChoiceUI::BuildFrame(engine::GameObject& root, CardChoiceUI& window, int rows) {
    using UI::WindowBuilder;
    engine::Transform* at = root.transform();
    window.BgRootAnimator = root.AddComponent<engine::Animator>();
    window.CardBoxRoot =
        WindowBuilder::Panel("CardBoxRoot", at, {0, 300}, {400, 400}, engine::Color::white())->gameObject();
    window.CardBoxRootAnimator = window.CardBoxRoot->AddComponent<engine::Animator>();
    window.CardBoxRoot->SetActive(false);
    window.TipsObj = WindowBuilder::Label("Tips", at, {0, -850}, {600, 60}, 36, "Tap to skip")->gameObject();
    window.TipsObj->SetActive(false);
    window.skipBtn = WindowBuilder::TapCatcher("SkipBtn", at);
    window.TitleObj = WindowBuilder::Label("Title", at, {0, 800}, {600, 80}, 48, "Pick")->gameObject();
    window.TitleObj->SetActive(false);
    window.HaveCardRoot = WindowBuilder::Rect("HaveCardRoot", at, {0, -600}, {1000, 400})->gameObject();
    window.HaveCardRootAnimator = window.HaveCardRoot->AddComponent<engine::Animator>();
    window.HaveCardRoot->SetActive(false);
    window.BadgeRootParentTrans = WindowBuilder::Rect("BadgeRoots", at, {0, 0}, {1000, 1600});
    for (int r = 0; r < rows; ++r) {
        // A single row is centred; two rows stand at -260 and 260.
        const float x = rows == 1 ? 0.0f : (r == 0 ? -260.0f : 260.0f);
        auto* button = WindowBuilder::TextButton("ShowCard" + std::to_string(r), at, {x, 0}, {480, 900}, "");
        Row row{button, WindowBuilder::Label("AddNum", button->transform(), {0, -400}, {200, 60}, 40),
                WindowBuilder::Rect("ClickEFF", button->transform(), {0, 0}, {480, 900})->gameObject()};
        row.clickEff->SetActive(false);
        window.ShowCardList.push_back(row);
        auto& slots = r == 0 ? window.LeftCardList : window.RightCardList;
        // Each row gets all ten slots, so every index from SlotsFor exists. They run downwards in
        // steps of 80, from y 380 for slot 0 to -340 for slot 9.
        for (int s = 0; s < kMaxCards; ++s)
            slots.push_back(WindowBuilder::Rect("Slot" + std::to_string(s), window.BadgeRootParentTrans.get(),
                                                {x, 380.0f - 80.0f * static_cast<float>(s)}, {80, 80})
                                ->gameObject());
        window.HaveCardList.push_back(CardBoxInfo::Build(window.HaveCardRoot->transform(), {x, 0}));
        window.HaveCardDesPosList.push_back(
            WindowBuilder::Rect("HaveCardDes" + std::to_string(r), window.HaveCardRoot->transform(), {x, 0}, {10, 10})
                ->gameObject());
    }
}

void CardChoiceUI::BuildTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, 140, true);
    BuildFrame(root, *root.AddComponent<CardChoiceUI>(), 2);
}

} // namespace Game
