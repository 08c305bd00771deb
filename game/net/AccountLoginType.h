#pragma once

namespace Game {

// Login kind remembered under "lastLoginType".
enum class AccountLoginType {
    None = 0,
    Device = 1,
    FaceBook = 2,
    GooglePlay = 3,
    AppleId = 4,
    Phone = 5
};

} // namespace Game
