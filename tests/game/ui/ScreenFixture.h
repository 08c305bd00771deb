#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemRandom.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/content/ContentWindows.h"
#include "game/net/NetWindows.h"
#include "game/save/SaveWindows.h"
#include "tests/game/save/SaveFixture.h"

#include <functional>

namespace Game::Testing {

// The player fixture with a new player, the lower floors' windows registered as the boot does,
// frames in which the window manager ticks first, as the boot component runs it, and seeded
// generators, so the rewards and models a window draws are the same in every run.
class ScreenFixture : public SaveFixture {
protected:
    ScreenFixture() {
        engine::Random::InitState(kSeed);
        engine::SystemRandom::SetSeedSource([seed = kSeed]() mutable { return seed++; });
        UI::NetWindows::RegisterTemplates();
        UI::SaveWindows::RegisterTemplates();
        ContentWindows::RegisterTemplates();
        engine::Screen::SetResolution(1080, 1920, false);
        NewPlayer();
    }
    ~ScreenFixture() override { engine::SystemRandom::SetSeedSource({}); }
    void Frames(int count, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            ui.Tick();
            engine.Step(1, delta);
        }
    }
    // Runs frames until `done` holds or `seconds` pass; the time it took, or -1.
    double RunUntil(const std::function<bool()>& done, double seconds) {
        const double start = engine::Time::time();
        while (engine::Time::time() - start < seconds) {
            if (done()) return engine::Time::time() - start;
            Frames(1);
        }
        return done() ? engine::Time::time() - start : -1.0;
    }
    static bool Click(const std::string& path) { return engine::ui::EventSystem::current().ClickPath(path); }
    bool IsOpen(const std::string& name) const { return ui.FindEntry(name) != nullptr; }

private:
    static constexpr int kSeed = 7;
};

} // namespace Game::Testing
