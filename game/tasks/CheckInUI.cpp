/*
 * Draws the check-in window from the module's counters and hands claims back to it. OnCreate lets
 * the module open a due day, then RefreshUI redraws plates and buttons; each successful claim
 * either redraws or closes the window in favour of the new-set popup. A plain claim and a watched
 * ad end in the same ClaimToday. The template builder at the end creates the object names that the
 * path lookups rely on, so the two must change together.
 */
#include "game/tasks/CheckInUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/ads/RewardVideoRequest.h"
#include "game/core/GiftOffers.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/types/EntranceType.h"
#include "game/core/types/NewSetPopupArgs.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/ServerTimeMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/tasks/CheckInModule.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/PlayerGetRewardUI.h"

namespace Game::UI {

namespace {

// The open mode for which closing the window asks GiftOffers for the next automatic popup; the
// main-screen entry passes 2 and so does not trigger it.
constexpr int kStartMode = 1;

CheckInModule* CheckIn() { return CheckInModule::Instance(); }

// The text without the spaces at its ends.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Text made only of spaces must return early, because substr with npos as its start would
    // throw.
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Accepts null, so callers can pass the result of a path lookup directly even when a plate lacks
// that child.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(engine::GameObject* object, const std::string& text) {
    auto* label = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    if (label) label->SetText(text);
}

constexpr const char* kAdLogName = "SevenDayReward";

UIObject* Open(const std::string& name, const std::any& param) {
    return UIMgr::Instance() ? UIMgr::Instance()->Open(name, param) : nullptr;
}

} // namespace

void CheckInUI::Awake() {
    // The paths are relative to the window and must match the button names under Panel in
    // BuildTemplate.
    const std::pair<const char*, void (CheckInUI::*)()> buttons[] = {
        {"Panel/GetButton", &CheckInUI::OnGetBtnClick},
        {"Panel/AdGetButton", &CheckInUI::OnAdGetBtnClick},
        {"Panel/CloseButton", &CheckInUI::OnCloseBtnClick},
    };
    for (const auto& [path, handler] : buttons) HintDialog::WireAt(this, path, handler);
}

void CheckInUI::OnCreate(const std::any& param) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a call
    // without an int keeps the current openMode.
    if (const int* mode = std::any_cast<int>(&param)) openMode = *mode;
    if (ServerTimeMgr* server = ServerTimeMgr::Instance()) {
        // Remove before add leaves one registration even if the window is created again on the
        // same object.
        server->RemoveSecondListener(this, &CheckInUI::OnSecond);
        server->AddSecondListener(this, &CheckInUI::OnSecond);
    }
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("open_UI");
    // Must come before RefreshUI, so that a day opened just now is already drawn as open.
    if (CheckIn()) CheckIn()->RefreshDay();
    RefreshUI();
    // Type 0 marks the opening of the window; claims report the same event with the claimed day,
    // starting at 1.
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("event_sevenday", {{"type", "0"}, {"day", std::to_string(CheckInModule::PlayDay())}});
}

void CheckInUI::OnUIDestroy() {
    UIObject::OnUIDestroy();
    // The time manager would otherwise go on calling a destroyed window every second.
    if (ServerTimeMgr* server = ServerTimeMgr::Instance()) server->RemoveSecondListener(this, &CheckInUI::OnSecond);
    if (openMode != kStartMode) return;
    if (GiftOffers* gifts = GiftOffers::Get()) gifts->PopNextAutoUI();
}

void CheckInUI::RefreshUI() {
    RefreshPlates();
    RefreshButtons();
}

