#pragma once

#include <string>

namespace Game::UI {

// Open parameter of the icon hint dialog.
struct HintIconData {
    HintIconData(int firstNumber, int needNum, std::string text)
        : id(firstNumber), needNum(needNum), text(std::move(text)) {}
    int id;
    int needNum;
    std::string text;
};

} // namespace Game::UI
