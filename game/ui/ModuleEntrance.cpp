#include "game/ui/ModuleEntrance.h"

#include <any>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "game/activities/ActivityMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/UIMgr.h"
#include "game/net/ServerTimeMgr.h"
#include "game/shop/GiftPackMgr.h"
#include "game/ui/IconAtlas.h"

namespace Game::UI {

namespace {

// What a click opens: a window with its parameter, or an activity's screen.
struct EntranceTarget {
    const char* window = nullptr;
    std::any param;
    int clickType = 0; // "brick_click" type; 0 reports nothing
    std::optional<ActivityType> activity;
};

EntranceTarget Window(const char* name, std::any param = {}, int clickType = 0) {
    EntranceTarget target;
    target.window = name;
    target.param = std::move(param);
    target.clickType = clickType;
    return target;
}

EntranceTarget Activity(ActivityType type) {
    EntranceTarget target;
    target.activity = type;
    return target;
}

EntranceTarget TargetOf(EntranceType type) {
    const std::any enterIcon = ModuleEntrance::kEnterIcon;
    switch (type) {
    case EntranceType::Task:
        return Window("TaskMainUI", {}, 3);
    case EntranceType::Rank:
        return Window("RankingUI", {}, 5);
    case EntranceType::Vip:
        return Window("VIPUI", enterIcon, 4);
    case EntranceType::Bp:
        return Window("BattlePassUI");
    case EntranceType::BrickCarnival:
        return Window("BrickCarnivalUI");
    case EntranceType::DailyGift:
        return Window("GiftPackDailyUI", false);
    case EntranceType::MasterPath:
        return Window("GiftPackMasterPathMCUI", enterIcon);
    case EntranceType::NewGift:
        return Window("NewYorkVibesPackUI", enterIcon);
    case EntranceType::Mail:
        return Window("InBoxUI");
    case EntranceType::ModelTrip:
        return Window("PuzzleUI", {}, 22);
    case EntranceType::SeasonBp:
        return Activity(ActivityType::BattlePass);
    case EntranceType::SeasonSpin:
        return Activity(ActivityType::Spin);
    case EntranceType::SevenDay:
        return Window("CheckInUI", enterIcon);
    case EntranceType::DailyAdSet:
        return Window("DailyAdSetUI", enterIcon);
    default:
        return {};
    }
}

// The end of the countdown and the clock it is read against; none for entrances without one.
struct Countdown {
    engine::DateTime end;
    engine::DateTime now;
};

std::optional<Countdown> CountdownOf(EntranceType type, const engine::DateTime& stored) {
    ServerTimeMgr* clock = ServerTimeMgr::Instance();
    if (!clock) return std::nullopt;
    switch (type) {
    case EntranceType::Task:
    case EntranceType::BrickCarnival:
    case EntranceType::DailyGift:
    case EntranceType::MasterPath:
        return Countdown{clock->GetNextDayRefresh(), clock->Now()};
    case EntranceType::Vip:
    case EntranceType::Bp:
        return Countdown{stored, clock->Now()};
    case EntranceType::ModelTrip:
    case EntranceType::SeasonBp:
    case EntranceType::SeasonSpin:
        return Countdown{stored, clock->UtcNow()};
    case EntranceType::DailyAdSet:
        return Countdown{clock->GetNextUtcDayRefresh(), clock->UtcNow()};
    default:
        return std::nullopt;
    }
}

} // namespace

void ModuleEntrance::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] { OnModuleEntranceClick(); });
}

void ModuleEntrance::Start() {
    if (GiftPackMgr* gifts = GiftPackMgr::Instance()) {
        gifts->RemoveSecondListener(secondListener_);
        secondListener_ = gifts->AddSecondListener([this](const engine::DateTime&) { UpdateLeftTime(); });
    }
    InitTimeInfo();
}

void ModuleEntrance::OnDestroy() {
    if (GiftPackMgr* gifts = GiftPackMgr::Instance()) gifts->RemoveSecondListener(secondListener_);
}

void ModuleEntrance::InitTimeInfo() {
    ActivityMgr* activities = ActivityMgr::Instance();
    std::string icon;
    switch (entranceType) {
    case EntranceType::Vip:
        if (GiftPackMgr* gifts = GiftPackMgr::Instance()) endTime = gifts->GetPackEndTime(GiftPackKind::VipGift);
        break;
    case EntranceType::ModelTrip:
        if (activities) endTime = activities->GetEndTime(ActivityType::ModelTrip);
        break;
    case EntranceType::SeasonBp:
        if (activities) {
            endTime = activities->GetEndTime(ActivityType::BattlePass);
            icon = activities->GetButtonIcon(ActivityType::BattlePass);
        }
        break;
    case EntranceType::SeasonSpin:
        if (ServerTimeMgr* clock = ServerTimeMgr::Instance()) endTime = clock->UtcNow().Date().AddDays(1);
        if (activities) icon = activities->GetButtonIcon(ActivityType::Spin);
        break;
    default:
        break;
    }
    if (icon.empty() || !iconImg) return;
    if (engine::Sprite* sprite = IconAtlas::Icon(icon)) iconImg->sprite = sprite;
}

void ModuleEntrance::UpdateLeftTime() {
    if (!LeftTimeText) return;
    const auto countdown = CountdownOf(entranceType, endTime);
    if (countdown) LeftTimeText->SetText(CountdownText(countdown->end - countdown->now));
}

std::string ModuleEntrance::CountdownText(const engine::TimeSpan& left) {
    if (left.Days() >= 1) {
        const std::string unit =
            LocalizationMgr::GetText(left.Days() > 1 ? "Activity_Spin_dealline2" : "Activity_Spin_dealline3");
        return engine::Format("{0}{1}", left.Days(), unit);
    }
    if (left.Ticks() > 0) return engine::Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
    return "00:00:00";
}

void ModuleEntrance::OnModuleEntranceClick() {
    const EntranceTarget target = TargetOf(entranceType);
    if (target.clickType > 0)
        if (AnalyticsReports* analytics = AnalyticsReports::Get())
            analytics->ReportEvent("brick_click", {{"type", std::to_string(target.clickType)}, {"state", "1"}});
    if (target.activity) {
        if (ActivityMgr* activities = ActivityMgr::Instance()) activities->OpenUI(*target.activity, {});
        return;
    }
    if (target.window && UIMgr::Instance()) UIMgr::Instance()->Open(target.window, target.param);
}

} // namespace Game::UI
