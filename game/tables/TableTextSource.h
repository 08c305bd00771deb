#pragma once

#include <optional>
#include <string>

namespace Game {

// Text of a table asset by resource path ("Table/Model").
class TableTextSource {
public:
    // The text; none when there is no such text asset.
    static std::optional<std::string> Find(const std::string& path);
    // The text; the empty text when there is none.
    static std::string Load(const std::string& path);
};

} // namespace Game
