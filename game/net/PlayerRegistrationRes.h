#pragma once

#include "game/net/PlayerRegistrationData.h"
#include "game/net/CodeDataReply.h"

namespace Game {

// Account registration reply.
using PlayerRegistrationRes = CodeDataReply<PlayerRegistrationData>;

} // namespace Game
