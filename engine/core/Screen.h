#pragma once

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
};

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
} // namespace SleepTimeout

// Screen state: the current resolution (the window follows it) and the sleep time-out.
class Screen {
public:
    static int width();
    static int height();
    static Resolution currentResolution();
    static bool fullScreen();
    static void SetResolution(int width, int height, bool fullScreen);

    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    static void ResetToDefaults();
};

} // namespace engine
