#pragma once

#include <functional>

namespace Game {

// The network error box of the login flow and the first-run upload, with a retry. Shown as
// the retry dialog "NetRetryUI", so that a failure always offers the retry.
class NetErrorBox {
public:
    // False when no window manager is there to show it.
    static bool Show(std::function<void()> retry, std::function<void()> cancel = nullptr);
    static void Hide();
};

} // namespace Game
