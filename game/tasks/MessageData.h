#pragma once

#include "game/net/CodeDataReply.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

// One server message of the inbox list reply; `message` holds the JSON text of its MessageItem.
struct MessageData {
    std::int32_t id = 0;
    std::string platform;
    std::int32_t versionCodeStart = 0;
    std::int32_t versionCodeEnd = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    bool sendAll = false;
    std::vector<std::string> userIds;
    bool onLine = false;
    std::string message;
    std::int32_t gameId = 0;
    std::int32_t status = 0;
    std::int32_t autoPop = 0;
    std::int32_t popCount = 0;
    std::int32_t popWeight = 0;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("platform", self.platform);
        visit("versionCodeStart", self.versionCodeStart);
        visit("versionCodeEnd", self.versionCodeEnd);
        visit("startTime", self.startTime);
        visit("endTime", self.endTime);
        visit("sendAll", self.sendAll);
        visit("userIds", self.userIds);
        visit("onLine", self.onLine);
        visit("message", self.message);
        visit("gameId", self.gameId);
        visit("status", self.status);
        visit("autoPop", self.autoPop);
        visit("popCount", self.popCount);
        visit("popWeight", self.popWeight);
    }
};

// The list reply: code 0 and the messages.
using MessageCenterDataRes = CodeDataReply<std::vector<MessageData>>;

// What a status reply confirms: the ids it moved and their new status.
struct ChangeMessageData {
    std::string ids;
    std::int32_t status = 0;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("ids", self.ids);
        visit("status", self.status);
    }
};

// The status reply: code 0 and the confirmed change.
using ChangeMessageResData = CodeDataReply<ChangeMessageData>;

} // namespace Game
