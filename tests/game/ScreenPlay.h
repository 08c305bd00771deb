#pragma once

#include "engine/testing/PlayThrough.h"
#include "engine/testing/ScreenProbe.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Game::Testing {

// The screen probe over the running scene and a play-through on the engine's frames whose failed
// steps fail the running test. Without an EGL device there is neither (`error` says why).
class ScreenPlay {
public:
    explicit ScreenPlay(engine::testing::TestEngine& engine) : probe_(engine::testing::ScreenProbe::Create(&error_)) {
        if (probe_)
            play_ = std::make_unique<engine::testing::PlayThrough>(
                *probe_, [&engine] { engine.Step(); }, [](const std::string& why) { ADD_FAILURE() << why; });
    }

    bool available() const { return probe_ != nullptr; }
    const std::string& error() const { return error_; }
    engine::testing::ScreenProbe& probe() { return *probe_; }
    engine::testing::PlayThrough& play() { return *play_; }

private:
    std::string error_;
    std::unique_ptr<engine::testing::ScreenProbe> probe_;
    std::unique_ptr<engine::testing::PlayThrough> play_;
};

} // namespace Game::Testing
