#pragma once

namespace Game {

// Key names of the card-box record.
class CardBoxKeys {
public:
    static constexpr const char* cardBoxType = "cardBoxType";
    static constexpr const char* cardBoxLevel = "cardBoxLevel";
    static constexpr const char* cardBoxHaveCount = "cardBoxHaveCount";
};

} // namespace Game
