#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

#include <string>

namespace Game {

// Stand-in for the server inbox module until its subsystem is built: it holds no message.
class InboxMgr : public Singleton<InboxMgr> {
public:
    void Init() { PlaceholderCalls::Record("InboxMgr.Init"); }
    void RequestAllMessages(bool flag) {
        PlaceholderCalls::Record(std::string("InboxMgr.RequestAllMessages(") + (flag ? "true" : "false") + ")");
    }
    bool TryAutoPopInbox() {
        PlaceholderCalls::Record("InboxMgr.TryAutoPopInbox");
        return false;
    }
    bool HasNewMessage() const { return false; }
};

} // namespace Game
