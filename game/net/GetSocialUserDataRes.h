#pragma once

#include "game/net/CodeDataReply.h"
#include "game/net/GetSocialUserData.h"

namespace Game {

// Reply of the social account data query.
using GetSocialUserDataRes = CodeDataReply<GetSocialUserData>;

} // namespace Game
