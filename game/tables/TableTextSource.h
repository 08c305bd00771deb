#pragma once

#include <string>

namespace Game {

// Text of a table asset by resource path ("Table/Model"); the empty text when there is none.
class TableTextSource {
public:
    static std::string Load(const std::string& path);
};

} // namespace Game