// Two days and five hours gives "2" with the plural unit, one day and five hours "1" with the
// singular; the hours are dropped. Below a day, 3 h 4 min 5 s gives "03:04:05", and a span of zero
// or less stays at zeros.
std::string CheckInUI::LeftTimeText(const engine::TimeSpan& span) {
    if (span.Days() >= 1)
        return std::to_string(span.Days()) +
               LocalizationMgr::GetText(span.Days() > 1 ? "Activity_Spin_dealline2" : "Activity_Spin_dealline3");
    if (span.Ticks() <= 0) return "00:00:00";
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

void CheckInUI::OnSecond(engine::DateTime) {
    ServerTimeMgr* server = ServerTimeMgr::Instance();
    // Skips the work while the countdown is hidden.
    if (!server || !leftTimeTips || !leftTimeTips->activeInHierarchy() || !leftTimeText) return;
    leftTimeText->SetText(LeftTimeText(server->GetNextUtcDayRefresh() - server->UtcNow()));
}

// Sorts each plate into one of four states by its zero-based day. With 2 claimed and 4 opened,
// days 0 and 1 are claimed, days 2 and 3 are open, and later ones are future. An open day plays
// its change animation the first time and is set directly to its end look afterwards.
void CheckInUI::RefreshPlates() {
    const std::vector<RewardItem>* rewards = CheckIn() ? CheckIn()->GetRewardList() : nullptr;
    if (!rewards) return;
    const int claimed = CheckIn()->GetClaimedDay();
    const int opened = CheckIn()->GetOpenDay();
    // Bounded by both lists, so neither extra rewards nor extra plates are indexed out of range.
    for (std::size_t i = 0; i < rewards->size() && i < rewardItemList.size(); ++i) {
        engine::GameObject* plate = rewardItemList[i].get();
        if (!plate) continue;
        const int day = static_cast<int>(i);
        FillPlate(*plate, (*rewards)[i], day, i + 1 == rewards->size());
        auto* animator = plate->GetComponent<engine::Animator>();
        if (day < claimed) {
            // Switched off before the state is set by hand, so that a clip cannot drive the same
            // objects.
            if (animator) animator->SetEnabled(false);
            ShowClaimed(*plate);
        } else if (day < opened && CheckIn()->IsRewardAnimPlayed(day)) {
            if (animator) animator->SetEnabled(false);
            ShowToday(*plate);
        } else if (day < opened) {
            if (animator) animator->SetEnabled(true);
            PlayChangeAnim(day);
            // Stored as soon as the animation starts, so the next refresh takes the branch above
            // and does not replay it.
            CheckIn()->SetRewardAnimPlayed(day);
        } else {
            ShowFuture(*plate);
        }
    }
}

engine::GameObject* CheckInUI::Plate(engine::GameObject& plate, const char* path) {
    engine::Transform* child = plate.transform()->Find(path);
    return child ? child->gameObject() : nullptr;
}

// Ordinary plates show an item icon and a count on both faces. The final plate hides its icons and
// shows the name of the model instead; if no name is found, its texts stay as they were.
void CheckInUI::FillPlate(engine::GameObject& plate, const RewardItem& reward, int index, bool final) {
    if (!final) {
        auto* todayIcon = Plate(plate, "TodayPlate/icon");
        if (auto* image = todayIcon ? todayIcon->GetComponent<engine::ui::Image>() : nullptr) {
            engine::Sprite* sprite = IconAtlas::Icon(PlayerMgr::GetItemIconName(reward.itemType));
            image->sprite = sprite;
            if (auto* plateIcon = Plate(plate, "Plate/icon"))
                if (auto* other = plateIcon->GetComponent<engine::ui::Image>()) other->sprite = sprite;
        }
        if (Plate(plate, "TodayPlate/Text")) {
            std::string count = std::to_string(reward.count);
            // For this item type the count is a duration, so 30 is shown as 30 followed by the
            // minutes unit.
            if (reward.itemType == ItemType::UNLIMIT_POWER) count += LocalizationMgr::GetText("time_unit_min");
            SetText(Plate(plate, "TodayPlate/Text"), count);
            SetText(Plate(plate, "Plate/Text"), count);
        }
    }
    FillDayLabel(plate, index);
    if (!final) return;
    for (const char* icon : {"Plate/icon", "TodayPlate/icon"})
        SetShown(Plate(plate, icon), false); // the box shows the set
    if (!CheckIn()) return;
    const std::string model = CheckIn()->GetFinalRewardModelName();
    if (model.empty()) return;
    SetText(Plate(plate, "TodayPlate/Text"), LocalizationMgr::GetNameText(model));
    SetText(Plate(plate, "Plate/Text"), LocalizationMgr::GetNameText(model));
}

void CheckInUI::FillDayLabel(engine::GameObject& plate, int index) {
    engine::GameObject* today = Plate(plate, "TodayPlate/DayText");
    engine::GameObject* other = Plate(plate, "Plate/DayText");
    if (!today || !other) return;
    // The plate names its day with the countdown's word for one day: first in English ("Day 2"),
    // after the number elsewhere, spaced as the language table spaces it ("2 Tag", "2天").
    const std::string word = LocalizationMgr::GetText("Activity_Spin_dealline3");
    const std::string number = std::to_string(index + 1);
    // In English the word is trimmed alone and joined with exactly one space; elsewhere only the
    // outer ends are trimmed, which keeps a space the table puts between number and word.
    const std::string label =
        LocalizationMgr::Language() == "EN" ? Trimmed(word) + " " + number : Trimmed(number + word);
    SetText(today, label);
    SetText(other, label);
}

void CheckInUI::ShowClaimed(engine::GameObject& plate) {
    engine::GameObject* face = Plate(plate, "Plate");
    SetShown(face, true);
    // Makes the face fully opaque again, whatever alpha it was left with.
    if (auto* fade = face ? face->GetComponent<engine::ui::CanvasGroup>() : nullptr) fade->alpha = 1.0f;
    for (const char* child : {"Plate/icon", "Plate/Text", "Plate/BlackImage", "Plate/Check"})
        SetShown(Plate(plate, child), true);
    SetShown(Plate(plate, "Plate/Box"), false);
    SetShown(Plate(plate, "TodayPlate"), false);
}

// Keeps the ordinary face active, with its check mark set, underneath TodayPlate, which BuildPlate
// makes the same size.
void CheckInUI::ShowToday(engine::GameObject& plate) {
    SetShown(Plate(plate, "Plate"), true);
    for (const char* child : {"Plate/icon", "Plate/Text", "Plate/BlackImage", "Plate/Check"})
        SetShown(Plate(plate, child), true);
    SetShown(Plate(plate, "Plate/Box"), false);
    SetShown(Plate(plate, "TodayPlate"), true);
}

// Switches only the two faces. The children keep their state, which on a newly built plate means
// box visible, check and dark overlay hidden.
void CheckInUI::ShowFuture(engine::GameObject& plate) {
    SetShown(Plate(plate, "Plate"), true);
    SetShown(Plate(plate, "TodayPlate"), false);
}

// The index must lie within rewardItemList, as the loop in RefreshPlates ensures. The last plate
// has its own clip.
void CheckInUI::PlayChangeAnim(int index) {
    engine::GameObject* plate = rewardItemList[static_cast<std::size_t>(index)].get();
    auto* animator = plate ? plate->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    const bool last = static_cast<std::size_t>(index) + 1 == rewardItemList.size();
    animator->Play(last ? "CheckINUIItem7DayChange" : "CheckINUIItemChange");
}

void CheckInUI::RefreshButtons() {
    if (!getBtnObj || !CheckIn()) return;
    // Nothing is left to claim, so both buttons go; otherwise exactly one is wanted, and the plain
    // one is used when there are no ad rules.
    if (CheckIn()->GetClaimedDay() >= CheckIn()->GetOpenDay()) {
        SetShown(getBtnObj.get(), false);
        SetShown(adGetBtnObj.get(), false);
        return;
    }
    AdsConditionMgr* rules = AdsConditionMgr::Instance();
    const bool ad = rules && rules->IsShowRewardAd(RewardAdScene::SevenDayReward);
    SetShown(getBtnObj.get(), !ad);
    SetShown(adGetBtnObj.get(), ad);
}

void CheckInUI::ClaimToday() {
    const std::optional<RewardItem> reward = CheckIn() ? CheckIn()->ClaimToday() : std::nullopt;
    if (!reward) return;
    // For a set, count is the set's id and is passed on as such. The reward is a local copy, so it
    // can still be read after Close, and the early return avoids redrawing a closed window.
    if (reward->itemType == ItemType::SET) {
        if (UIMgr* ui = UIMgr::Instance()) ui->SendEvent(GameEventId::MAIN_SCREEN_REFRESH, EntranceType::SevenDay);
        Close();
        Open("GetNewSetUI", NewSetPopupArgs{reward->count, 0, NewSetSource::CheckIn});
        return;
    }
    RefreshUI();
    // The cast yields null both when nothing was opened and when the window is of another type,
    // and the action is then not set.
    if (auto* popup = dynamic_cast<PlayerGetRewardUI*>(Open("PlayerGetRewardUI", std::vector<RewardItem>{*reward})))
        popup->OnCloseAction = [] {};
}

void CheckInUI::OnAdGetBtnClick() {
    RewardVideoRequest::Show(RewardAdScene::SevenDayReward, kAdLogName, this, [this] { ClaimToday(); });
}

// Uses the same log name as the request in OnAdGetBtnClick, so both steps of one ad are logged
// alike.
void CheckInUI::OnAdResult(AdShowResult result, int code) {
    RewardVideoRequest::HandleResult(kAdLogName, result, code, [this] { ClaimToday(); });
}

void CheckInUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 70, true);
    auto* window = root.AddComponent<CheckInUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {960, 1300}, engine::Color(0.96f, 0.94f, 0.9f, 1))
            ->transform();
    WindowBuilder::Label("Title", panel, {0, 580}, {700, 90}, 60, "7-Day Check-in");
    WindowBuilder::TextButton("CloseButton", panel, {420, 580}, {100, 100}, "X");
    for (int day = 0; day < 7; ++day) {
        const bool last = day == 6;
        // Six plates fill a grid of three columns and two rows: day 4 is column 1, row 1, at (0,
        // 120). The seventh is a wide plate centred below.
        const engine::Vector2 at = last ? engine::Vector2{0, -330}
                                        : engine::Vector2{-300.0f + 300.0f * (day % 3), 380.0f - 260.0f * (day / 3)};
        engine::GameObject* plate =
            WindowBuilder::Rect("Day" + std::to_string(day + 1), panel, at, {last ? 860.0f : 260.0f, 230})
                ->gameObject();
        BuildPlate(*plate);
        // The append order is the day index that RefreshPlates and PlayChangeAnim use.
        window->rewardItemList.emplace_back(plate);
    }
    window->leftTimeTips = WindowBuilder::Rect("LeftTimeTips", panel, {0, -480}, {600, 50})->gameObject();
    window->leftTimeText = WindowBuilder::Label("LeftTime", window->leftTimeTips->transform(), {0, 0}, {600, 50}, 34);
    window->getBtnObj = WindowBuilder::TextButton("GetButton", panel, {0, -570}, {380, 110}, "Claim")->gameObject();
    // Sits at the same place as the plain button, which works because RefreshButtons shows at most
    // one of them.
    window->adGetBtnObj =
        WindowBuilder::TextButton("AdGetButton", panel, {0, -570}, {380, 110}, "Watch & claim")->gameObject();
}

