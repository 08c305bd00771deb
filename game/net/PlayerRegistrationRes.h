#pragma once

#include "game/net/CodeDataReply.h"
#include "game/net/PlayerRegistrationData.h"

namespace Game {

// Account registration reply.
using PlayerRegistrationRes = CodeDataReply<PlayerRegistrationData>;

} // namespace Game
