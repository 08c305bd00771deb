#pragma once

#include "game/net/CodeDataReply.h"
#include "game/net/PlayerPrivateKeyData.h"

namespace Game {

// Private key reply.
using PlayerPrivateKeyRes = CodeDataReply<PlayerPrivateKeyData>;

} // namespace Game
