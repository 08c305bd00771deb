#pragma once

#include "game/net/ChangePlayerInfo.h"
#include "game/net/CodeDataReply.h"

namespace Game {

// Reply of the profile upload.
using ChangePlayerInfoRes = CodeDataReply<ChangePlayerInfo>;

} // namespace Game
