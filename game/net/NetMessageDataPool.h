#pragma once

#include "game/net/NetMessageData.h"

#include <memory>
#include <vector>

namespace Game {

// The pool of request records: released records are handed out again.
class NetMessageDataPool {
public:
    static NetMessageDataPool& Instance();

    std::shared_ptr<NetMessageData> Get();
    void Release(const std::shared_ptr<NetMessageData>& record);

    int CountAll() const { return countAll_; }
    int CountInactive() const { return static_cast<int>(waiting_.size()); }
    int CountActive() const { return countAll_ - CountInactive(); }

private:
    std::vector<std::shared_ptr<NetMessageData>> waiting_;
    int countAll_ = 0;
};

} // namespace Game
