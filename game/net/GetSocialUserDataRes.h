#pragma once

#include "game/net/GetSocialUserData.h"
#include "game/net/CodeDataReply.h"

namespace Game {

// Reply of the social account data query.
using GetSocialUserDataRes = CodeDataReply<GetSocialUserData>;

} // namespace Game
