#pragma once

#include "game/net/PlayerPrivateKeyData.h"
#include "game/net/CodeDataReply.h"

namespace Game {

// Private key reply.
using PlayerPrivateKeyRes = CodeDataReply<PlayerPrivateKeyData>;

} // namespace Game
