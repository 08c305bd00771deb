/*
 * Drives the daily pack button from the gift manager's one-second tick. Start() subscribes, each
 * tick compares the server's next daily refresh with the given time, and OnDestroy() unsubscribes.
 */
#include "game/shop/DailyGiftEntrance.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/window/UIMgr.h"
#include "game/net/ServerTimeMgr.h"
#include "game/shop/GiftPackCountdown.h"

namespace Game::UI {

void DailyGiftEntrance::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { OnGiftPackClick(); });
}

void DailyGiftEntrance::Start() {
    GiftPackMgr* gifts = GiftPackMgr::Instance();
    if (!gifts) return;
    // Dropping the held id first keeps a repeated Start() from leaving two subscriptions.
    gifts->RemoveSecondListener(secondListener_);
    secondListener_ = gifts->AddSecondListener([this](const engine::DateTime& now) { UpdateLeftTime(now); });
}

void DailyGiftEntrance::OnDestroy() {
    // The listener captures this, so it must be gone before the component is.
    if (GiftPackMgr* gifts = GiftPackMgr::Instance()) gifts->RemoveSecondListener(secondListener_);
}

void DailyGiftEntrance::UpdateLeftTime(const engine::DateTime& now) {
    const ServerTimeMgr* server = ServerTimeMgr::Instance();
    if (!LeftTimeText || !server) return;
    const engine::TimeSpan left = server->GetNextDayRefresh() - now;
    // Exactly zero seconds already counts as over and hides the whole object.
    if (left.TotalSeconds() > 0)
        LeftTimeText->SetText(GiftPackCountdown::Text(left));
    else
        gameObject()->SetActive(false);
}

void DailyGiftEntrance::OnGiftPackClick() {
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("GiftPackDailyUI", false);
}

} // namespace Game::UI
