#pragma once

namespace Game {

// Stand-in for the base of the timed activities until their subsystem is built.
class ActivityBase {
public:
    virtual ~ActivityBase() = default;
};

} // namespace Game
