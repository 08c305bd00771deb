/*
 * Hands out the most recently released record first and creates a new one only when none is
 * waiting.
 */
#include "game/net/NetMessageDataPool.h"

namespace Game {

NetMessageDataPool& NetMessageDataPool::Instance() {
    static NetMessageDataPool pool;
    return pool;
}

std::shared_ptr<NetMessageData> NetMessageDataPool::Get() {
    std::shared_ptr<NetMessageData> record;
    if (waiting_.empty()) {
        record = std::make_shared<NetMessageData>();
        // Counts creations, not hand-outs: 3 created with 1 waiting gives a CountActive of 2.
        ++countAll_;
    } else {
        record = std::move(waiting_.back());
        waiting_.pop_back();
    }
    record->OnGet();
    return record;
}

void NetMessageDataPool::Release(const std::shared_ptr<NetMessageData>& record) {
    if (!record) return;
    record->OnRelease();
    waiting_.push_back(record);
}

} // namespace Game
