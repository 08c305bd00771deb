#pragma once

#include "engine/text/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

// One pair of a message's item list (not read by the client).
struct MessageIemRewardData {
    std::string m_key;
    std::string m_value;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("m_key", self.m_key);
        visit("m_value", self.m_value);
    }
};

// The content of a message (its title, body, link, type and entries), read from the message text.
struct MessageItem {
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // The entries object in its member order; a number is taken as its decimal text.
    struct EntryList {
        void Write(engine::Json& object, const char* name, const Entries& entries) const;
        bool Read(const engine::Json& member, Entries& entries) const;
    };

    std::string messageTitle;
    std::string messageContent;
    std::string messageTargetUrl;
    std::string messageResultDesc;
    std::int32_t type = -1;
    Entries items;
    std::vector<MessageIemRewardData> itemsList;
    std::int32_t autoPop = -1;
    std::int32_t popCount = 1;
    std::int32_t popWeight = 1;

    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("messageTitle", self.messageTitle);
        visit("messageContent", self.messageContent);
        visit("messageTargetUrl", self.messageTargetUrl);
        visit("messageResultDesc", self.messageResultDesc);
        visit("type", self.type);
        visit("items", self.items, EntryList{});
        visit("itemsList", self.itemsList);
        visit("autoPop", self.autoPop);
        visit("popCount", self.popCount);
        visit("popWeight", self.popWeight);
    }

    // The item of a message text; none for text that is not a JSON object (JSON null included).
    static std::optional<MessageItem> Parse(std::string_view text);
};

} // namespace Game
