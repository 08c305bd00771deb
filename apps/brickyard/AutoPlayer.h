#pragma once

#include <cstdint>
#include <random>

namespace Game::UI {
class MainUI;
}

// Plays the game without a pointer, for runs that are killed at random frames: taps the story
// dialogues away, presses Start on the home screen, continues an interrupted part, finishes each
// part after a random number of frames and clicks through the finish show and the reward screen.
// Once the set is finished, a player without diamonds buys the first diamond pack of the shop
// ("autoplay: purchase") and confirms the store's purchase sheet. It stops pressing Start when the energy is short, and
// says so once
// ("autoplay: out of energy").
class AutoPlayer {
public:
    explicit AutoPlayer(std::uint32_t seed) : random_(seed) {}

    // One frame of play; call after each engine frame.
    void Frame();

private:
    bool ClickThroughWindows();
    void PlayHome();
    void PlayBuild();
    // The diamond purchase of a finished set; true while it is under way on this frame.
    bool Purchase(const Game::UI::MainUI& home);

    std::mt19937 random_;
    int frame_ = 0;
    int buildFrames_ = 0;
    int finishAfter_ = -1;
    bool outOfEnergy_ = false;
    bool purchaseAsked_ = false;
    bool purchaseShown_ = false;
};
