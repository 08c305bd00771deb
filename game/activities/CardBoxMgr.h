#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the card box module until its subsystem is built.
class CardBoxMgr : public Singleton<CardBoxMgr> {
public:
    void Init() { PlaceholderCalls::Record("CardBoxMgr.Init"); }
};

} // namespace Game
