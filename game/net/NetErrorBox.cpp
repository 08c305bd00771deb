/*
 * Opens and closes the retry dialog through the window manager, moving both actions on into the
 * dialog.
 */
#include "game/net/NetErrorBox.h"

#include "game/core/LocalizationMgr.h"
#include "game/core/window/UIMgr.h"
#include "game/net/NetRetryUI.h"

namespace Game {

bool NetErrorBox::Show(std::function<void()> retry, std::function<void()> cancel) {
    UIMgr* windows = UIMgr::Instance();
    if (windows == nullptr) return false;
    // Called ahead of each open; it does nothing once the path has a template.
    NetRetryUI::RegisterTemplate();
    auto* dialog = dynamic_cast<NetRetryUI*>(windows->Open(NetRetryUI::kWindowName));
    if (dialog == nullptr) return false;
    dialog->ShowMessage(LocalizationMgr::GetText("net_failed"), std::move(retry), std::move(cancel));
    return true;
}

void NetErrorBox::Hide() {
    if (UIMgr* windows = UIMgr::Instance()) windows->Close(NetRetryUI::kWindowName);
}

} // namespace Game
