/*
 * Resets a record on its way back to the pool, dropping the reply callbacks with whatever they
 * captured.
 */
#include "game/net/NetMessageData.h"

namespace Game {

void NetMessageData::OnRelease() {
    jsonBody.clear();
    messageId = -1;
    onSuccess = nullptr;
    onFail = nullptr;
    checkNetwork = false;
    showConnecting = false;
    showRetryDialog = false;
    closeConnecting = true;
    callbackFlag = true;
    showErrorHint = true;
    uuid.clear();
}

} // namespace Game
