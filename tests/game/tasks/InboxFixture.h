#pragma once

#include "game/tasks/InBoxUI.h"
#include "game/tasks/InboxMgr.h"
#include "game/tasks/TaskWindows.h"
#include "tests/game/ui/ScreenFixture.h"

#include <string>

namespace Game::Testing {

// Inbox messages as the server lists them, and reply texts for the inbox module.
struct InboxTexts {
    // A message object with its item given as JSON text.
    static std::string Message(int id, int type, const std::string& items, const std::string& extra = "") {
        const std::string item = R"({"messageTitle":"Title )" + std::to_string(id) +
                                 R"(","messageContent":"Body","type":)" + std::to_string(type) + R"(,"items":)" +
                                 items + "}";
        return R"({"id":)" + std::to_string(id) + R"(,"startTime":)" + std::to_string(1000 * id) + R"(,"message":)" +
               engine::WriteJson(engine::Json(item)) + extra + "}";
    }
    static std::string List(const std::string& messages) { return R"({"code":0,"data":[)" + messages + "]}"; }
    static std::string Status(const std::string& ids, int status) {
        return R"({"code":0,"data":{"ids":")" + ids + R"(","status":)" + std::to_string(status) + "}}";
    }
};

// A new player with the mail module open, the inbox module and its windows registered.
class InboxFixture : public ScreenFixture, protected InboxTexts {
protected:
    InboxFixture() {
        UI::TaskWindows::RegisterTemplates();
        tasks.Init();
        player->OpenModule(ModuleId::Mail);
    }
    int State(int id) const { return inbox.GetMessageState(id); }
    long long UserId() { return Data().playerInfo.playerUserID; }

    InboxMgr inbox;
};

} // namespace Game::Testing
