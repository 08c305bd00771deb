#include "game/shop/GiftPackMgr.h"

#include "game/net/ServerTimeMgr.h"

#include <algorithm>

namespace Game {

void GiftPackMgr::Tick() {
    PlaceholderCalls::Record("GiftPackMgr.Tick");
    const engine::DateTime now = ServerTimeMgr::Instance() ? ServerTimeMgr::Instance()->Now() : engine::DateTime::Now();
    const std::int64_t second = now.Ticks() / engine::TimeSpan::TicksPerSecond;
    if (second == lastSecond_) return;
    lastSecond_ = second;
    const auto listeners = secondListeners_; // a listener may remove itself
    for (const auto& [id, listener] : listeners)
        if (listener) listener(now);
}

GiftPackMgr::ListenerId GiftPackMgr::AddSecondListener(SecondListener listener) {
    const ListenerId id = nextListenerId_++;
    secondListeners_.emplace_back(id, std::move(listener));
    return id;
}

void GiftPackMgr::RemoveSecondListener(ListenerId id) {
    std::erase_if(secondListeners_, [id](const auto& entry) { return entry.first == id; });
}

} // namespace Game
