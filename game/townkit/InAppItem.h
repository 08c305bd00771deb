#pragma once

#include <string>

namespace BE {

// A gem pack of the kit shop: name, gems and the price text shown.
class InAppItem {
public:
    InAppItem(std::string name, int gems, std::string price)
        : Name(std::move(name)), Gem(gems), Price(std::move(price)) {}

    std::string Name;
    int Gem = 0;
    std::string Price;
};

} // namespace BE
