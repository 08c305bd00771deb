/*
 * Adds up frame time while timing is on and writes it to a label; text and input fields that are
 * not set are skipped.
 */
#include "game/core/debug/BattleTime.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace Game {

void BattleTime::Start() {
    if (minInput) minInput->SetText(engine::PlayerPrefs::GetString("dodgeSlideMinOffset", "0.02"));
    if (maxInput) maxInput->SetText(engine::PlayerPrefs::GetString("dodgeSlideMaxOffset", "0.04"));
}

void BattleTime::Update() {
    if (!isTiming) return;
    elapsed += engine::Time::deltaTime();
    if (timeTxt) timeTxt->SetText(engine::Format("{0:F3}", elapsed));
}

void BattleTime::SetStart(bool start) {
    isTiming = start;
    // Stopping keeps the last time on show, and starting again counts from zero instead of
    // resuming.
    if (start) elapsed = 0.0f;
}

void BattleTime::SetWave(int current, int total) {
    if (waveTxt) waveTxt->SetText(engine::Format("{0} / {1}", current, total));
}

} // namespace Game
