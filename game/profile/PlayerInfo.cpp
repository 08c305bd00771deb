/*
 * Draws the level, experience, name and avatar pictures of the main screen from the player module,
 * and steps the experience bar through a gain. UpdateExpBgPercent has to run before DoExpAni: it
 * sets showExp and levelUpMode, which each DoExpAni step then advances or reads. InitPlayerExp
 * draws a still picture and leaves those two fields alone.
 */
#include "game/profile/PlayerInfo.h"

#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "game/profile/PlayerImageUI.h"
#include "game/profile/PlayerInfoUI.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerMgr.h"

#include <algorithm>
#include <cmath>

namespace Game::UI {

namespace {

constexpr float kStepSeconds = 0.1f;

std::int32_t Level() { return PlayerAccess::Player() ? PlayerAccess::Player()->GetPlayerLevel() : 0; }
std::int32_t Exp() { return PlayerAccess::Player() ? PlayerAccess::Player()->GetPlayerExp() : 0; }
bool LeveledUp() { return PlayerAccess::Player() && PlayerAccess::Player()->GetFinishSessionState().levelUp; }
std::int32_t Gained() { return PlayerAccess::Player() ? PlayerAccess::Player()->GetFinishSessionState().expGained : 0; }

// A level with no experience requirement gives a full bar instead of a division by zero. The
// result is not clamped; PercentText does that for the text only.
float Fraction(float exp, std::int32_t level) {
    const std::int32_t need = PlayerInfoUI::GetLevelExp(level);
    return need > 0 ? exp / static_cast<float>(need) : 1.0f;
}

// Rounds down, so 0.999 reads "99%" and "100%" appears only when the bar is really full.
std::string PercentText(float fraction) {
    return engine::Format("{0}%", static_cast<int>(std::floor(std::clamp(fraction, 0.0f, 1.0f) * 100.0f)));
}

// Gives null when the child or its component is absent; the setters below test for that and skip
// the element.
template <class Part>
Part* Child(engine::GameObject& panel, const char* name) {
    engine::Transform* child = panel.transform()->Find(name);
    return child ? child->gameObject()->GetComponent<Part>() : nullptr;
}

} // namespace

void PlayerInfo::AddTo(engine::GameObject& panel) {
    auto* info = panel.AddComponent<PlayerInfo>();
    info->iconImg = Child<engine::ui::Image>(panel, "Avatar");
    info->nameTxt = Child<engine::ui::Text>(panel, "Name");
    info->levelTxt = Child<engine::ui::Text>(panel, "Level");
    info->expBgImg = Child<engine::ui::Image>(panel, "ExpBack");
    info->expImg = Child<engine::ui::Image>(panel, "ExpFill");
    info->expTxt = Child<engine::ui::Text>(panel, "Exp");
}

void PlayerInfo::InitPlayerInfo() {
    InitPlayerExp();
    UpdatePlayerName();
    UpdateIcon();
    UpdateBanner();
}

void PlayerInfo::InitPlayerExp() {
    const std::int32_t level = Level();
    if (LeveledUp()) {
        // Exp() counts from the start of the new level, so the old level's requirement is added
        // before the gain is taken off. With a requirement of 100, 20 experience now and 50
        // gained, the front bar starts at 100 + 20 - 50 = 70, or 70%.
        const std::int32_t need = PlayerInfoUI::GetLevelExp(level - 1);
        SetLevel(level - 1);
        SetFront(Fraction(static_cast<float>(need + Exp() - Gained()), level - 1), false);
        SetBack(1.0f);
        return;
    }
    SetLevel(level);
    const float fraction = Fraction(static_cast<float>(Exp()), level);
    SetFront(fraction, false);
    SetBack(fraction);
}

void PlayerInfo::UpdateExpBgPercent(std::int32_t gained) {
    const std::int32_t level = Level();
    if (LeveledUp()) {
        // In this mode only the level text changes here; both bars wait for the first DoExpAni
        // step.
        levelUpMode = true;
        showExp = static_cast<float>(PlayerInfoUI::GetLevelExp(level - 1) + Exp() - gained);
        SetLevel(level - 1);
        return;
    }
    levelUpMode = false;
    showExp = static_cast<float>(Exp() - gained);
    SetFront(Fraction(showExp, level), false);
    // showExp plus the gain is the final experience, so the back bar already marks where the front
    // bar will end.
    SetBack(Fraction(showExp + static_cast<float>(gained), level));
    SetLevel(level);
}

void PlayerInfo::DoExpAni(float step) {
    showExp += step;
    const std::int32_t level = Level();
    if (!levelUpMode) {
        SetFront(Fraction(showExp, level), true);
        SetLevel(level);
        return;
    }
    const float previousNeed = static_cast<float>(PlayerInfoUI::GetLevelExp(level - 1));
    // With an old requirement of 100 and showExp at 70, a step of 20 gives 90% of the old level.
    // Another 20 gives 110, which crosses over: the front bar shows the 10 left over against the
    // new level's requirement. Exactly 100 already counts as the new level, at zero.
    if (showExp < previousNeed) {
        SetFront(Fraction(showExp, level - 1), true);
        SetLevel(level - 1);
        SetBack(1.0f);
        return;
    }
    SetBack(Fraction(static_cast<float>(Exp()), level));
    SetFront(Fraction(showExp - previousNeed, level), true);
    SetLevel(level);
}

void PlayerInfo::SetLevel(std::int32_t level) {
    if (levelTxt) levelTxt->SetText(engine::Format("Lv.{0}", level));
}

// The percent text jumps to the new value at once, even when the bar takes kStepSeconds to reach
// it.
void PlayerInfo::SetFront(float fraction, bool animate) {
    if (expTxt) expTxt->SetText(PercentText(fraction));
    if (!expImg) return;
    if (animate)
        engine::tween::FillAmount(expImg.get(), fraction, kStepSeconds)->SetEase(engine::tween::Ease::Linear);
    else
        expImg->SetFillAmount(fraction);
}

void PlayerInfo::SetBack(float fraction) {
    if (expBgImg) expBgImg->SetFillAmount(fraction);
}

void PlayerInfo::UpdatePlayerName() {
    PlayerMgr* player = PlayerAccess::Player();
    if (player && player->GetPlayerData() && nameTxt) nameTxt->SetText(player->GetPlayerData()->playerInfo.playerName);
}

void PlayerInfo::UpdateIcon() { PlayerImageUI::ShowCurrentSprite(iconImg.get(), AvatarPartType::Icon); }

void PlayerInfo::UpdateBanner() { PlayerImageUI::ShowCurrentSprite(bannerImg.get(), AvatarPartType::Banner); }

} // namespace Game::UI