void CheckInUI::BuildPlate(engine::GameObject& plate) {
    plate.AddComponent<engine::Animator>();
    // Needs a plate that already has a RectTransform, since both faces and the overlay copy its
    // size.
    const engine::Vector2 size = plate.GetComponent<engine::RectTransform>()->sizeDelta();
    engine::Transform* face =
        WindowBuilder::Panel("Plate", plate.transform(), {0, 0}, size, engine::Color::white())->transform();
    face->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    engine::Transform* today =
        WindowBuilder::Panel("TodayPlate", plate.transform(), {0, 0}, size, engine::Color(1, 0.9f, 0.5f, 1))
            ->transform();
    // Both faces get children of the same names, so FillPlate can address them by changing only
    // the first part of the path.
    for (engine::Transform* side : {face, today}) {
        WindowBuilder::Panel("icon", side, {0, 10}, {110, 110}, engine::Color::white());
        WindowBuilder::Label("Text", side, {0, -70}, {220, 40}, 30);
        WindowBuilder::Label("DayText", side, {0, 90}, {220, 40}, 30);
    }
    // Overlay, check and box exist on the ordinary face only. The first two start hidden, so a new
    // plate looks like a future day.
    WindowBuilder::Panel("BlackImage", face, {0, 0}, size, engine::Color(0, 0, 0, 0.4f))
        ->gameObject()
        ->SetActive(false);
    WindowBuilder::Panel("Check", face, {0, 0}, {90, 90}, engine::Color(0.3f, 0.8f, 0.4f, 1))
        ->gameObject()
        ->SetActive(false);
    WindowBuilder::Panel("Box", face, {0, 10}, {120, 120}, engine::Color(0.6f, 0.45f, 0.3f, 1));
    today->gameObject()->SetActive(false);
}

} // namespace Game::UI
