#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Game {

// One request to the game server: message id, JSON body, callbacks and the flags that say
// how failures are shown. Kept in NetMessageDataPool.
class NetMessageData {
public:
    using ReplyCallback = std::function<void(const std::string&, bool)>;

    ReplyCallback onSuccess;
    ReplyCallback onFail;
    std::function<void()> onErrorHintClick;
    std::function<void()> onNoNetwork;
    std::function<void()> onRetryCancel;
    std::string jsonBody;
    std::int32_t messageId = -1;
    std::string errorText;
    std::int64_t responseCode = -1;
    bool showConnecting = false;
    bool closeConnecting = true;
    bool callbackFlag = true;
    bool showErrorHint = true;
    bool showRetryDialog = false;
    bool checkNetwork = false;
    std::string uuid;
    std::int32_t timeout = 15;

    void OnGet() {}
    // Back to the defaults, except the three actions, errorText, responseCode and timeout.
    void OnRelease();
};

} // namespace Game
