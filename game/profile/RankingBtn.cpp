/*
 * Keeps a ranking tab's look and countdown in step. Start decides from the board whether there is
 * a countdown at all, Update rewrites the time while it runs, and SetSelect shows it on a selected
 * tab alone.
 */
#include "game/profile/RankingBtn.h"

#include "engine/core/Time.h"
#include "engine/tween/UITweens.h"
#include "game/core/utils/GameUtils.h"
#include "game/net/ServerTimeMgr.h"

namespace Game::UI {

namespace {

constexpr float kFadeSeconds = 0.1f;

void SetShown(const engine::Ref<engine::ui::Text>& text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

} // namespace

void RankingBtn::Start() {
    if (rankingType == RankPeriod::AllRank)
        countdown = false;
    else
        WriteTime();
}

void RankingBtn::Update() {
    if (!countdown) return;
    timeAccumulator += engine::Time::deltaTime();
    if (timeAccumulator < 1.0f) return;
    WriteTime();
    // Taking off one second instead of zeroing keeps the remainder: 1.03 becomes 0.03, so the beat
    // does not drift.
    timeAccumulator -= 1.0f;
}

void RankingBtn::WriteTime() {
    if (!timeText) return;
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    // Stays empty when there is no server time, which clears the label.
    std::string text;
    if (time && rankingType == RankPeriod::DayRank)
        text = GameUtils::FormatTimeSpan(time->GetNextUtcDayRefresh() - time->UtcNow());
    if (time && rankingType == RankPeriod::WeekRank)
        text = GameUtils::FormatTimeSpan(time->GetNextUtcWeekRefresh() - time->UtcNow());
    timeText->SetText(text);
}

void RankingBtn::SetSelect(bool selected) {
    if (btn && btn->targetGraphic) engine::tween::Fade(btn->targetGraphic.get(), selected ? 1.0f : 0.0f, kFadeSeconds);
    SetShown(unselectText, !selected);
    SetShown(selectText, selected);
    SetShown(timeText, selected && countdown);
}

} // namespace Game::UI
