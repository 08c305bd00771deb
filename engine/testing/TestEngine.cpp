/*
 * Puts process-wide engine state into a known condition for one test and clears it again
 * afterwards. The constructor makes the data folder, notes the TZ variable, resets the engine and
 * only then applies its own path, content directory, clock and random seed. The destructor resets
 * engine, settings, clock and time zone and deletes the folder. The remaining methods hand over to
 * Engine, Clock or the C library, so they act on the whole process.
 */
#include "engine/testing/TestEngine.h"
#include "brickyard/ContentDir.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/text/Clock.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace engine::testing {

namespace {

// 2026-01-01 00:00:00 UTC.
constexpr std::int64_t kDefaultClockTicks = 639'028'224'000'000'000LL;
constexpr int kRandomSeed = 20261230;
constexpr double kTicksPerSecond = 10'000'000.0;

std::string MakeTemporaryFolder() {
    // mkdtemp replaces the six trailing X characters in place, so the string needs a writable
    // buffer and afterwards holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "brickyard-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
    return pattern;
}

} // namespace

TestEngine::TestEngine() : dataPath_(MakeTemporaryFolder()) {
    // The flag tells an unset TZ from an empty one, so the destructor knows whether to restore or
    // remove the variable.
    if (const char* zone = std::getenv("TZ")) {
        hadZone_ = true;
        savedZone_ = zone;
    }
    PlayerPrefs::Reset();
    Application::ResetToDefaults();
    Debug::SetLogEnabled(true);
    Engine::Reset();
    Application::SetPersistentDataPath(dataPath_);
    Resources::SetContentDirectory(BRICKYARD_CONTENT_DIR);
    Clock::SetFixed(kDefaultClockTicks);
    // Every test draws the same sequence: layouts that depend on the draws repeat exactly.
    Random::InitState(kRandomSeed);
}

TestEngine::~TestEngine() {
    Engine::Reset();
    PlayerPrefs::Reset();
    Application::ResetToDefaults();
    Debug::SetLogEnabled(true);
    Clock::UseSystemClock();
    if (hadZone_) {
        setenv("TZ", savedZone_.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    // With an error_code a failed removal does not throw, which would end the process from inside
    // a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dataPath_, ignored);
}

void TestEngine::Step(int frames, float delta) { Engine::Step(frames, delta); }

void TestEngine::StepSeconds(double seconds, float delta) {
    // The small allowance absorbs rounding: a sum of frames that ends 1e-10 short of the target
    // does not cost an extra frame.
    const double end = Time::realtimeSinceStartupAsDouble() + seconds - 1e-9;
    while (Time::realtimeSinceStartupAsDouble() < end) Engine::Frame(delta);
}

void TestEngine::SetClock(std::int64_t utcTicks) { Clock::SetFixed(utcTicks); }

void TestEngine::AdvanceClock(std::int64_t ticks) { Clock::Advance(ticks); }

void TestEngine::AdvanceClockSeconds(double seconds) {
    // The cast drops fractions of a tick: 1.5 seconds become 15,000,000 ticks.
    Clock::Advance(static_cast<std::int64_t>(seconds * kTicksPerSecond));
}

void TestEngine::SetTimeZone(const std::string& zone) {
    setenv("TZ", zone.c_str(), 1);
    tzset();
}

} // namespace engine::testing
