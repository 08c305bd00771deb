#include "engine/core/Screen.h"

namespace engine {

namespace {

struct State {
    Resolution resolution{1080, 1920};
    bool fullScreen = false;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

State& state() {
    static State value;
    return value;
}

} // namespace

int Screen::width() { return state().resolution.width; }
int Screen::height() { return state().resolution.height; }
Resolution Screen::currentResolution() { return state().resolution; }
bool Screen::fullScreen() { return state().fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    state().resolution = Resolution{width, height};
    state().fullScreen = fullScreen;
}

int Screen::sleepTimeout() { return state().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { state().sleepTimeout = timeout; }

void Screen::ResetToDefaults() { state() = State{}; }

} // namespace engine
